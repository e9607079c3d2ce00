#include "game/bosses/boss02/poison_health_bar.h"

#include <algorithm>

void PoisonHealthBar::SetMaxHealth(float health) {
  slider.maxValue = health;
  slider.value = health;
  Show();
}

void PoisonHealthBar::SetHealth(float health) {
  slider.value = health;
  Show();
}

// The fill keeps its left end where the back's is.
void PoisonHealthBar::Show() {
  engine::Sprite* f = fill.Get();
  if (!f) return;
  // The clamp draws health below 0 as an empty bar, and a maximum of 0 gives an empty bar too,
  // without a division.
  const float part = slider.maxValue > 0 ? std::clamp(slider.value / slider.maxValue, 0.0f, 1.0f) : 0.0f;
  engine::GameObject& o = f->gameObject();
  o.SetLocalScale({part, 1, 1});
  // Scaling works about the centre, so the fill is moved left by half of what it lost. At width
  // 1.3 and half health it moves by -0.325 and spans -0.65 to 0.
  o.SetLocalPosition({-0.5f * width_ * (1 - part), 0});
}

PoisonHealthBar& PoisonHealthBar::Build(engine::GameObject& o, float width) {
  constexpr float kHeight = 0.16f;
  const engine::Shape back{.kind = engine::ShapeKind::RoundedBox, .cornerRadius = 0.5f, .fill = {20, 30, 20, 220},
                           .outlineWidth = 0.04f, .outline = {200, 255, 200, 200}};
  o.AddComponent<engine::Sprite>(back, engine::Vec2{width + 0.06f, kHeight + 0.06f}, engine::Color{255, 255, 255, 255},
                                 15);
  engine::GameObject& fillObject = o.AddChild("poisonHealthFill");
  const engine::Shape green{.kind = engine::ShapeKind::Box, .fill = {120, 255, 90, 255}};
  engine::Sprite& f = fillObject.AddComponent<engine::Sprite>(green, engine::Vec2{width, kHeight},
                                                              engine::Color{255, 255, 255, 255}, 16);
  PoisonHealthBar& bar = o.AddComponent<PoisonHealthBar>();
  bar.width_ = width;
  bar.fill = engine::GameObject::HandleOf(&f);
  return bar;
}
