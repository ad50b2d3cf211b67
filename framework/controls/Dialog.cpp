/*
 * Gives the dialog hooks bodies that do nothing or answer null, so a derived dialog overrides only
 * the ones it needs.
 */
#include "framework/controls/Dialog.h"

Dialog::Dialog() : Container(kTypeDialog) {}

Dialog::Dialog(uint32_t type) : Container(type) {}

Dialog::Dialog(const Dialog&) : Container(kTypeDialog) {}

Dialog& Dialog::operator=(const Dialog&) { return *this; }

Dialog::~Dialog() = default;

void Dialog::Open(int32_t) {}

void Dialog::Close(int32_t) {}

void Dialog::Reserved(int32_t) {}

Node* Dialog::GetOverlay() { return nullptr; }

Node* Dialog::GetUnderlay() { return nullptr; }
