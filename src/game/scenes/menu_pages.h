#pragma once
// The pages of the main menu. The home screen frames each page (a dimming background that takes
// the touches under it, a panel with its title and a close button driven by MenuAnimation) and
// hands the panel to the page's builder, which fills it in.

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"

namespace game {

void BuildLevelsPage(engine::Engine& engine, engine::GameObject& page);
void BuildUpgradesPage(engine::Engine& engine, engine::GameObject& page);
void BuildShopPage(engine::Engine& engine, engine::GameObject& page);
void BuildSkinsPage(engine::Engine& engine, engine::GameObject& page);
void BuildSettingsPage(engine::Engine& engine, engine::GameObject& page);
void BuildGameInfoPage(engine::Engine& engine, engine::GameObject& page);
void BuildReplaysPage(engine::Engine& engine, engine::GameObject& page);
void BuildLoginCalendarPage(engine::Engine& engine, engine::GameObject& page);
void BuildQuestsPage(engine::Engine& engine, engine::GameObject& page);
void BuildCensusPage(engine::Engine& engine, engine::GameObject& page);
void BuildLeaderboardPage(engine::Engine& engine, engine::GameObject& page);
void BuildTutorialPage(engine::Engine& engine, engine::GameObject& page);

namespace menu_layout {

inline constexpr int kHomeLayer = 10;
inline constexpr int kBackgroundLayer = 30;  // a page's dimming background
inline constexpr int kPageLayer = 31;        // the panel; its contents go a few layers up
inline constexpr engine::Vec2 kPanelSize{1000, 1560};
inline constexpr engine::Vec2 kPanelCentre{0, -40};
inline constexpr float kPageTitleY = 700;  // in the panel's coordinates
// The alert banner: above every page's panel, its title and close button.
inline constexpr float kBannerY = 850;
inline constexpr engine::Color kPanelColor{28, 36, 84, 255};
inline constexpr engine::Color kCardColor{44, 56, 116, 255};
inline constexpr engine::Color kCaptionColor{190, 210, 255, 255};
inline constexpr engine::Color kValueColor{255, 240, 170, 255};
inline constexpr engine::Color kDarkText{30, 34, 70, 255};
inline constexpr engine::Color kCoinColor{255, 200, 60, 255};
inline constexpr engine::Color kGemstoneColor{80, 170, 255, 255};
inline constexpr engine::Color kGemstoneText{130, 200, 255, 255};  // the gemstone blue, light enough for a card
inline constexpr engine::Color kStarColor{255, 220, 90, 255};

}  // namespace menu_layout

// Calls `op` on `target` when the button is clicked, for as long as `target` exists.
template <class B>
void Bind(engine::Button& button, B& target, void (B::*op)()) {
  button.AddListener([h = engine::GameObject::HandleOf(&target), op] {
    if (B* b = h.Get()) (b->*op)();
  });
}

// A small coin, gemstone or star icon.
engine::Image& AddIcon(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Color color,
                       engine::ShapeKind kind, int layer, float size = 56);

}  // namespace game
