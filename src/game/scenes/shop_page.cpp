#include "game/feedback/sound_attach_to_button.h"
#include "game/progression/buy_money_sc.h"
#include "game/progression/exchange_stars_into_bc.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;

// The text box grows with the font: the default size 48 gives a box 360 by 72. The label is
// returned so that the caller can attach a component to it or pass on its handle.
engine::Label& AddValue(GameObject& parent, const std::string& name, Vec2 at, float size = 48) {
  engine::Label& l = engine::AddLabelObject(parent, name, "", at, size, kPageLayer + 2, kValueColor, true);
  l.size = {360, size * 1.5f};
  return l;
}

void BuildGemstoneExchange(GameObject& page) {
  engine::Image& card = engine::AddImageObject(page, "GemstoneExchange", {0, 250}, {920, 800}, kCardColor, kPageLayer + 1);
  card.shape.cornerRadius = 0.05f;
  GameObject& c = card.gameObject();
  engine::AddLabelObject(c, "Title", "Gemstones into coins", {0, 330}, 50, kPageLayer + 2, kGemstoneText, true);
  engine::AddLabelObject(c, "OwnedCaption", "You have", {-200, 230}, 38, kPageLayer + 2, kCaptionColor);
  engine::Label& owned = AddValue(c, "BubbleCoinAmount", {120, 230});
  AddIcon(c, "GemstoneIcon", {330, 230}, kGemstoneColor, engine::ShapeKind::Polygon, kPageLayer + 2);

  engine::AddLabelObject(c, "InputCaption", "Gemstones to spend", {-200, 110}, 38, kPageLayer + 2, kCaptionColor);
  GameObject& fieldObject = c.AddChild("GemstoneInput");
  fieldObject.SetLocalPosition({200, 110});
  auto& field = fieldObject.AddComponent<engine::InputField>();
  field.size = {300, 100};
  field.layer = kPageLayer + 2;
  field.placeholder = "0";
  field.fontSize = 48;
  // Amounts are whole numbers: digits only, and few enough that no sum can overflow.
  field.digitsOnly = true;
  field.characterLimit = BuyMoneySc::kMaxDigits;

  engine::AddLabelObject(c, "CostCaption", "Coins you get", {-200, -10}, 38, kPageLayer + 2, kCaptionColor);
  engine::Label& cost = AddValue(c, "BytMoneyCost", {200, -10});
  cost.gameObject().AddComponent<BytMoneyCost>().bubbleCoinAmount = engine::GameObject::HandleOf(&owned);
  engine::AddLabelObject(c, "TotalCaption", "Coins after", {-200, -130}, 38, kPageLayer + 2, kCaptionColor);
  AddValue(c, "ShowTotalGameMoney", {200, -130}).gameObject().AddComponent<ShowTotalGameMoney>();

  engine::Button& buy =
      AddGlossyButton(c, "BuyMoneyButton", "Exchange", {0, -290}, {420, 150}, button_looks::kCollect, kPageLayer + 2);
  auto& buyMoney = buy.gameObject().AddComponent<BuyMoneySc>();
  buyMoney.inputNumberSize = engine::GameObject::HandleOf(&field);
  Bind(buy, buyMoney, &BuyMoneySc::BuyMoney);
}

void BuildStarExchange(GameObject& page) {
  engine::Image& card = engine::AddImageObject(page, "StarExchange", {0, -470}, {920, 520}, kCardColor, kPageLayer + 1);
  card.shape.cornerRadius = 0.08f;
  GameObject& c = card.gameObject();
  auto& exchange = c.AddComponent<ExchangeStarsIntoBC>();
  engine::AddLabelObject(c, "Title", "100 stars into 5 gemstones", {0, 190}, 50, kPageLayer + 2, kStarColor, true);
  AddIcon(c, "StarIcon", {-120, 70}, kStarColor, engine::ShapeKind::Star, kPageLayer + 2);
  exchange.textToChange = engine::GameObject::HandleOf(&AddValue(c, "StarsToChange", {60, 70}));
  engine::Button& collect = AddGlossyButton(c, "CollectStarsButton", "Collect", {0, -110}, {420, 150},
                                            button_looks::kCollect, kPageLayer + 2);
  Bind(collect, exchange, &ExchangeStarsIntoBC::CollectButton);
  engine::Button& grey = AddGlossyButton(c, "CollectStarsButtonGrey", "Collect", {0, -110}, {420, 150},
                                         button_looks::kGrey, kPageLayer + 2);
  Bind(grey, exchange, &ExchangeStarsIntoBC::CollectButtonGrey);
  exchange.collectButton = collect.gameObject().GetHandle();
  exchange.collectButtonGrey = grey.gameObject().GetHandle();
}

}  // namespace

void BuildShopPage(engine::Engine&, GameObject& page) {
  BuildGemstoneExchange(page);
  BuildStarExchange(page);
}

}  // namespace game
