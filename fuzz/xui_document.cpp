// XUI documents through the loader, with a stand-in handler pair that makes
// the framework's core node kinds ("" prefix) and a prefixed chain on top
// ("qvx"), then walks whatever tree comes out.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/Resource.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/core/Use.h"
#include "framework/render/Canvas.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XuiLoader.h"

namespace {

class CoreHandler : public TagHandler {
 public:
  CoreHandler(const char* prefix, const char* base) : TagHandler(prefix, base) {}

  Node* CreateNode(const char* name) override {
    if (std::strcmp(name, "xui") == 0) return new Document();
    if (std::strcmp(name, "container") == 0) return new Container();
    if (std::strcmp(name, "dialog") == 0) return new Container(kTypeDialog);
    if (std::strcmp(name, "group") == 0) return new Group();
    if (std::strcmp(name, "control") == 0) return new Control();
    if (std::strcmp(name, "use") == 0) return new Use();
    if (std::strcmp(name, "texture") == 0) return new Resource(kTypeTexture);
    return nullptr;
  }

  void ReadAttributes(Node*, Node* node, const AttributeList& attributes, IdMap& ids,
                      int pass) override {
    if (pass == 1 && node->IsA(kTypeUse) && GetPrefix().empty()) {
      static_cast<Use*>(node)->SetTarget(ids.Find(attributes.GetValue("control", "")));
    }
    // Every value is read once, as the real readers do.
    for (int i = 0; i < attributes.GetCount(); ++i) {
      attributes.GetValue(attributes.GetNameAt(i, ""), nullptr);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StringTable table;
  table.Set("IDS_X", "12");
  table.Set("IDS_ID", "a");
  XuiLoader loader;
  loader.SetStringTable(&table);
  loader.RegisterHandler(new CoreHandler("", ""));
  loader.RegisterHandler(new CoreHandler("qvx", ""));
  std::unique_ptr<Node> root(loader.LoadBuffer(reinterpret_cast<const char*>(data), size));
  if (!root) return 0;

  static_cast<Document*>(root.get())->InvalidateAll();
  UpdateTraverser update(0.033f);
  update.TraverseIfValid(root.get());
  InvalidateTraverser invalidate;
  invalidate.TraverseIfValid(root.get());
  Canvas canvas(nullptr);
  RenderTraverser render(&canvas);
  render.TraverseIfValid(root.get());
  Event click;
  click.type = Event::kMouseButtonDown;
  click.button.device = 0;
  click.button.button = Event::kButtonLeft;
  click.button.state = 1;
  click.button.x = 10;
  click.button.y = 10;
  EventTraverser events(click);
  events.TraverseIfValid(root.get());
  return 0;
}
