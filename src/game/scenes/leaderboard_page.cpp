#include <array>
#include <string>

#include "game/feedback/game_alerts.h"
#include "game/online/gpgs_leaderboard.h"
#include "game/online/leaderboard_top3_sc.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu_pages.h"
#include "game/scenes/panel_frame.h"
#include "game/scenes/online_board_parts.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;

// Above the page it is opened from, below the alert banner.
constexpr int kTop3Layer = 45;

// The dimming background that closes the panel when tapped, and the panel with its three rows.
void BuildTop3Panel(engine::Engine& engine, GPGSLeaderboard& board) {
  GameObject& dim = engine.CreateObject("LeaderboardTop3Background");
  engine::Button& close = AddScreenButton(dim, {0, 0, 0, 170}, kTop3Layer);
  Bind(close, board, &GPGSLeaderboard::CloseLeaderboard);

  GameObject& panel = engine.CreateObject("LeaderBoardTop3");
  panel.SetPosition({0, 80});
  engine::Image& card = panel.AddComponent<engine::Image>();
  card.size = {860, 760};
  card.layer = kTop3Layer + 1;
  FramePanel(card, panel_looks::kReward, 280);
  engine::AddLabelObject(panel, "Title", "Top three", {0, 280}, 72, kTop3Layer + 2, kStarColor, true);
  auto& top3 = panel.AddComponent<LeaderboardTop3Sc>();
  const std::array<engine::Label* LeaderboardTop3Sc::*, 3> rows{&LeaderboardTop3Sc::top1Player,
                                                                 &LeaderboardTop3Sc::top2Player,
                                                                 &LeaderboardTop3Sc::top3Player};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string name = "top" + std::to_string(i + 1) + "Player";
    engine::Label& row = engine::AddLabelObject(panel, name, "---", {0, 120 - 150 * static_cast<float>(i)}, 60,
                                                kTop3Layer + 2, i == 0 ? kValueColor : engine::Color{255, 255, 255, 255},
                                                i == 0);
    row.size = {760, 100};
    top3.*rows[i] = &row;
  }
  BuildBoardPlaceRow(panel, -255, kTop3Layer + 2);
  engine::AddLabelObject(panel, "CloseHint", "Tap outside to close", {0, -320}, 36, kTop3Layer + 2, kCaptionColor);
  board.blackBackgroundButton = dim.GetHandle();
  board.leaderBoardTop3 = panel.GetHandle();
  panel.SetActive(false);
  dim.SetActive(false);
}

// Looks the instance up at each tap, so listeners capture nothing; with no GameAlerts the tap
// shows no alert.
void CallAlerts(void (GameAlerts::*op)()) {
  if (GameAlerts* alerts = GameAlerts::instance.Get()) (alerts->*op)();
}

}  // namespace

// The leaderboard of levels passed: the top three, the platform's full board, and signing in.
void BuildLeaderboardPage(engine::Engine& engine, GameObject& page) {
  engine::Label& about = engine::AddLabelObject(page, "LeaderboardText",
                                                "The leaderboard counts the levels each pilot has passed.", {0, 470}, 46,
                                                kPageLayer + 1, kCaptionColor);
  about.size = {860, 160};
  about.wrap = true;
  auto& board = page.AddComponent<GPGSLeaderboard>();
  struct Row {
    const char* name;
    const char* caption;
    float y;
    ButtonLook look;
  };
  constexpr Row kRows[] = {
      {"LeaderboardTop3Button", "Top three", 230, button_looks::kGold},
      {"FullLeaderboardButton", "Full leaderboard", 20, button_looks::kSky},
      {"SignInButton", "Sign in", -260, button_looks::kCollect},
      {"SignInHelpButton", "Can't sign in?", -450, button_looks::kGrey},
  };
  std::array<engine::Button*, std::size(kRows)> buttons{};
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    buttons[i] = &AddGlossyButton(page, kRows[i].name, kRows[i].caption, {0, kRows[i].y}, {640, 150}, kRows[i].look,
                                  kPageLayer + 1);
  Bind(*buttons[0], board, &GPGSLeaderboard::OpenLeaderboard);
  Bind(*buttons[1], board, &GPGSLeaderboard::OpenFullLeaderBoard);
  buttons[2]->AddListener([] {
    if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
    CallAlerts(&GameAlerts::GPGSYouAlreadySignedIn);
  });
  buttons[3]->AddListener([] { CallAlerts(&GameAlerts::GPGSFailedToSignInAlert); });
  BuildPlayerNameField(page, -120, kPageLayer + 1);
  BuildTop3Panel(engine, board);
}

}  // namespace game
