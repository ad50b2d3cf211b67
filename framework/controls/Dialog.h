// Dialog: the container base of the game's dialogs. It adds the hooks the
// game calls when it opens and closes a dialog, and the two elements it
// fades and freezes meanwhile. IsA answers 6 and 7 (not 3), so the walks
// treat a dialog as a container.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"

class Node;

class Dialog : public Container {
 public:
  Dialog();
  // The base constructor of the game's dialogs.
  explicit Dialog(uint32_t type);
  // A copy is a fresh empty dialog: nothing of the other is taken.
  Dialog(const Dialog& other);
  // Does nothing.
  Dialog& operator=(const Dialog& other);
  // The Container part deletes the children.
  ~Dialog() override;

  // Called when the game shows the dialog, before the overlay fades in;
  // empty here.
  virtual void Open(int32_t how);
  // Called when the game hides the dialog, before the overlay fades out;
  // empty here.
  virtual void Close(int32_t how);
  // A spare hook nothing calls; empty here.
  virtual void Reserved(int32_t value);
  // The element faded in and out with the dialog (not owned); null here.
  virtual Node* GetOverlay();
  // The element behind the dialog, frozen while it is open (not owned);
  // null here.
  virtual Node* GetUnderlay();
};
