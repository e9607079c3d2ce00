#include <array>
#include <string>

#include "game/daily/ads_manager.h"
#include "game/daily/daily_login.h"
#include "game/daily/script1_ad5_bc.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/scenes/daily_page_parts.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;
using namespace daily_colours;

constexpr Vec2 kDaySize{900, 78};
constexpr float kFirstDayY = 590, kDayStep = 94;

struct CalendarDay {
  const char* weekday;  // caption, and the prefix of the highlight and mark names
  const char* prefix;
};
// One row a day, Monday first: the day, its reward, and a tick once it is claimed.
constexpr std::array<CalendarDay, 7> kDays{{{"Monday", "monday"},
                                            {"Tuesday", "tuesday"},
                                            {"Wednesday", "wednesday"},
                                            {"Thursday", "thursday"},
                                            {"Friday", "friday"},
                                            {"Saturday", "saturday"},
                                            {"Sunday", "sunday"}}};

// The manager is looked up at the tap, not when the page is built; without one the request is
// dropped.
void CallAds(void (AdsManager::*op)()) {
  if (AdsManager* ads = AdsManager::instance.Get()) (ads->*op)();
}

void BuildDay(GameObject& page, DailyLogin& login, int day) {
  const CalendarDay& d = kDays[day - 1];
  const std::string prefix = d.prefix;
  const Vec2 at{0, kFirstDayY - kDayStep * static_cast<float>(day - 1)};
  // Today's row wears a green rim.
  engine::Image& top = engine::AddImageObject(page, prefix + "GreenTop", at, kDaySize + Vec2{16, 14}, kDone,
                                              kPageLayer + 1);
  top.shape.cornerRadius = 0.5f;
  login.greenTop[day - 1] = top.gameObject().GetHandle();

  engine::Image& card = engine::AddImageObject(page, prefix + "Card", at, kDaySize, kCardColor, kPageLayer + 2);
  card.shape.cornerRadius = 0.5f;
  GameObject& c = card.gameObject();
  engine::Label& name = engine::AddLabelObject(c, "Weekday", d.weekday, {-220, 0}, 40, kPageLayer + 3, kCaptionColor, true);
  name.size = {400, 70};
  name.align = engine::TextAlign::Left;
  const LoginReward reward = DayLoginReward(day);
  const bool coins = reward.what == Reward::Coins;
  AddIcon(c, "RewardIcon", {90, 0}, coins ? kCoinColor : kGemstoneColor,
          coins ? engine::ShapeKind::Circle : engine::ShapeKind::Polygon, kPageLayer + 3, 56);
  engine::Label& text = engine::AddLabelObject(c, "Day" + std::to_string(day) + "RewardText",
                                               coins ? "" : std::to_string(reward.amount), {260, 0}, 46,
                                               kPageLayer + 3, kValueColor, true);
  text.size = {250, 70};
  text.align = engine::TextAlign::Left;
  GameObject& t = text.gameObject();
  if (day == 1) t.AddComponent<Day1RewardText>();
  if (day == 4) t.AddComponent<Day4RewardText>();
  if (day == 5) t.AddComponent<Day5RewardText>();

  // A claimed day is shaded over, with a tick at its end.
  engine::Image& mark = engine::AddImageObject(page, prefix + "RewardClaimed", at, kDaySize, {8, 12, 30, 200},
                                               kPageLayer + 4);
  mark.shape.cornerRadius = 0.5f;
  engine::Image& tick = engine::AddImageObject(mark.gameObject(), "Tick", {390, 0}, {68, 68}, kDone, kPageLayer + 5);
  tick.shape = engine::Shape{.kind = engine::ShapeKind::Circle};
  engine::AddLabelObject(tick.gameObject(), "TickMark", "OK", {0, 0}, 36, kPageLayer + 6, kDarkText, true).size = {68, 68};
  engine::AddLabelObject(mark.gameObject(), "ClaimedText", "Claimed", {150, 0}, 40, kPageLayer + 5, kWhite, true)
      .size = {300, 70};
  mark.gameObject().SetActive(false);
  login.rewardClaimed[day - 1] = mark.gameObject().GetHandle();
}

void BuildClaimButtons(GameObject& page, DailyLogin& login) {
  ButtonPair claim = AddButtonPair(page, "claimButton", "claimButtonGrey", "Claim", {-230, -100}, {440, 136},
                                   kCollect, kPageLayer + 2);
  Bind(claim.live, login, &DailyLogin::ClaimDailyLogin);
  Bind(claim.grey, login, &DailyLogin::ClaimDailyLogin);
  login.claimButton = claim.live.gameObject().GetHandle();
  login.claimButtonGrey = claim.grey.gameObject().GetHandle();
  ButtonPair x2 = AddButtonPair(page, "claimX2Button", "claimX2ButtonGrey", "x2 with advert", {230, -100},
                                {440, 136}, kAdvert, kPageLayer + 2);
  // Either look asks the advert manager, which says why when the x2 is taken.
  for (engine::Button* b : {&x2.live, &x2.grey}) b->AddListener([] { CallAds(&AdsManager::ShowRewardedVideo4); });
  login.claimX2Button = x2.live.gameObject().GetHandle();
  login.claimX2ButtonGrey = x2.grey.gameObject().GetHandle();
}

// The +5 gemstone advert, up to five a day.
void BuildPlus5Advert(GameObject& page) {
  engine::Image& card = engine::AddImageObject(page, "Ad5Panel", {0, -490}, {920, 380}, kCardColor, kPageLayer + 1);
  card.shape.cornerRadius = 0.08f;
  GameObject& c = card.gameObject();
  auto& panel = c.AddComponent<Script1Ad5Bc>();
  engine::AddLabelObject(c, "Title", "Watch an advert for 5 gemstones", {0, 130}, 44, kPageLayer + 2, kGemstoneText,
                         true)
      .size = {880, 70};
  AddIcon(c, "GemstoneIcon", {-330, -10}, kGemstoneColor, engine::ShapeKind::Polygon, kPageLayer + 2, 80);
  engine::AddLabelObject(c, "Plus5", "+5", {-230, -10}, 56, kPageLayer + 2, kValueColor, true);
  engine::AddLabelObject(c, "TodayCaption", "Left today", {-50, 40}, 36, kPageLayer + 2, kCaptionColor).size = {220, 54};
  engine::Label& left = engine::AddLabelObject(c, "max5AdsText", "", {-50, -30}, 52, kPageLayer + 2, kValueColor, true);
  left.size = {200, 80};
  panel.max5AdsText = engine::GameObject::HandleOf(&left);
  ButtonPair watch = AddButtonPair(c, "Ad5CollectButton", "Ad5CollectButtonGrey", "Watch +5", {250, -10}, {340, 150},
                                   kAdvert, kPageLayer + 2);
  watch.live.AddListener([] {
    if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
    CallAds(&AdsManager::ShowRewardedVideo1);
  });
  Bind(watch.grey, panel, &Script1Ad5Bc::AlertMessage);
  panel.collectButton = watch.live.gameObject().GetHandle();
  panel.collectButtonGrey = watch.grey.gameObject().GetHandle();
  engine::AddLabelObject(c, "Note", "At most five a day", {0, -134}, 36, kPageLayer + 2, kCaptionColor);
}

}  // namespace

// The home screen's button must already exist, because it is found by name to receive the notice
// dot; if it is not found, the page is still built but no dot is added. BuildMainScene meets this
// by creating all its buttons before the first page.
void BuildLoginCalendarPage(engine::Engine& engine, GameObject& page) {
  auto& login = page.AddComponent<DailyLogin>();
  for (int day = 1; day <= 7; ++day) BuildDay(page, login, day);
  BuildClaimButtons(page, login);
  BuildPlus5Advert(page);
  // The dot on the home screen's button runs while the page is closed.
  if (GameObject* button = engine.Find("LoginCalendarButton"))
    button->AddComponent<DailyLoginButton>().redDot = AddNoticeDot(engine, "LoginCalendarButton", "redDot", {235, 50, 60, 255});
}

}  // namespace game
