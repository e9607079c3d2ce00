#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/state/dev_options.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/player/activate_skill.h"
#include "game/dev/autopilot.h"
#include "game/player/projectile_templates.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/menu_pages.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/menu/levels_highlight.h"
#include "game/scenes/panel_frame.h"
#include "game/scenes/scene_builders.h"
#include "game/state/field_layout.h"
#include "game/state/tags.h"
#include "game/tutorial/blue_projectile_move_htp.h"
#include "game/tutorial/button_start_skip_tutorial.h"
#include "game/tutorial/how_to_play_level_x.h"
#include "game/tutorial/htp_money_score_text.h"
#include "game/tutorial/htp_pl_shoot.h"
#include "game/tutorial/htp_timer.h"
#include "game/tutorial/tap_screen_next.h"
#include "game/tutorial/tutorial_bubble.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using H = HowToPlayLevelX;

// Widgets draw over every sprite, so the dimming sits low and what an explanation points at
// (the displays, the skill buttons) sits above it; the tap catcher takes every touch but the
// skip button's.
constexpr int kDimLayer = 15;
// Between the dimming at 15 and the cards at 30, so the score and the clock stay bright but a card
// can cover them.
constexpr int kHudLayer = 22;
constexpr int kExplanationLayer = 30;
constexpr int kTapLayer = 80;
// Above the tap catcher at 80 and its hint at 81; any lower and a press on Skip would count as a
// tap to continue.
constexpr int kSkipLayer = 85;
// The finish panel uses 90 to 92 and so covers the Skip button as well.
constexpr int kFinishLayer = 90;
constexpr Color kCardColor{24, 34, 86, 235};
constexpr Color kCardOutline{130, 190, 255, 255};
constexpr Color kTextColor{235, 242, 255, 255};

// The nine explanations: object, its animation controller and closing state, where it stands
// and what it says. One that opens stands clear of the one closing before it.
struct Explanation {
  // Pointers to members of the director: they name the two fields that receive this card's object
  // and its animator, which lets one builder serve the whole table.
  H::Object H::*object;
  H::Controller H::*controller;
  const char* name;
  // Becomes a key in the animator's state map, so it has to match the name used to play the
  // closing animation.
  const char* closingState;
  Vec2 at;
  Vec2 size;
  const char* text;
};
// Positions are card centres. The score card at y 690 with height 300 spans 540 to 840 and the
// clock card at 330 spans 180 to 480, so the two do not overlap while one fades out and the other
// fades in. Check the neighbours in the same way when moving or resizing a card.
constexpr std::array kExplanations{
    Explanation{&H::tutorialStartTextOff, &H::TutorialStart, "tutorialStartTextOff", "TutorialStartClose", {0, 150}, {900, 520},
                "Welcome, pilot!\n\nBubbles are on their way. Let's look at the screen first.\n\nTap anywhere to go on."},
    Explanation{&H::moneyScoreEx, &H::BCScoreExplained, "moneyScoreEx", "BCScoreExplainedClose", {-100, 690}, {800, 300},
                "Your score. Every hit on a bubble earns bubble coins, and you keep them when you win the level."},
    Explanation{&H::timerEx, &H::TimerExplained, "timerEx", "TimerExplainedClose", {100, 330}, {800, 300},
                "The clock counts the seconds of a level. Win within 100 seconds for the time star; after that "
                "the bubbles move twice as fast."},
    Explanation{&H::redPrExText, &H::RedSkillExplained, "redPrExText", "RedSkillExplainedClose", {-60, -560}, {860, 330},
                "Red skill: your ship fires red projectiles that do double damage, for a second at first and "
                "longer with upgrades. On a keyboard it is key 1."},
    Explanation{&H::greenPrExText, &H::GreenSkillExplained, "greenPrExText", "GreenSkillExplainedClose", {-60, -170},
                {860, 330},
                "Green skill: your ship also sends out poison clouds; a poisoned bubble keeps losing health for a "
                "while. Key 2."},
    Explanation{&H::shieldExText, &H::ShieldExplained, "shieldExText", "ShieldExplainedClose", {60, -560}, {860, 330},
                "Shield: a bubble shield keeps your ship safe for a few seconds. Key 3. Each skill can be used once "
                "per level."},
    Explanation{&H::playerEx, &H::PlayerExplained, "playerEx", "PlayerExplainedClose", {0, -200}, {900, 380},
                "This is your ship. Drag it with your finger or the mouse; it fires as long as you hold on. "
                "Arrows or WASD move it too, and in the levels space fires."},
    Explanation{&H::fWaveBEnemyEx, &H::FwaveBEnemyEx, "fWaveBEnemyEx", "FWaveBEnemyExClose", {0, 300}, {900, 300},
                "A bubble splits in two when its health runs out. Only the smallest ones pop for good."},
    Explanation{&H::fWavePlEx, &H::FWavePlEx, "fWavePlEx", "FWavePlExClose", {0, -120}, {900, 300},
                "Pop them all, and never let a bubble touch your ship. Tap to start!"},
};

// Sets the time and both ends of the alpha and the scale; the other fields of the state keep their
// defaults.
engine::AnimationState Fade(float fromAlpha, float toAlpha, float fromScale, float toScale, float seconds) {
  engine::AnimationState s;
  s.duration = seconds;
  s.fromAlpha = fromAlpha;
  s.toAlpha = toAlpha;
  s.fromScale = fromScale;
  s.toScale = toScale;
  return s;
}

GameObject& BuildExplanation(engine::Engine& e, const Explanation& x, H& director) {
  GameObject& o = e.CreateObject(x.name);
  o.SetPosition(x.at);
  engine::Image& card = o.AddComponent<engine::Image>();
  card.size = x.size;
  card.color = kCardColor;
  card.shape.cornerRadius = 0.08f;
  card.shape.outlineWidth = 0.01f;
  card.shape.outline = kCardOutline;
  card.layer = kExplanationLayer;
  engine::Label& text = engine::AddLabelObject(o, "Text", x.text, {0, 0}, 44, kExplanationLayer + 1, kTextColor);
  text.size = {x.size.x - 60, x.size.y - 40};
  text.wrap = true;
  auto& animator = o.AddComponent<engine::Animator>();
  animator.states["Opening"] = Fade(0, 1, 0.9f, 1, 0.3f);
  // Closed within the second before the object is switched off.
  animator.states[x.closingState] = Fade(1, 0, 1, 0.9f, 0.8f);
  animator.defaultState = "Opening";
  director.*x.object = o.GetHandle();
  director.*x.controller = engine::GameObject::HandleOf(&animator);
  return o;
}

const engine::Template& TutorialBlueShot() {
  // Static because the weapon keeps a pointer to the template. It is built on the first call and
  // stays at the same address for the rest of the program.
  static const engine::Template shot = BoltTemplate(ProjectileColour::Blue, "projectileBlue",
                                                    [](GameObject& o) { o.AddComponent<BlueProjectileMoveHTP>(); });
  return shot;
}

// The ship with its movement but no damage: nothing in the tutorial can destroy it.
GameObject& BuildTutorialShip(engine::Engine& e, ShipModels& models) {
  GameObject& ship = e.CreateObject(std::string(names::kPlayer));
  ship.tag = tags::kPlayer;
  ship.SetPosition({0, field::kShipStartY});
  // Has to come before AddShipMovement, which takes the models. They are also handed back to the
  // caller, who needs the shield for the skill buttons.
  models = AddShipModels(e, ship);
  AddShipMovement(ship, models);
  HTPPlShoot& weapon = ship.AddComponent<HTPPlShoot>();
  weapon.player = ship.GetHandle();
  weapon.projectileBlue = &TutorialBlueShot();
  weapon.projectileRed = &RedProjectileTemplate(1);
  weapon.projectileGreen = {&PoisonCloudTemplate(1), &PoisonCloudTemplate(2)};
  return ship;
}

void BuildTapButton(engine::Engine& e, H& director) {
  GameObject& tap = e.CreateObject("blackBackgroundButton");
  engine::Button& catcher = AddScreenButton(tap, {0, 0, 0, 0}, kTapLayer);
  engine::Image& dim = engine::AddImageObject(tap, "Dim", {0, 0}, {1080, 1920}, {0, 0, 10, 150}, kDimLayer);
  dim.shape = engine::Shape{.kind = engine::ShapeKind::Box};
  engine::AddLabelObject(tap, "TapHint", "Tap to continue", {0, -880}, 40, kTapLayer + 1, {200, 215, 255, 220});
  auto& next = tap.AddComponent<TapScreenNext>();
  Bind(catcher, next, &TapScreenNext::NextStep);
  director.blackBackgroundButton = tap.GetHandle();
}

void BuildFinishPanel(engine::Engine& e, H& director, ButtonStartSkipTutorial& leave) {
  GameObject& win = e.CreateObject("youWinBg");
  engine::Image& dim = win.AddComponent<engine::Image>();
  dim.size = {1080, 1920};
  dim.color = {0, 0, 10, 150};
  dim.shape = engine::Shape{.kind = engine::ShapeKind::Box};
  dim.layer = kFinishLayer;
  AddFramedPanel(win, "Panel", {0, 40}, {880, 800}, panel_looks::kReward, kFinishLayer + 1, 300);
  engine::AddLabelObject(win, "Title", "WELL DONE!", {0, 300}, 110, kFinishLayer + 2, {255, 220, 90, 255}, true);
  engine::Label& text = engine::AddLabelObject(win, "Text", "You cleared your first wave. The real levels are waiting!",
                                               {0, 90}, 50, kFinishLayer + 2, kTextColor);
  text.size = {760, 200};
  text.wrap = true;
  engine::Button& back = AddGlossyButton(win, "TutorialFinishButton", "Menu", {0, -200}, {460, 150},
                                         button_looks::kNavigate, kFinishLayer + 2);
  // The way on from here is a level: the home screen points at Levels next.
  back.AddListener([] { LevelsHighlight::afterTutorial = true; });
  Bind(back, leave, &ButtonStartSkipTutorial::SkipTutorial);
  win.SetActive(false);
  director.youWinBg = win.GetHandle();
}

// With --autoplay the pilot takes the ship once the explanations are over: before that its
// finger would hold down the tap-to-continue button.
class TutorialAutopilotStart : public engine::Behaviour {
 public:
  // Waits frame by frame until the director exists and its finishTutorial is set. It then creates
  // the pilot and destroys its own object, so no second pilot follows.
  void Update() override {
    const H* director = H::instace.Get();
    if (!director || !director->finishTutorial) return;
    engine().CreateObject("Autopilot").AddComponent<Autopilot>();
    engine().Destroy(gameObject());
  }
};

// A plain function, so it can be passed directly as a listener. It does nothing when there is no
// sound object.
void PlayButtonSound() {
  if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
}

}  // namespace

// The how-to-play level: the battle screen's pieces shown one explanation at a time, then a
// first wave of one black and one red bubble.
void BuildHowToPlayScene(engine::Engine& engine) {
  BuildPlayField(engine);
  BuildSoundObjects(engine);
  BuildTouchEffect(engine);

  GameObject& root = engine.CreateObject("HowToPlayLevelX");
  H& director = root.AddComponent<H>();
  ButtonStartSkipTutorial& leave = root.AddComponent<ButtonStartSkipTutorial>();
  GameObject& marker = engine.CreateObject("hTPSpawnPosition");
  marker.SetPosition({0, field::kSpawnLineY});
  director.hTPSpawnPosition = marker.GetHandle();
  director.blackEnemy = TutorialBubbleTemplate(0, kBubbleLargest, marker.GetHandle());
  director.redEnemy = TutorialBubbleTemplate(1, kBubbleLargest, marker.GetHandle());

  GameObject& score = AddHudLabel(engine, "moneyScoreText", hud_layout::kScoreAt, engine::TextAlign::Left, kHudLayer);
  score.AddComponent<HTPMoneyScoreText>();
  director.moneyScoreText = score.GetHandle();
  GameObject& timer = AddHudLabel(engine, "timerText", hud_layout::kTimerAt, engine::TextAlign::Right, kHudLayer);
  timer.AddComponent<HTPTimer>();
  director.timerText = timer.GetHandle();

  ShipModels models;
  GameObject& ship = BuildTutorialShip(engine, models);
  director.player = ship.GetHandle();
  ActivateSkill& skills = BuildSkillButtons(engine, ship, *models.shield.Get());
  skills.countsForDailyQuest = false;
  director.redPrButton = skills.redPrButton;
  director.greenPrButton = skills.greenPrButton;
  director.shieldButton = skills.shieldPrButton;

  for (const Explanation& x : kExplanations) BuildExplanation(engine, x, director);
  GameObject& wave = engine.CreateObject("firstWaveText");
  wave.SetPosition({0, 250});
  engine::Label& waveText = wave.AddComponent<engine::Label>("FIRST WAVE");
  waveText.size = {1000, 160};
  waveText.fontSize = 110;
  waveText.bold = true;
  waveText.color = {120, 220, 255, 255};
  waveText.layer = kExplanationLayer;
  director.firstWaveText = wave.GetHandle();

  BuildTapButton(engine, director);
  BuildFinishPanel(engine, director, leave);
  engine::Button& skip =
      AddGlossyButton(root, "SkipTutorialButton", "Skip", {0, 890}, {220, 96}, button_looks::kClose, kSkipLayer);
  Bind(skip, leave, &ButtonStartSkipTutorial::SkipTutorial);
  skip.AddListener(PlayButtonSound);

  if (devOptions.autoplay) engine.CreateObject("TutorialAutopilotStart").AddComponent<TutorialAutopilotStart>();

  for (auto [mine, its] : std::array<std::pair<H::Object H::*, H::Object ButtonStartSkipTutorial::*>, 18>{{
           {&H::blackBackgroundButton, &ButtonStartSkipTutorial::blackBackgroundButton},
           {&H::tutorialStartTextOff, &ButtonStartSkipTutorial::tutorialStartTextOff},
           {&H::moneyScoreEx, &ButtonStartSkipTutorial::moneyScoreEx},
           {&H::moneyScoreText, &ButtonStartSkipTutorial::moneyScoreText},
           {&H::timerEx, &ButtonStartSkipTutorial::timerEx},
           {&H::timerText, &ButtonStartSkipTutorial::timerText},
           {&H::redPrButton, &ButtonStartSkipTutorial::redPrButton},
           {&H::redPrExText, &ButtonStartSkipTutorial::redPrExText},
           {&H::greenPrButton, &ButtonStartSkipTutorial::greenPrButton},
           {&H::greenPrExText, &ButtonStartSkipTutorial::greenPrExText},
           {&H::shieldButton, &ButtonStartSkipTutorial::shieldButton},
           {&H::shieldExText, &ButtonStartSkipTutorial::shieldExText},
           {&H::player, &ButtonStartSkipTutorial::player},
           {&H::playerEx, &ButtonStartSkipTutorial::playerEx},
           {&H::firstWaveText, &ButtonStartSkipTutorial::firstWaveText},
           {&H::fWaveBEnemyEx, &ButtonStartSkipTutorial::fWaveBEnemyEx},
           {&H::fWavePlEx, &ButtonStartSkipTutorial::fWavePlEx},
           {&H::youWinBg, &ButtonStartSkipTutorial::youWinBg},
       }})
    leave.*its = director.*mine;
  leave.ShowOpeningState();
}

}  // namespace game
