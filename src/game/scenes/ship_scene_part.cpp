#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/daily/ads_manager.h"
#include "game/daily/watch_ad.h"
#include "game/state/dev_options.h"
#include "game/scenes/menu/go_back_main_scene.h"
#include "game/feedback/key_hints.h"
#include "game/feedback/flash_calm.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/player/activate_skill.h"
#include "game/dev/autopilot.h"
#include "game/player/keyboard_contols.h"
#include "game/player/pl_destroy.h"
#include "game/player/player_boundaries.h"
#include "game/player/player_movement.h"
#include "game/player/player_shoot.h"
#include "game/player/projectile_templates.h"
#include "game/player/ship_skins.h"
#include "game/player/stay_alive_timer_text.h"
#include "game/progression/player_type_sc.h"
#include "game/state/field_layout.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/panel_frame.h"
#include "game/state/look_marks.h"
#include "game/scenes/scene_builders.h"
#include "game/state/tags.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::HandleTo;
using engine::Vec2;

// The overlays use their base layer and the two above it, so the lose screen (40 to 42) covers the
// skill buttons (20 to 22) and the offer (60 to 62) covers both.
constexpr int kSkillLayer = 20;
constexpr int kLoseLayer = 40;
constexpr int kOfferLayer = 60;
// Size of the screen in UI units. Positions count from its centre, so x runs from -540 to 540 and
// y from -960 to 960.
constexpr Vec2 kCanvas{1080, 1920};
constexpr Vec2 kEngineOffset{0, -0.78f};

// Spawns a template as a child of the ship. The place is worked out from the ship's current
// position plus the offset, so the ship should stand at its start before its parts are added.
GameObject& Part(engine::Engine& e, const engine::Template& t, GameObject& ship, Vec2 offset, bool active) {
  GameObject& o = e.Spawn(t, ship.Position() + engine::Vec3(offset), {}, &ship);
  o.SetActive(active);
  return o;
}

// A see-through black over the whole screen, square to its corners, that takes every press.
void AddScreenDim(GameObject& root, std::uint8_t alpha, int layer) {
  engine::Image& dim = engine::AddImageObject(root, "Dim", {0, 0}, kCanvas, {0, 0, 0, alpha}, layer);
  dim.shape = engine::Shape{.kind = engine::ShapeKind::Box};
  dim.blocksPresses = true;
}

GameObject& BuildLoseScreen(engine::Engine& e) {
  GameObject& root = e.CreateObject("YouLoseScene");
  // Like the offer, the lose screen keeps the battle's buttons (pause) from being pressed under it.
  AddScreenDim(root, 150, kLoseLayer);
  // Room below the menu button for the retry button.
  AddFramedPanel(root, "Panel", {0, 40}, {860, 820}, panel_looks::kWarning, kLoseLayer + 1, 310);
  engine::AddLabelObject(root, "Title", "Game Over", {0, 310}, 110, kLoseLayer + 2, {255, 130, 130, 255}, true);
  engine::AddLabelObject(root, "Hint", "Your ship was destroyed.", {0, 160}, 48, kLoseLayer + 2);
  engine::Button& back =
      AddGlossyButton(root, "BackToMenuButton", "Menu", {0, -60}, {460, 150}, button_looks::kNavigate, kLoseLayer + 2);
  back.hotkey = engine::Key::Escape;
  auto& goBack = back.gameObject().AddComponent<GoBackMainScene>();
  back.AddListener([h = HandleTo(goBack)] {
    if (GoBackMainScene* g = h.Get()) g->GoBack();
  });
  root.SetActive(false);
  return root;
}

// The second-life offer: a countdown and the advert button.
GameObject& BuildStayAliveOffer(engine::Engine& e) {
  GameObject& root = e.CreateObject("StayAliveText");
  // Nothing beneath the offer (the pause button, the skills) takes a press while it is up.
  AddScreenDim(root, 140, kOfferLayer);
  AddFramedPanel(root, "Panel", {0, 80}, {880, 720}, panel_looks::kReward, kOfferLayer + 1, 330);
  engine::AddLabelObject(root, "Title", "Second life?", {0, 330}, 96, kOfferLayer + 2, {140, 230, 255, 255}, true);
  engine::Label& countdown =
      engine::AddLabelObject(root, "StayAliveTimer", StayAliveText(5), {0, 190}, 64, kOfferLayer + 2);
  countdown.gameObject().AddComponent<StayAliveTimerText>();
  engine::Button& watch = AddGlossyButton(root, std::string(WatchAd::kButtonName), "Watch advert", {0, -40},
                                          {600, 170}, button_looks::kGold, kOfferLayer + 2);
  auto& watchAd = watch.gameObject().AddComponent<WatchAd>();
  watchAd.stayAliveText = root.GetHandle();
  watch.AddListener([] {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowRewardedVideo2();
  });
  watch.AddListener([h = HandleTo(watchAd)] {
    if (WatchAd* w = h.Get()) w->WatchAdButton();
  });
  root.SetActive(false);
  return root;
}

// The canvas is as tall as the camera's view: 1920 canvas units over its height in world units.
constexpr float kWorldUnitsPerCanvasUnit = 2 * field::kCameraSize / 1920.0f;

// What a skill button shows on its disc.
struct IconPiece {
  engine::Shape shape;
  Vec2 at;
  Vec2 size;
};

engine::Shape IconShape(engine::ShapeKind kind, Color fill) { return {.kind = kind, .fill = fill}; }

// A red bolt shooting up with a hot tip: the red projectiles. One upright arrow, never the pause
// button's two bars.
std::vector<IconPiece> RedIcon() {
  engine::Shape head = IconShape(engine::ShapeKind::Custom, {255, 90, 110, 255});
  head.points = {{0, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  head.radialGradient = true;
  head.centerColor = {255, 225, 200, 255};
  const engine::Shape shaft = IconShape(engine::ShapeKind::Capsule, {255, 90, 110, 255});
  return {{shaft, {0, -14}, {24, 50}}, {head, {0, 16}, {62, 44}}};
}

// A small poison cloud of the player's clouds' colour.
std::vector<IconPiece> GreenIcon() {
  const engine::Shape puff = IconShape(engine::ShapeKind::Circle, marks::kOwnPoison);
  return {{puff, {0, -6}, {52, 52}}, {puff, {-22, 6}, {38, 38}}, {puff, {22, 8}, {40, 40}}};
}

// A shield with a ring around it.
std::vector<IconPiece> ShieldIcon() {
  engine::Shape crest = IconShape(engine::ShapeKind::Custom, {200, 245, 255, 255});
  crest.points = {{-0.45f, 0.45f}, {0.45f, 0.45f}, {0.45f, 0.0f}, {0.0f, -0.5f}, {-0.45f, 0.0f}};
  engine::Shape ring = IconShape(engine::ShapeKind::Ring, {200, 245, 255, 220});
  ring.thickness = 0.08f;
  return {{ring, {0, 0}, {96, 96}}, {crest, {0, 2}, {50, 56}}};
}

}  // namespace

ActivateSkill& BuildSkillButtons(engine::Engine& e, GameObject& ship, GameObject& shield) {
  GameObject& root = e.CreateObject("ActivateSkill");
  auto& skills = root.AddComponent<ActivateSkill>();
  auto& hints = root.AddComponent<KeyHints>();
  skills.shield = shield.GetHandle();
  skills.playerPosition = ship.GetHandle();
  struct SkillButton {
    const char* name;
    const char* key;  // the keyboard key that presses it
    Vec2 at;
    Color color;
    std::vector<IconPiece> (*icon)();
    void (ActivateSkill::*press)();
    engine::Handle<GameObject> ActivateSkill::*field;
  };
  const SkillButton buttons[] = {
      {"RedPrButton", "1", {-466, hud_layout::kSkillRowY}, {150, 30, 40, 255}, RedIcon, &ActivateSkill::ActiveRedPr,
       &ActivateSkill::redPrButton},
      {"GreenPrButton", "2", {-334, hud_layout::kSkillRowY}, {25, 110, 50, 255}, GreenIcon,
       &ActivateSkill::ActiveGreenPr, &ActivateSkill::greenPrButton},
      {"ShieldPrButton", "3", {466, hud_layout::kSkillRowY}, {20, 90, 140, 255}, ShieldIcon,
       &ActivateSkill::ActiveShield, &ActivateSkill::shieldPrButton},
  };
  for (const SkillButton& b : buttons) {
    engine::Button& button = engine::AddButtonObject(root, b.name, "", b.at, {120, 120}, b.color, kSkillLayer);
    button.shape = engine::Shape{.kind = engine::ShapeKind::Circle,
                                 .outlineWidth = 0.05f, .outline = {255, 255, 255, 200}, .highlight = 0.4f};
    // The skills are the player's: every icon wears the player's mark, as wide as on the field.
    for (const IconPiece& piece : b.icon())
      engine::AddImageObject(button.gameObject(), "icon", piece.at, piece.size, {255, 255, 255, 255}, kSkillLayer + 1)
          .shape = marks::OwnMark(piece.shape, piece.size * kWorldUnitsPerCanvasUnit);
    // The key on a small badge at the top corner, shown once the keyboard has been used.
    engine::Image& badge = engine::AddImageObject(button.gameObject(), "key", {40, 44}, {50, 50}, {12, 16, 44, 235},
                                                  kSkillLayer + 2);
    badge.shape = engine::Shape{.kind = engine::ShapeKind::Circle, .outlineWidth = 0.08f, .outline = {255, 255, 255, 255}};
    engine::AddLabelObject(badge.gameObject(), "keyText", b.key, {0, 0}, 36, kSkillLayer + 3, {255, 255, 255, 255}, true)
        .size = {50, 50};
    hints.hints.push_back(badge.gameObject().GetHandle());
    skills.*b.field = button.gameObject().GetHandle();
    button.AddListener([h = HandleTo(skills), press = b.press] {
      if (ActivateSkill* s = h.Get()) (s->*press)();
    });
    button.AddListener([] {
      if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayUseSkillSound();
    });
  }
  return skills;
}

namespace {

// Hands the weapon its projectile templates, number n at index n - 1. It keeps their addresses, so
// the templates must outlive the weapon.
void ArmWeapon(PlayerShoot& weapon) {
  for (int n = 1; n <= 7; ++n) {
    weapon.projectileBlue[static_cast<std::size_t>(n - 1)] = &BlueProjectileTemplate(n);
    weapon.projectileRed[static_cast<std::size_t>(n - 1)] = &RedProjectileTemplate(n);
  }
  weapon.poisonCloud01 = &PoisonCloudTemplate(1);
  weapon.poisonCloud02 = &PoisonCloudTemplate(2);
}

}  // namespace

ShipModels AddShipModels(engine::Engine& engine, GameObject& ship) {
  ShipModels m;
  // PlayerTypeSc shows the equipped skin before the first frame.
  auto& shownSkin = ship.AddComponent<PlayerTypeSc>();
  for (int skin = 1; skin <= ship_look::kSkinCount; ++skin) {
    m.playerTypes[static_cast<std::size_t>(skin - 1)] = Part(engine, PlayerTypeTemplate(skin), ship, {}, false).GetHandle();
    shownSkin.playerTypes[static_cast<std::size_t>(skin - 1)] = m.playerTypes[static_cast<std::size_t>(skin - 1)];
  }
  m.engine = Part(engine, PlayerEngineTemplate(), ship, kEngineOffset, true).GetHandle();
  m.bubble = Part(engine, PlayerBubbleTemplate(), ship, {}, true).GetHandle();
  GameObject& shield = Part(engine, PlayerShieldTemplate(), ship, {}, false);
  // Its blinks before it ends fade in and out with reduced flashing.
  AddCalmFlash(shield);
  m.shield = shield.GetHandle();
  m.explosion = Part(engine, PlayerExplosionTemplate(), ship, {}, false).GetHandle();
  return m;
}

// Needs models from AddShipModels with the bubble still alive and carrying a Sprite, as both are
// dereferenced unchecked. The bubble's sprite is what PlayerBoundaries gets as the ship's sprite,
// whichever skin is shown.
void AddShipMovement(GameObject& ship, const ShipModels& models) {
  ship.AddComponent<engine::Rigidbody>();
  ship.AddComponent<PlayerMovement>();
  ship.AddComponent<KeyboardContols>();
  ship.AddComponent<PlayerBoundaries>().shipSprite = HandleTo(*models.bubble.Get()->GetComponent<engine::Sprite>());
}

// The order matters: position before models, models before the components that take their handles,
// and the shield before the skill buttons.
void BuildShip(engine::Engine& engine) {
  GameObject& ship = engine.CreateObject(std::string(names::kPlayer));
  ship.tag = tags::kPlayer;
  ship.SetPosition({0, field::kShipStartY});

  auto& destroy = ship.AddComponent<PlDestroy>();
  const ShipModels models = AddShipModels(engine, ship);
  destroy.playerTypes = models.playerTypes;
  destroy.playerEngine = models.engine;
  destroy.playerBubble = models.bubble;
  destroy.playerExplosion = models.explosion;
  // Taken straight after spawning, while the handle is sure to resolve.
  GameObject& shield = *models.shield.Get();

  // A circle of fixed radius on the ship itself, so the hit area is the same for all skins.
  ship.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                      Vec2{ship_look::kColliderRadius, ship_look::kColliderRadius});
  AddShipMovement(ship, models);
  ArmWeapon(ship.AddComponent<PlayerShoot>());

  destroy.youLoseScene = BuildLoseScreen(engine).GetHandle();
  destroy.stayAliveText = BuildStayAliveOffer(engine).GetHandle();
  engine.CreateObject("AdsManager").AddComponent<AdsManager>();
  BuildSkillButtons(engine, ship, shield);

  // Only with the autoplay option, and on an object of its own, so the ship is built the same
  // either way.
  if (devOptions.autoplay) engine.CreateObject("Autopilot").AddComponent<Autopilot>();
}

}  // namespace game
