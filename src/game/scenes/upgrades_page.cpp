#include <array>
#include <string>

#include "game/progression/projectile_upgrades.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;

// The object names of a row: its button, price label and effect label, after their classes.
struct RowNames {
  const char* button;
  // Also the stem of the coin icon's name: UpgradeCostRedPr gives UpgradeCostRedPrCoin.
  const char* price;
  const char* effect;
};

template <PrKind K, class Button>
void AddUpgradeRow(GameObject& page, const char* title, RowNames names, void (Button::*upgrade)(), float y,
                   engine::Color accent) {
  const char* buttonName = names.button;
  const std::string prefix = std::string(buttonName) + "Row";
  engine::Image& card = engine::AddImageObject(page, prefix, {0, y}, {920, 400}, kCardColor, kPageLayer + 1);
  card.shape.cornerRadius = 0.08f;
  GameObject& row = card.gameObject();
  engine::AddLabelObject(row, "Title", title, {0, 150}, 52, kPageLayer + 2, accent, true);

  engine::Label& effect = engine::AddLabelObject(row, names.effect, "", {-180, 20}, 40,
                                                 kPageLayer + 2, {255, 255, 255, 255});
  effect.size = {520, 150};
  effect.gameObject().AddComponent<MinMaxPr<K>>();

  engine::Label& price = engine::AddLabelObject(row, names.price, "", {-120, -120},
                                                52, kPageLayer + 2, kValueColor, true);
  price.size = {300, 80};
  auto& cost = price.gameObject().AddComponent<UpgradeCostPr<K>>();
  engine::Image& coin = AddIcon(row, std::string(names.price) + "Coin", {-320, -120}, kCoinColor, engine::ShapeKind::Circle, kPageLayer + 2);
  if constexpr (K != PrKind::Blue) cost.bubbleCoinImage = coin.gameObject().GetHandle();

  engine::Button& up = AddGlossyButton(row, buttonName, "Upgrade", {275, -60}, {330, 150},
                                      ButtonLook{.fill = accent, .caption = button_looks::kInk}, kPageLayer + 2);
  Bind(up, up.gameObject().AddComponent<Button>(), upgrade);
}

}  // namespace

void BuildUpgradesPage(engine::Engine&, GameObject& page) {
  // Row centres are 440 apart and cards 400 high, which leaves a gap of 40 between rows.
  AddUpgradeRow<PrKind::Blue, UpButtonBlue>(page, "Blue projectile", {"UpButtonBlue", "UpgradeCostBluePr", "MinMaxBluePr"}, &UpButtonBlue::UpgradeBluePr, 420,
                                            {110, 200, 255, 255});
  AddUpgradeRow<PrKind::Green, UpButtonGreen>(page, "Poison skill", {"UpButtonGreen", "UpgradeCostGreenPr", "MinMaxGreenPr"}, &UpButtonGreen::UpgradeGreenPr, -20,
                                              {120, 230, 130, 255});
  AddUpgradeRow<PrKind::Red, UpButtonRed>(page, "Fire skill", {"UpButtonRed", "UpgradeCostRedPr", "MinMaxRedPr"}, &UpButtonRed::UpgradeRedPr, -460,
                                          {255, 130, 110, 255});
}

}  // namespace game
