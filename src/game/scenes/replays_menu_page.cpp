// The main menu's Replays page: the rows of kept replays and the buttons that page through them.

#include <string>

#include "engine/engine.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/replay/replays_page.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu_pages.h"

namespace game {

using namespace menu_layout;

namespace {
constexpr engine::Color kText{235, 240, 255, 255};

// Calls f with the page component on a click, and does nothing once that component is gone. Taking
// any callable, unlike Bind, lets a row button carry its index.
template <class F>
void OnClick(engine::Button& b, engine::Handle<ReplaysPage> page, F f) {
  b.AddListener([page, f] {
    if (ReplaysPage* p = page.Get()) f(*p);
  });
}
}  // namespace

void BuildReplaysPage(engine::Engine&, engine::GameObject& page) {
  auto& replays = page.AddComponent<ReplaysPage>();
  const engine::Handle<ReplaysPage> handle = engine::GameObject::HandleOf(&replays);
  engine::AddLabelObject(page, "ReplaysHint", "Slot, result, score, length, date. Tap one to watch.", {0, 610}, 36,
                         kPageLayer + 1, kCaptionColor);
  for (int i = 0; i < ReplaysPage::kRows; ++i) {
    std::string name = "ReplayRow";  // (appending: GCC 12 warns wrongly about "text" + string)
    name += std::to_string(i + 1);
    engine::Button& row = engine::AddButtonObject(page, name, "", {0, 500.0f - 106.0f * static_cast<float>(i)},
                                                  {920, 92}, kCardColor, kPageLayer + 1, kText);
    engine::Label& text = engine::AddLabelObject(row.gameObject(), "ReplayRowText", "", {0, 0}, 36, kPageLayer + 2, kText);
    text.size = {890, 86};
    replays.rows.push_back(engine::GameObject::HandleOf(&text));
    replays.rowButtons.push_back(row.gameObject().GetHandle());
    OnClick(row, handle, [i](ReplaysPage& p) { p.PlayRow(i); });
  }
  engine::Label& empty = engine::AddLabelObject(page, "ReplaysEmpty", "No replays yet: every battle you play is kept here.",
                                                {0, 300}, 40, kPageLayer + 1, kText);
  replays.emptyText = engine::GameObject::HandleOf(&empty);
  engine::Button& newer =
      AddGlossyButton(page, "NewerReplays", "Newer", {-250, -640}, {360, 110}, button_looks::kNavigate, kPageLayer + 1);
  OnClick(newer, handle, [](ReplaysPage& p) { p.Newer(); });
  replays.newerButton = newer.gameObject().GetHandle();
  engine::Button& older =
      AddGlossyButton(page, "OlderReplays", "Older", {250, -640}, {360, 110}, button_looks::kNavigate, kPageLayer + 1);
  OnClick(older, handle, [](ReplaysPage& p) { p.Older(); });
  replays.olderButton = older.gameObject().GetHandle();
}

}  // namespace game
