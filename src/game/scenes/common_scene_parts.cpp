#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/feedback/game_alert_text.h"
#include "game/feedback/game_alerts.h"
#include "game/feedback/game_tips.h"
#include "game/feedback/save_damage_notice.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/theme_music.h"
#include "game/feedback/touch_anim_sc.h"
#include "game/online/gpgs_authentication.h"
#include "game/scenes/scene_builders.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
// The alert banner is drawn above every page and overlay of a scene.
constexpr int kAlertBannerLayer = 60;
// Under the battle's displays (10) and wave banners (20).
constexpr int kTipsLayer = 8;
const engine::Shape kShade{.kind = engine::ShapeKind::Box, .fill = {6, 8, 28, 176}};
// The touch ring shows above every page and banner, below the full-screen overlays.
constexpr int kTouchEffectLayer = 900;
}  // namespace

void BuildSoundObjects(engine::Engine& engine) {
  GameObject& sound = engine.CreateObject("SoundManager");
  sound.AddComponent<engine::AudioSource>().clip = "backgroundmusic";
  sound.AddComponent<SoundManager>();
  sound.AddComponent<ThemeMusic>();
  engine.CreateObject("SoundAttachToButton").AddComponent<SoundAttachToButton>();
}

void BuildAlertBanner(engine::Engine& engine, float y) {
  GameObject& banner = engine.CreateObject("GameAlerts");
  banner.SetPosition({0, y});
  GameAlerts& alerts = banner.AddComponent<GameAlerts>();
  banner.AddComponent<SaveDamageNotice>();
  alerts.startSignIn = [] {
    if (GPGSAuthentication* keeper = GPGSAuthentication::instance.Get()) keeper->StartGooglePlayServices();
  };
  auto flourish = [&](const char* name) -> GameObject& {
    GameObject& f = banner.AddChild(name);
    engine::Image& img = f.AddComponent<engine::Image>();
    img.size = {1040, 176};
    img.color = {255, 255, 255, 255};
    img.shape = {.kind = engine::ShapeKind::RoundedBox, .cornerRadius = 0.3f, .fill = {20, 24, 62, 255},
                 .radialGradient = true, .centerColor = {34, 40, 96, 255}, .outlineWidth = 0.03f,
                 .outline = {255, 200, 80, 255}, .glow = 0.12f, .glowColor = {255, 190, 60, 70}};
    img.layer = kAlertBannerLayer;
    f.SetActive(false);
    return f;
  };
  alerts.alertStart = flourish("alertStart").GetHandle();
  alerts.alertEnd = flourish("alertEnd").GetHandle();
  GameObject& text = banner.AddChild("GameAlertText");
  engine::Label& l = text.AddComponent<engine::Label>();
  l.size = {960, 150};
  l.fontSize = 42;
  l.wrap = true;
  l.layer = kAlertBannerLayer + 1;
  text.AddComponent<GameAlertText>();
  text.SetLocalEuler({0, 90, 0});  // edge-on until a message comes
  alerts.middleText = text.GetHandle();
}

void BuildTipsLabel(engine::Engine& engine, Vec2 at) {
  GameObject& tips = engine.CreateObject("GameTips");
  tips.SetPosition(at);
  engine::Label& l = tips.AddComponent<engine::Label>();
  l.size = {1000, 100};
  l.fontSize = 36;
  l.wrap = true;
  l.color = {214, 224, 255, 255};
  l.layer = kTipsLayer + 1;
  // A see-through shade under the line: the field shows through, the letters stay readable.
  engine::Image& shade = engine::AddImageObject(tips, "Shade", {0, 0}, {1080, 112}, {255, 255, 255, 255}, kTipsLayer);
  shade.shape = kShade;
  tips.AddComponent<GameTips>();
}

void BuildTouchEffect(engine::Engine& engine) {
  GameObject& root = engine.CreateObject("TouchAnimSc");
  auto& touch = root.AddComponent<TouchAnimSc>();
  GameObject& ring = root.AddChild("TouchAnim");
  engine::Image& image = ring.AddComponent<engine::Image>();
  image.shape = engine::Shape{.kind = engine::ShapeKind::Ring, .thickness = 0.12f,
                              .glow = 0.15f, .glowColor = {150, 220, 255, 120}};
  image.color = {200, 235, 255, 255};
  image.size = {120, 120};
  image.layer = kTouchEffectLayer;
  // Restarted by every activation: the ring widens and fades over the time it is shown.
  auto& animator = ring.AddComponent<engine::Animator>();
  engine::AnimationState grow;
  grow.duration = static_cast<float>(TouchAnimSc::kShowSeconds);
  grow.fromScale = 0.5f;
  grow.toScale = 1.3f;
  grow.toAlpha = 0.2f;
  animator.states["Touch"] = grow;
  animator.defaultState = "Touch";
  ring.SetActive(false);
  touch.touchAnim = ring.GetHandle();
}

}  // namespace game
