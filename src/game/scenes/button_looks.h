#pragma once
// The looks of the game's buttons: one row per kind, and the builder that gives a button its
// rim, its soft shading and the gloss along its top. White captions sit on deep colours (ways to
// go somewhere), dark captions on bright ones (taking a reward, spending); every pairing keeps
// WCAG's 4.5 contrast over the whole face, gloss included.

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/widgets.h"

namespace game {

struct ButtonLook {
  engine::Color fill;  // the button's normal colour; pressed is a darker shade of it
  engine::Color caption;
};

namespace button_looks {
inline constexpr engine::Color kWhiteText{255, 255, 255, 255};
inline constexpr engine::Color kInk{24, 28, 62, 255};
inline constexpr ButtonLook kNavigate{.fill = {40, 92, 206, 255}, .caption = kWhiteText};
inline constexpr ButtonLook kGo{.fill = {20, 112, 62, 255}, .caption = kWhiteText};
inline constexpr ButtonLook kClose{.fill = {190, 44, 62, 255}, .caption = kWhiteText};
inline constexpr ButtonLook kCollect{.fill = {110, 222, 140, 255}, .caption = kInk};
inline constexpr ButtonLook kGold{.fill = {255, 196, 56, 255}, .caption = kInk};
inline constexpr ButtonLook kSky{.fill = {120, 196, 255, 255}, .caption = kInk};
inline constexpr ButtonLook kCoral{.fill = {255, 140, 120, 255}, .caption = kInk};
inline constexpr ButtonLook kBrowse{.fill = {70, 86, 178, 255}, .caption = kWhiteText};
// Greyed: not available now; still pressable where the game says why.
inline constexpr ButtonLook kGrey{.fill = {84, 88, 110, 255}, .caption = {226, 229, 238, 255}};
}  // namespace button_looks

// A rounded button of `look` with its caption on it (inset from the edges, drawn smaller only
// when it would not fit on one line).
engine::Button& AddGlossyButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                engine::Vec2 at, engine::Vec2 size, const ButtonLook& look, int layer);
// The rim, shading and gloss on a button that already has its size, colour and layer.
void MakeGlossy(engine::Button& button);

}  // namespace game
