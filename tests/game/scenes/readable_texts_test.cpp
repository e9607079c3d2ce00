// Every text the game shows, read as a player reads it: the home screen and each page, the battle's
// HUD, pause, offer and end screens, the how-to-play level, with a fresh game and with a long-played
// one. Each label in view must fit its box (on its own lines unless it is a paragraph), be drawn at
// least 36 px tall on the 1080 x 1920 canvas, and stand out from what is drawn behind it by WCAG's
// AA contrast ratio of 4.5. Text is measured with the game's own fonts and the background read
// from a real frame drawn without the texts.

#if BS_HAVE_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text_fit.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/game_alerts.h"
#include "game/level/button_handler.h"
#include "game/level/level_x.h"
#include "game/level/pause_button.h"
#include "game/player/pl_destroy.h"
#include "game/progression/menu_test_support.h"
#include "game/replay/replay_library.h"
#include "game/replay/replay_test_support.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "platform/sdl/font_files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_test_support.h"
#include "platform/sdl/sdl_text.h"

namespace {

constexpr int kMinPixels = 36;
constexpr double kMinContrast = 4.5;
// A star of the backdrop or a sparkle may sit under a few pixels of a text.
constexpr double kReadableShare = 0.95;

double Channel(int v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(int r, int g, int b) { return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b); }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A canvas rectangle: centre and size.
struct Box {
  engine::Vec2 centre, size;
  bool Overlaps(const Box& o) const {
    return std::abs(centre.x - o.centre.x) * 2 < size.x + o.size.x && std::abs(centre.y - o.centre.y) * 2 < size.y + o.size.y;
  }
  bool Holds(const Box& o) const {
    return std::abs(centre.x - o.centre.x) * 2 <= size.x - o.size.x + 1 &&
           std::abs(centre.y - o.centre.y) * 2 <= size.y - o.size.y + 1;
  }
};

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// The object's scale as drawn: a turn about x or y foreshortens it (edge-on, it is not drawn).
engine::Vec2 DrawnScale(const engine::GameObject& o) {
  const engine::Vec3 s = o.LossyScale();
  const engine::Vec3 e = o.Euler();
  constexpr float kRad = 3.14159265f / 180;
  return {std::abs(s.x * std::cos(e.y * kRad)), std::abs(s.y * std::cos(e.x * kRad))};
}

Box BoxOf(const engine::Widget& w) {
  const engine::Vec2 s = DrawnScale(w.gameObject());
  return {w.CanvasCenter(), {w.size.x * s.x, w.size.y * s.y}};
}

// How opaque a widget's face is drawn: its colour's alpha times its shape's.
int Opacity(const engine::Widget& w) {
  if (auto* i = dynamic_cast<const engine::Image*>(&w)) return i->color.a * i->shape.fill.a / 255;
  if (auto* b = dynamic_cast<const engine::Button*>(&w)) return b->normalColor.a * b->shape.fill.a / 255;
  return 0;
}

class ReadableTexts : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlPlatformOptions o;
    o.windowWidth = 1080;
    o.windowHeight = 1920;
    std::string error;
    window = platform::SdlPlatform::Create(o, error);
    ASSERT_TRUE(window) << error;
    window->Attach(engine);
    engine.services.audio = audio;
    // Frames run without drawing; a look draws one on its own.
    draw = engine.onDraw;
    engine.onDraw = nullptr;
    auto fonts = platform::FindFontFiles(error);
    ASSERT_TRUE(fonts) << error;
    text = std::make_unique<platform::SdlText>(window->renderer(), *fonts);
    ASSERT_TRUE(text->Available());
  }
  void TearDown() override {
    text.reset();
    window->Detach();
    window.reset();
    MenuSceneTest::TearDown();
  }

  // The frame as it is drawn, kept as a copy.
  SurfacePtr Drawn() {
    engine.onDraw = draw;
    window->frameRunner = [](engine::Engine& e, double) { e.onDraw(e); };
    window->CaptureNextFrame();
    window->RunFrame(0);
    window->frameRunner = nullptr;
    engine.onDraw = nullptr;
    const SDL_Surface* s = window->Screenshot();
    return SurfacePtr(s ? SDL_DuplicateSurface(const_cast<SDL_Surface*>(s)) : nullptr);
  }

  // The frame as it is drawn with every text hidden.
  SurfacePtr Backdrop() {
    std::vector<std::pair<engine::Label*, std::uint8_t>> hidden;
    std::vector<std::pair<engine::InputField*, std::string>> fields;
    for (engine::Widget* w : engine::UiSystem::WidgetsInDrawOrder(engine)) {
      if (auto* l = dynamic_cast<engine::Label*>(w)) {
        hidden.emplace_back(l, l->color.a);
        l->color.a = 0;
      } else if (auto* f = dynamic_cast<engine::InputField*>(w)) {
        fields.emplace_back(f, f->placeholder);
        f->placeholder.clear();
      }
    }
    SurfacePtr shot = Drawn();
    for (auto& [l, a] : hidden) l->color.a = a;
    for (auto& [f, p] : fields) f->placeholder = p;
    return shot;
  }

  // Whether the letters are out of play: under a solid widget, or behind a full-screen dimming
  // (the home screen behind a page, the HUD behind the pause panel). A see-through shade that
  // covers part of the screen is no such thing: what lies under it must read through it.
  static bool Covered(const std::vector<engine::Widget*>& order, std::size_t at, const Box& box) {
    static const Box kCanvas{{0, 0}, {1080, 1920}};
    for (std::size_t i = at + 1; i < order.size(); ++i) {
      const engine::Widget& w = *order[i];
      if (dynamic_cast<const engine::Label*>(&w) || w.layer <= order[at]->layer) continue;
      const int opacity = Opacity(w);
      if ((opacity >= 250 && BoxOf(w).Holds(box)) || (opacity >= 100 && BoxOf(w).Holds(kCanvas))) return true;
    }
    return false;
  }

  struct Text {
    std::string value;
    int px;
    bool wrap;
    engine::Color colour;
    Box box;       // the label's own box
    Box drawn;     // where its letters are
  };
  Text Measure(const engine::Widget& w) {
    Text t{};
    t.box = BoxOf(w);
    engine::TextAlign align = engine::TextAlign::Center;
    if (auto* l = dynamic_cast<const engine::Label*>(&w)) {
      t.value = l->text;
      t.px = engine::FittedPixelSize(*l, *text);
      t.wrap = l->wrap;
      t.colour = l->color;
      align = l->align;
      const platform::SdlText::Rendered r =
          text->Get(l->text, t.px, l->bold, l->wrap ? static_cast<int>(l->size.x) : 0, static_cast<int>(align));
      t.drawn.size = {static_cast<float>(r.width), static_cast<float>(r.height)};
    } else if (auto* f = dynamic_cast<const engine::InputField*>(&w)) {
      t.value = f->text.empty() ? f->placeholder : f->text;
      t.px = static_cast<int>(std::lround(f->fontSize));
      t.colour = f->text.empty() ? engine::Color{96, 102, 122, 255} : engine::Color{20, 24, 40, 255};
      t.box.size.x -= 40;
      align = engine::TextAlign::Left;
      const platform::SdlText::Rendered r = text->Get(t.value, t.px, false, 0, 0);
      t.drawn.size = {static_cast<float>(r.width), static_cast<float>(r.height)};
    }
    // Drawn at the object's scale, as its box is (a page still growing in).
    const engine::Vec2 scale = DrawnScale(w.gameObject());
    t.drawn.size = {t.drawn.size.x * scale.x, t.drawn.size.y * scale.y};
    const float half = t.box.size.x * 0.5f - t.drawn.size.x * 0.5f;
    const float shift = align == engine::TextAlign::Left ? -half : align == engine::TextAlign::Right ? half : 0.0f;
    t.drawn.centre = {t.box.centre.x + shift, t.box.centre.y};
    return t;
  }

  // Whether the letters show in the label's own colour somewhere: nothing is drawn over them.
  // Where a letter covers a pixel fully, the frame holds the label's colour over the backdrop.
  static bool LettersShow(const SDL_Surface* shown, const SDL_Surface* under, const Text& t) {
    const int x0 = std::max(0, static_cast<int>(t.drawn.centre.x - t.drawn.size.x * 0.5f + 540));
    const int x1 = std::min(under->w, static_cast<int>(t.drawn.centre.x + t.drawn.size.x * 0.5f + 540));
    const int y0 = std::max(0, static_cast<int>(960 - t.drawn.centre.y - t.drawn.size.y * 0.5f));
    const int y1 = std::min(under->h, static_cast<int>(960 - t.drawn.centre.y + t.drawn.size.y * 0.5f));
    const double a = t.colour.a / 255.0;
    const int want[3] = {t.colour.r, t.colour.g, t.colour.b};
    int full = 0, distinct = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Uint32 p = static_cast<const Uint32*>(shown->pixels)[y * (shown->pitch / 4) + x];
        const Uint32 q = static_cast<const Uint32*>(under->pixels)[y * (under->pitch / 4) + x];
        double along = 0, length = 0;
        for (int k = 0; k < 3; ++k) {
          const double bg = static_cast<double>((q >> (16 - 8 * k)) & 255);
          const double e = want[k] * a + bg * (1 - a) - bg;
          along += (static_cast<double>((p >> (16 - 8 * k)) & 255) - bg) * e;
          length += e * e;
        }
        if (length < 30.0 * 30.0) continue;
        ++distinct;
        full += along / length >= 0.85;
      }
    return distinct == 0 || full >= 12;
  }

  // The share of the letters' box whose background stands out from the text, and the median
  // background colour.
  static std::pair<double, engine::Color> ContrastOver(const SDL_Surface* shot, const Text& t) {
    const int x0 = std::max(0, static_cast<int>(t.drawn.centre.x - t.drawn.size.x * 0.5f + 540));
    const int x1 = std::min(shot->w, static_cast<int>(t.drawn.centre.x + t.drawn.size.x * 0.5f + 540));
    const int y0 = std::max(0, static_cast<int>(960 - t.drawn.centre.y - t.drawn.size.y * 0.5f));
    const int y1 = std::min(shot->h, static_cast<int>(960 - t.drawn.centre.y + t.drawn.size.y * 0.5f));
    int good = 0, all = 0;
    std::vector<Uint32> seen;
    const double a = t.colour.a / 255.0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) {
        const Uint32 p = static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
        const int r = static_cast<int>((p >> 16) & 255), g = static_cast<int>((p >> 8) & 255), b = static_cast<int>(p & 255);
        const auto over = [a](int fg, int bg) { return static_cast<int>(std::lround(fg * a + bg * (1 - a))); };
        const double fg = Luminance(over(t.colour.r, r), over(t.colour.g, g), over(t.colour.b, b));
        good += Contrast(fg, Luminance(r, g, b)) >= kMinContrast;
        ++all;
        seen.push_back(p);
      }
    if (all == 0) return {1.0, {}};
    std::nth_element(seen.begin(), seen.begin() + static_cast<long>(seen.size() / 2), seen.end());
    const Uint32 m = seen[seen.size() / 2];
    return {static_cast<double>(good) / all,
            {static_cast<std::uint8_t>(m >> 16), static_cast<std::uint8_t>(m >> 8), static_cast<std::uint8_t>(m), 255}};
  }

  // Checks every text in view and notes each fault under `screen`.
  void Look(const std::string& screen) {
    ++looks;
    const SurfacePtr under = Backdrop();
    const SurfacePtr shown = Drawn();
    ASSERT_TRUE(under && shown);
    const SDL_Surface* shot = under.get();
    const std::vector<engine::Widget*> order = engine::UiSystem::WidgetsInDrawOrder(engine);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const engine::Widget& w = *order[i];
      const auto* label = dynamic_cast<const engine::Label*>(&w);
      const auto* field = dynamic_cast<const engine::InputField*>(&w);
      if (!label && !field) continue;
      if (label && (label->text.empty() || label->color.a == 0)) continue;
      if (field && field->text.empty() && field->placeholder.empty()) continue;
      const Text t = Measure(w);
      if (t.box.size.x < 1 || t.box.size.y < 1 || Covered(order, i, t.drawn)) continue;
      ++checked;
      std::ostringstream where;
      where << screen << ": " << w.gameObject().name << " \"" << t.value << "\"";
      if (t.px < kMinPixels) faults.push_back(where.str() + " is " + std::to_string(t.px) + " px");
      if (t.drawn.size.x > t.box.size.x + 1 || t.drawn.size.y > t.box.size.y + 1)
        faults.push_back(where.str() + (t.wrap ? " (a paragraph)" : "") + " needs " +
                         std::to_string(static_cast<int>(t.drawn.size.x)) + " x " +
                         std::to_string(static_cast<int>(t.drawn.size.y)) + " in its box of " +
                         std::to_string(static_cast<int>(t.box.size.x)) + " x " +
                         std::to_string(static_cast<int>(t.box.size.y)));
      if (!LettersShow(shown.get(), shot, t)) faults.push_back(where.str() + " is drawn under something");
      const auto [share, behind] = ContrastOver(shot, t);
      if (share < kReadableShare) {
        std::ostringstream c;
        c << " stands out from what is behind it on " << static_cast<int>(share * 100) << "% only (text "
          << int{t.colour.r} << "," << int{t.colour.g} << "," << int{t.colour.b} << "," << int{t.colour.a}
          << " over about " << int{behind.r} << "," << int{behind.g} << "," << int{behind.b} << ")";
        faults.push_back(where.str() + c.str());
      }
    }
  }

  // The banner's letters and flourish must leave the page's title and close button in view.
  void LookWithBanner(const std::string& screen, const std::string& page) {
    GameAlerts::instance->MainAlertBody(std::string(alert_texts::kNotEnoughStarsSkin));
    Seconds(0.3);
    Look(screen + " with the banner");
    const engine::GameObject* start = GameAlerts::instance->alertStart.Get();
    ASSERT_NE(start, nullptr);
    const Box banner = BoxOf(*start->GetComponent<engine::Image>());
    for (const std::string& name : {std::string("Title"), page + "Close"}) {
      bool found = false;
      for (engine::GameObject* o : engine.Objects())
        if (o->name == name && o->ActiveInHierarchy() && o->Parent() && o->Parent()->name == page)
          for (const auto& c : o->Components())
            if (auto* w = dynamic_cast<engine::Widget*>(c.get())) {
              found = true;
              if (BoxOf(*w).Overlaps(banner)) faults.push_back(screen + ": the banner covers " + name);
            }
      if (!found) faults.push_back(screen + ": no " + name + " in view to check the banner against");
    }
    Seconds(2.5);
  }

  void OpenPage(const std::string& page) {
    Press(page + "Button");
    Seconds(0.5);
    EXPECT_TRUE(Active(page + "Page")) << page;
  }
  void ClosePage(const std::string& page) {
    Press(page + "PageClose");
    Seconds(0.5);
  }

  // The home screen, and every page of it by itself and under the banner.
  void WalkMenu(const std::string& state) {
    Seconds(0.5);
    Look(state + " home");
    static const char* kPages[] = {"Levels", "Upgrades", "Shop", "Skins", "LoginCalendar", "Quests",
                                   "Census", "Leaderboard", "Settings", "GameInfo", "HowToPlay", "Replays"};
    for (const std::string page : kPages) {
      if (!Active(page + "Button")) continue;
      OpenPage(page);
      const std::string screen = state + " " + page;
      if (page == "GameInfo") {
        auto* list = engine.FindComponent<engine::ScrollView>();
        ASSERT_NE(list, nullptr);
        const float step = (list->viewTop - list->viewBottom) * 0.5f;
        for (float at = 0; at < list->MaxOffset() + step; at += step) {
          list->ScrollTo(std::min(at, list->MaxOffset()));
          Frames(2);
          Look(screen + " scrolled " + std::to_string(static_cast<int>(list->Offset())));
        }
        list->ScrollTo(0);
        Frames(2);
      } else {
        Look(screen);
      }
      LookWithBanner(screen, page + "Page");
      if (page == "Leaderboard" && Active("LeaderboardTop3Button")) {
        Press("LeaderboardTop3Button");
        Seconds(0.5);
        Look(screen + " top three");
        Press("LeaderboardTop3Background");
        Seconds(0.5);
      }
      ClosePage(page);
    }
  }

  // A player deep into the game: level 999, every number long, some slots passed and the boss
  // slot among them.
  static void LongPlayed() {
    PlayerStats.playerLevel = 999;
    PlayerStats.playerXp = 98765432.0f;
    PlayerStats.playerTargetXp = 99999999.0f;
    PlayerStats.playerBubbleCoin = 987654321.0f;
    PlayerStats.playerBlueGemstone = 987654;
    PlayerStats.playerStars = 98765;
    LevelFinishTrueFalse.totalLevelPassCount = 7995;
    for (int n = 1; n <= 5; ++n) LevelPassedFlag(n) = true;
    int difficulty = 995;
    for (int n = 1; n <= 8; ++n) LevelDisplayNumber(n) = difficulty++;
  }

  void WalkBattle(const std::string& state, int slot) {
    ButtonHandler::ChooseLevel(slot);
    engine.LoadScene("Scenes/Game");
    Seconds(3);
    Look(state + " battle");
    PlayerStats.playerBubbleCoinScore = 987654;
    Seconds(0.2);
    Press("PauseButton");
    Seconds(0.3);  // past the touch ring
    Look(state + " paused");
    Press("ResumeButton");
    Frames(2);
    PlDestroy* ship = engine.FindComponent<PlDestroy>();
    ASSERT_NE(ship, nullptr);
    if (engine::GameObject* offer = ship->stayAliveText.Get()) {
      offer->SetActive(true);
      Seconds(0.3);  // past the touch ring
      Look(state + " second-life offer");
      offer->SetActive(false);
    }
    if (engine::GameObject* lose = ship->youLoseScene.Get()) {
      lose->SetActive(true);
      Seconds(0.3);  // past the touch ring
      Look(state + " lose screen");
      lose->SetActive(false);
    }
    // The win screen shows one of its two x2 buttons: the live one while an advert is ready.
    if (LevelX* level = LevelX::instance.Get())
      if (engine::GameObject* win = level->youWinScene.Get()) {
        win->SetActive(true);
        for (bool advert : {true, false}) {
          level->x2AdButton->SetActive(advert);
          level->x2AdButtonGrey->SetActive(!advert);
          Seconds(1);
          Look(state + (advert ? " win screen" : " win screen without an advert"));
        }
      }
  }

  void WalkTutorial() {
    engine.LoadScene("Scenes/HowToPlay");
    Seconds(0.5);
    Look("how-to-play opening");
    for (int tap = 1; tap <= 8 && Active("blackBackgroundButton"); ++tap) {
      Press("blackBackgroundButton");
      Seconds(1.2);
      Look("how-to-play after tap " + std::to_string(tap));
    }
    if (engine::GameObject* finish = engine.Find("youWinBg")) {
      finish->SetActive(true);
      Seconds(0.3);  // past the touch ring
      Look("how-to-play finish panel");
    }
  }

  void KeepReplays() {
    engine::Replay r = replaytest::ShortReplay();
    std::string error;
    for (int i = 1; i <= 11; ++i) {
      r.title = i % 3 ? "Slot " + std::to_string(i % 8 + 1) : "Boss practice 5";
      r.result = i % 2 ? "won" : "lost";
      r.score = 987654321.0 * i;
      r.recordedAt = 1766500000 + 3600 * i;
      game::SaveReplay(dataDir, r, error);
    }
  }

  std::unique_ptr<platform::SdlPlatform> window;
  std::unique_ptr<platform::SdlText> text;
  std::function<void(engine::Engine&)> draw;
  std::vector<std::string> faults;
  int looks = 0, checked = 0;
  sdltest::NoDesktopSession noDesktop;
};

TEST_F(ReadableTexts, EveryTextFitsIsLargeEnoughAndStandsOut) {
  WalkMenu("new game");
  WalkBattle("new game", 1);
  WalkTutorial();

  KeepReplays();
  LongPlayed();
  engine.LoadScene("Scenes/Main");
  WalkMenu("long-played");
  WalkBattle("long-played", 4);

  std::ostringstream all;
  for (const std::string& f : faults) all << "\n  " << f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << checked << " texts on " << looks << " screens:"
                              << all.str();
  EXPECT_GT(checked, 0);
}

}  // namespace

#endif
