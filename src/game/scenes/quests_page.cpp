#include <cstdio>
#include <string>

#include "game/daily/daily_quests_sc.h"
#include "game/scenes/daily_page_parts.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;
using namespace daily_colours;

// Card centres by slot, 440 apart; cards are 380 high, which leaves a gap of 60.
constexpr float kSlotY[] = {420, -20, -460};

std::string Numbered(const char* name, int quest) {
  char n[12];  // room for any int: an optimised build with the sanitizers warns of truncation otherwise
  std::snprintf(n, sizeof n, "%02d", quest);
  return name + std::string(n);
}

void BuildQuest(GameObject& slot, DailyQuestsSc& quests, int quest) {
  DailyQuestsSc::QuestWidgets& w = quests.quests[quest - 1];
  GameObject& panel = slot.AddChild(Numbered("quest", quest));
  w.panel = panel.GetHandle();
  const int layer = kPageLayer + 2;
  engine::Label& main = engine::AddLabelObject(panel, Numbered("mainText", quest), "", {0, 130}, 44, layer, kWhite, true);
  main.size = {880, 70};
  w.mainText = engine::GameObject::HandleOf(&main);

  engine::Slider& slider =
      engine::AddSliderObject(panel, Numbered("sliderQuest", quest), {0, 45}, {800, 44}, {60, 170, 90, 255}, layer);
  w.slider = engine::GameObject::HandleOf(&slider);
  engine::Label& progress = engine::AddLabelObject(slider.gameObject(), Numbered("progressText", quest), "", {0, 0}, 36,
                                                   layer + 2, kWhite, true);
  progress.size = {400, 44};
  w.progressText = engine::GameObject::HandleOf(&progress);

  const bool coins = kDailyQuests[quest - 1].what == Reward::Coins;
  engine::AddLabelObject(panel, "RewardCaption", "Reward", {-330, -80}, 36, layer, kCaptionColor);
  AddIcon(panel, "RewardIcon", {-200, -80}, coins ? kCoinColor : kGemstoneColor,
          coins ? engine::ShapeKind::Circle : engine::ShapeKind::Polygon, layer);
  engine::Label& reward =
      engine::AddLabelObject(panel, Numbered("rewardText", quest), "", {-60, -80}, 46, layer, kValueColor, true);
  reward.size = {200, 70};
  w.rewardText = engine::GameObject::HandleOf(&reward);

  ButtonPair collect = AddButtonPair(panel, Numbered("collectRewardButton", quest),
                                     Numbered("greyCollectRewardButton", quest), "Collect", {250, -85}, {340, 130},
                                     kCollect, layer);
  BindWith(collect.live, quests, &DailyQuestsSc::DailyQuestCollect, quest);
  Bind(collect.grey, quests, &DailyQuestsSc::GreyDailyQuestCollectButton);
  w.collectRewardButton = collect.live.gameObject().GetHandle();
  w.greyCollectRewardButton = collect.grey.gameObject().GetHandle();

  // Over the grey button, which stays behind it once the reward is collected; the badge takes a
  // press, so the grey button's "finish the quest" never answers a finished quest.
  engine::Image& done = engine::AddImageObject(panel, Numbered("dailyQuestRewardCollectedImage", quest), {250, -85},
                                               {340, 130}, kDone, layer + 3);
  done.blocksPresses = true;
  engine::AddLabelObject(done.gameObject(), "CollectedText", "Collected", {0, 0}, 44, layer + 4, kDarkText, true);
  done.gameObject().SetActive(false);
  w.rewardCollectedImage = done.gameObject().GetHandle();
  panel.SetActive(false);
}

}  // namespace

void BuildQuestsPage(engine::Engine& engine, GameObject& page) {
  // Not on the page: the reset and the siren on the home screen's button run while it is closed.
  auto& quests = engine.CreateObject("DailyQuests").AddComponent<DailyQuestsSc>();
  quests.alertSiren = AddNoticeDot(engine, "QuestsButton", "alertSiren", {255, 170, 30, 255});
  for (int slot = 1; slot <= 3; ++slot) {
    engine::Image& card = engine::AddImageObject(page, "Slot" + std::to_string(slot), {0, kSlotY[slot - 1]},
                                                 {920, 380}, kCardColor, kPageLayer + 1);
    card.shape.cornerRadius = 0.08f;
    // Goes through all quests for each card, so several may share a slot. A quest whose slot is
    // not 1 to 3 would get no widgets.
    for (int quest = 1; quest <= 6; ++quest)
      if (kDailyQuests[quest - 1].slot == slot) BuildQuest(card.gameObject(), quests, quest);
  }
}

}  // namespace game
