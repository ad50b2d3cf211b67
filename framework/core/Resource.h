// Resource: the base of the non-visual nodes a document holds besides
// groups (textures, fonts, sounds, music). It adds nothing to Node; IsA(18)
// is true for every resource type code, 18 to 24.
#pragma once

#include "framework/core/Node.h"

class Resource : public Node {
 public:
  // The type code of the concrete class.
  explicit Resource(uint32_t type);
  // Copies the Node part (type and flags; no parent).
  Resource(const Resource& other);
  // Does nothing.
  Resource& operator=(const Resource& other);
  ~Resource() override;
};
