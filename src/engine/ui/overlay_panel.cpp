#include "engine/ui/overlay_panel.h"

#include "engine/engine.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {
// Wider than the canvas of any window shape.
constexpr Vec2 kBackdropSize{4000, 1920};
}  // namespace

GameObject& OverlayPanel::Create(Engine& engine, const std::string& name, Color backdrop) {
  GameObject& root = engine.CreateObject(name);
  root.dontDestroyOnLoad = true;
  auto& blocker = root.AddComponent<Image>();
  blocker.size = kBackdropSize;
  blocker.layer = kOverlayLayer;
  blocker.color = backdrop;
  blocker.shape = Shape{.kind = ShapeKind::Box};
  blocker.blocksPresses = true;
  return root;
}

void OverlayPanel::Remove(Engine& engine, GameObject& root, bool silence) {
  // Only direct children are searched, so a button must hang straight under the root to be
  // silenced.
  if (silence)
    for (GameObject* child : root.Children())
      if (auto* b = child->GetComponent<Button>()) b->onClick.clear();
  engine.Destroy(root);
}

}  // namespace engine
