#include <string>

#include "game/level/check_enemy_count.h"
#include "game/scenes/daily_page_parts.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::GameObject;
using namespace menu_layout;
using namespace daily_colours;

// Rows go down from the top: entry 0 sits at y 560, entry 1 at 432. A row is 112 high, so a step
// of 128 leaves a gap of 16.
constexpr float kTopRowY = 560, kRowStep = 128;

// The entry is a template argument of the component, which a loop index cannot supply. Wrapping it
// in a function gives every entry the same signature, so the functions fit in one array.
template <int kEntry>
void AddProgressLabel(GameObject& o) {
  o.AddComponent<EnemyDCount<kEntry>>();
}
// Expands the sequence 0, 1, 2… into the addresses of AddProgressLabel<0>, <1>, <2>…, so the array
// index equals the entry.
template <int... kEntries>
constexpr auto ProgressLabels(std::integer_sequence<int, kEntries...>) {
  return std::array<void (*)(GameObject&), sizeof...(kEntries)>{&AddProgressLabel<kEntries>...};
}
// BlackEnemyDCount … RedEnemyDCount by entry.
constexpr auto kProgressLabels = ProgressLabels(std::make_integer_sequence<int, kCensusEntryCount>{});

// Turns "red" into "Red" for object names. Only a leading a–z is changed; an empty string comes
// back empty.
std::string UpperFirst(std::string_view s) {
  std::string t(s);
  if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
  return t;
}

void BuildEntry(GameObject& page, CheckEnemyCount& census, int entry) {
  const CensusEntry& e = kCensusEntries[entry];
  const std::string colour(e.colour);
  const int layer = kPageLayer + 2;
  engine::Image& row = engine::AddImageObject(page, colour + "EnemyRow", {0, kTopRowY - kRowStep * entry}, {920, 112},
                                              kCardColor, kPageLayer + 1);
  row.shape.cornerRadius = 0.25f;
  GameObject& r = row.gameObject();
  engine::Image& bubble = engine::AddImageObject(r, "Bubble", {-405, 0}, {76, 76}, {255, 255, 255, 255}, layer);
  bubble.shape = engine::Shape{.kind = engine::ShapeKind::Circle, .fill = e.color, .highlight = 0.6f};
  engine::Label& name = engine::AddLabelObject(r, "Caption", std::string(e.caption), {-255, 0}, 36, layer, {255, 255, 255, 255});
  name.size = {200, 60};
  name.align = engine::TextAlign::Left;
  engine::Label& count = engine::AddLabelObject(r, UpperFirst(colour) + "EnemyDCount", "", {-30, 0}, 38, layer,
                                                kValueColor, true);
  count.size = {250, 60};
  kProgressLabels[entry](count.gameObject());

  CheckEnemyCount::EntryButtons& b = census.buttons[entry];
  ButtonPair collect = AddButtonPair(r, colour + "EnemyCollectButton", colour + "EnemyCollectButtonGrey", "Collect",
                                     {205, 0}, {210, 92}, kCollect, layer);
  BindWith(collect.live, census, &CheckEnemyCount::CollectButtonOf, entry);
  Bind(collect.grey, census, &CheckEnemyCount::ColleckGreyButton);
  ButtonPair x3 = AddButtonPair(r, colour + "EnemyCollectButtonX3", colour + "EnemyCollectButtonX3Grey", "x3", {385, 0},
                                {130, 92}, kAdvert, layer);
  BindWith(x3.live, census, &CheckEnemyCount::CollectButtonX3Of, entry);
  Bind(x3.grey, census, &CheckEnemyCount::ColleckGreyButton);
  b = {collect.live.gameObject().GetHandle(), x3.live.gameObject().GetHandle(), collect.grey.gameObject().GetHandle(),
       x3.grey.gameObject().GetHandle()};
}

}  // namespace

void BuildCensusPage(engine::Engine& engine, GameObject& page) {
  // Not on the page: the dot on the home screen's button shows while the page is closed.
  auto& census = engine.CreateObject("CheckEnemyCount").AddComponent<CheckEnemyCount>();
  census.alertDot = AddNoticeDot(engine, "CensusButton", "alertDot", {235, 50, 60, 255});
  for (int entry = 0; entry < kCensusEntryCount; ++entry) BuildEntry(page, census, entry);
  engine::Label& note = engine::AddLabelObject(page, "Note",
                                               "Every 1000 bubbles of a colour pay 5 gemstones, or 15 with an advert",
                                               {0, -714}, 36, kPageLayer + 2, kCaptionColor);
  note.size = {940, 96};
  note.wrap = true;
}

}  // namespace game
