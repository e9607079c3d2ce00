#pragma once
// The framed panel every page, overlay and end screen stands on: a deep face that lightens toward
// its middle, a bright rim with a soft glow around it and a light band behind its title.

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui/widgets.h"

namespace game {

struct PanelLook {
  engine::Color face, middle, rim, glow;
};

namespace panel_looks {
inline constexpr PanelLook kPage{.face = {24, 30, 74, 255}, .middle = {34, 44, 102, 255}, .rim = {130, 170, 255, 255},
                                 .glow = {80, 130, 255, 70}};
inline constexpr PanelLook kWarning{.face = {48, 22, 48, 255}, .middle = {70, 32, 70, 255}, .rim = {255, 120, 130, 255},
                                    .glow = {255, 80, 100, 70}};
inline constexpr PanelLook kReward{.face = {22, 40, 70, 255}, .middle = {30, 60, 100, 255}, .rim = {255, 210, 100, 255},
                                   .glow = {255, 200, 80, 70}};
}  // namespace panel_looks

// A panel `size` large at `at` in `parent`, drawn on `layer`, with the band behind a title at
// height `titleY` of the parent. Its contents go a layer or more up.
engine::Image& AddFramedPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                              const PanelLook& look, int layer, float titleY);
// The same look on an image that already has its size and layer (a page's own panel); `titleY`
// in the image's own coordinates.
void FramePanel(engine::Image& panel, const PanelLook& look, float titleY);

}  // namespace game
