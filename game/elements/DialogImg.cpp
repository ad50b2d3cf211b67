#include "game/elements/DialogImg.h"

#include "game/elements/GameElementFactory.h"

DialogImg::DialogImg() : Control(kTypeDialogImg) {}

DialogImg::~DialogImg() {}

bool DialogImg::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void DialogImg::SetPiece(int32_t index, Texture* texture) {
  if (index >= 0 && index < kPieceCount) pieces_[index] = texture;
}

Texture* DialogImg::GetPiece(int32_t index) const {
  return index >= 0 && index < kPieceCount ? pieces_[index] : nullptr;
}

void GameElementFactory::ReadDialogImgAttributes(Node*, Node* node, const AttributeList&,
                                                 IdMap& ids, int pass) {
  if (pass != 1) return;
  // The frame takes no attributes: its pieces are fixed texture ids.
  static const char* const kPieceIds[DialogImg::kPieceCount] = {
      "qvx_diag_tleft", "qvx_diag_tmid", "qvx_diag_tright",
      "qvx_diag_left",  "qvx_diag_mid",  "qvx_diag_right",
      "qvx_diag_bleft", "qvx_diag_bmid", "qvx_diag_bright",
  };
  DialogImg* frame = static_cast<DialogImg*>(node);
  for (int32_t i = 0; i < DialogImg::kPieceCount; ++i) frame->SetPiece(i, FindTexture(ids, kPieceIds[i]));
}
