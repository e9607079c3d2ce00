#include "game/level/tips_make_way.h"

#include "engine/ui/widgets.h"

namespace {
void ShowWidgets(engine::GameObject& o, bool show) {
  for (const auto& c : o.Components())
    if (auto* w = dynamic_cast<engine::Widget*>(c.get())) w->enabled = show;
  for (engine::GameObject* child : o.Children()) ShowWidgets(*child, show);
}
}  // namespace

void TipsMakeWay::LateUpdate() {
  const engine::GameObject* panel = bossPanel.Get();
  ShowWidgets(gameObject(), !(panel && panel->ActiveInHierarchy()));
}
