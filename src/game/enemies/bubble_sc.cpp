#include "game/enemies/bubble_sc.h"

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/state/dev_options.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/public_static_scripts.h"

namespace {

// Fan members leave the dying bubble as an arrow-head, the middle one lowest.
constexpr std::array<engine::Vec2, 5> kFanOffsets{{{0, 0}, {0, -0.5f}, {0, -1}, {0, -0.5f}, {0, 0}}};
constexpr double kDueEpsilon = 1e-7;

// The `kind` of the drop event for what a colour leaves behind.
std::string_view DropKind(BubbleDeath death) {
  switch (death) {
    case BubbleDeath::BlackHole: return "black_hole";
    case BubbleDeath::ShockWave: return "shock_wave";
    case BubbleDeath::GreenSmoke: return "green_smoke";
    case BubbleDeath::LightningFan: return "lightning";
    case BubbleDeath::GlueFan: return "glue";
    case BubbleDeath::PinkFan: return "pink";
    case BubbleDeath::HealSign: return "heal";
    case BubbleDeath::RemoveSpikes:
    case BubbleDeath::Nothing: break;
  }
  return "none";
}

void PlayPop() {
  if (SoundAttachToButton* s = SoundAttachToButton::instance.Get()) s->PlayPopSound();
}

}  // namespace

float BubbleBaseHealth(int size, std::string_view name, float fullHealth) {
  const float base = LevelFinishTrueFalse.enemyBubbleBaseHealth;
  if (size >= kBubbleLargest) return fullHealth;
  // Only a split child bears its size's split name; a bubble spawned directly starts at the full base.
  if (name != names::SplitChildName(size + 1)) return base;
  switch (size) {
    case 4: return base * 0.5f;
    case 3: return base * 0.25f;
    case 2: return base / 6.0f;
    default: return base * 0.125f;
  }
}

float BubbleSc::BaseHealth() const { return BubbleBaseHealth(size, gameObject().name, fullHealth); }

void BubbleSc::Awake() {
  if (size >= kBubbleLargest) fullHealth = LevelFinishTrueFalse.enemyBubbleBaseHealth;
}

void BubbleSc::Start() {
  if (!rend) rend = gameObject().GetComponent<engine::Sprite>();
  maxHealth = maxHealthStored = BaseHealth() * static_cast<float>(LevelFinishTrueFalse.levelXStorage);
  if (info.extra == BubbleExtra::Spikes && spikes.build) {
    const engine::Vec3 p = gameObject().Position();
    spikesStored = engine().Spawn(spikes, {p.x, p.y, 0}).GetHandle();
  }
  const engine::Vec3 p = gameObject().Position();
  game::Events().Write(engine(), "bubble_spawned",
                       {{"colour", info.name},
                        {"size", size},
                        {"name", gameObject().name},
                        {"health", maxHealth},
                        {"x", p.x},
                        {"y", p.y}});
}

void BubbleSc::Update() {
  if (engine::GameObject* s = spikesStored.Get()) s->SetPosition(gameObject().Position());
  if (info.extra == BubbleExtra::ShieldCycle) ShieldCycle();
}

// Spikes are an object of their own; they must not outlive their bubble however it goes.
void BubbleSc::OnDestroy() {
  if (engine::GameObject* s = spikesStored.Get()) engine().Destroy(*s);
}

void BubbleSc::ShieldCycle() {
  deployEveryTimer += engine().time.deltaTime;
  if (deployEveryTimer < kShieldUpSeconds) {
    shieldDeploy = true;
    if (engine::GameObject* s = purpleShield.Get()) s->SetActive(true);
  } else if (deployEveryTimer <= kShieldCycleSeconds) {
    shieldDeploy = false;
    if (engine::GameObject* s = purpleShield.Get()) s->SetActive(false);
  } else {
    // The reset frame leaves the shield as it was.
    deployEveryTimer = 0;
  }
}

int BubbleSc::DamageDraw() const { return engine().random.Range(PlayerStats.playerBlueAttMin, PlayerStats.playerBlueAttMax); }

void BubbleSc::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  const std::string& tag = o.tag;
  const bool purpleBig = info.extra == BubbleExtra::ShieldCycle && size >= 2;
  if (tag == tags::kProjectileBlue) {
    if (ShieldBlocks()) {
      engine().Destroy(o);
      return;
    }
    Damage(DamageDraw(), o);
  } else if (tag == tags::kProjectileGreen) {
    // The cloud decides its own end, except that the larger purple bubbles swallow it.
    if (!ShieldBlocks()) StartPoison();
    if (purpleBig) engine().Destroy(o);
  } else if (tag == tags::kProjectileRed) {
    if (ShieldBlocks()) {
      engine().Destroy(o);
      return;
    }
    // A draw in the doubled range, not a doubled draw. Loaded bounds are held to a billion, so
    // doubling them cannot overflow.
    Damage(engine().random.Range(2 * PlayerStats.playerBlueAttMin, 2 * PlayerStats.playerBlueAttMax), o);
  } else if (tag == tags::kHealPlusSign) {
    Heal(o);
  }
}

void BubbleSc::Damage(int damage, engine::GameObject& projectile) {
  maxHealth -= static_cast<float>(damage);
  lastCause_ = Cause::Hit;
  CheckHealth();
  // The score is its own draw: it does not follow the damage, and the killing hit still scores.
  // In 64 bits: attack bounds from a save may be near a billion.
  PlayerStats.playerBubbleCoinScore += static_cast<float>(static_cast<long long>(info.scoreFactor) * DamageDraw());
  LogScore();
  if (rend) PublicStaticScripts::CheckAndSetSpriteColor(maxHealth, maxHealthStored, *rend);
  engine().Destroy(projectile);
}

void BubbleSc::LogScore() {
  game::Events().Write(engine(), "score", {{"value", PlayerStats.playerBubbleCoinScore}});
}

void BubbleSc::StartPoison() {
  if (engine::GameObject* img = poisonEnemyImage.Get()) img->SetActive(true);
  // One poison at a time: a new contact restarts the full period and the ticks from now.
  StopSequence(poisonPeriod_);
  StopSequence(poisonTicks_);
  poisonPeriod_ = StartSequence(PoisonIsActiveTimer());
}

engine::Sequence BubbleSc::PoisonIsActiveTimer() {
  doPoisonDamage = true;
  const float period = PlayerStats.*info.poisonPeriod;
  poisonEndsAt_ = engine().time.time + period;
  poisonTicks_ = StartSequence(PoisonIsActive());
  co_await engine::Wait(period);
  doPoisonDamage = false;
  if (engine::GameObject* img = poisonEnemyImage.Get()) img->SetActive(false);
  StopSequence(poisonTicks_);
}

engine::Sequence BubbleSc::PoisonIsActive() {
  while (true) {
    co_await engine::Wait(PlayerStats.poisonDoDamageIntervals);
    // A tick due in the frame the period ends deals nothing, whichever of the two runs first.
    const bool periodOver = engine().time.time + kDueEpsilon >= poisonEndsAt_;
    if (!doPoisonDamage || periodOver) break;
    maxHealth -= static_cast<float>(DamageDraw());
    lastCause_ = Cause::Poison;
    CheckHealth();
    if (rend) PublicStaticScripts::CheckAndSetSpriteColor(maxHealth, maxHealthStored, *rend);
  }
  if (engine::GameObject* img = poisonEnemyImage.Get()) img->SetActive(false);
}

void BubbleSc::Heal(engine::GameObject& healSign) {
  // A sign already taken by another bubble this frame is still there until the frame ends.
  if (healSign.IsDestroying()) return;
  // The full base whatever the size; a running poison goes on.
  maxHealth = maxHealthStored =
      LevelFinishTrueFalse.enemyBubbleBaseHealth * static_cast<float>(LevelFinishTrueFalse.levelXStorage);
  if (size >= kBubbleLargest) fullHealth = LevelFinishTrueFalse.enemyBubbleBaseHealth;
  if (rend) rend->color = {255, 255, 255, 255};
  engine().Destroy(healSign);
}

void BubbleSc::CheckHealth() {
  if (maxHealth > 0 || just1Time) return;
  just1Time = true;
  if (size > kBubbleSmallest) {
    PlayPop();
    InstantiateEnemy(childTemplate, 1);
    InstantiateEnemy(childTemplate, -1);
    if (engine::GameObject* s = spikesStored.Get()) engine().Destroy(*s);
    game::Events().Write(engine(), "bubble_split", {{"colour", info.name}, {"size", size}});
    engine().Destroy(gameObject());
  } else {
    Die();
  }
}

void BubbleSc::Die() {
  PlayerStats.*info.destroyCount += 1;
  PlayerStats.dailyEnemyDestroyCountQuest01 += 1;
  DeathAction();
  PlayPop();
  game::Events().Write(engine(), "bubble_died",
                       {{"colour", info.name}, {"size", size}, {"cause", lastCause_ == Cause::Hit ? "hit" : "poison"}});
  engine().Destroy(gameObject());
}

void SpawnSplitChild(engine::Engine& engine, const engine::Template& child, const engine::GameObject& parent,
                     int parentSize, float posX) {
  if (!child.build) return;
  const engine::Vec3 p = parent.Position();
  engine::GameObject& o = engine.Spawn(child, {p.x + posX, p.y, 0});
  // The child reads its name before its first frame to pick its share of the health.
  o.name = std::string(names::SplitChildName(parentSize));
}

void BubbleSc::InstantiateEnemy(const engine::Template& enemyName, float posX) {
  SpawnSplitChild(engine(), enemyName, gameObject(), size, posX);
}

void BubbleSc::DeathAction() {
  const engine::Vec3 p = gameObject().Position();
  const engine::Vec3 dropAt{p.x, p.y, p.z + info.dropDepth};
  switch (info.death) {
    case BubbleDeath::GreenSmoke:
    case BubbleDeath::BlackHole:
    case BubbleDeath::ShockWave: {
      chance = engine().random.Range(0, info.dropChanceRange);
      chance1 = engine().random.Range(0, info.dropChanceRange);
      if (chance != chance1 || !deathDrop.build) break;
      engine::GameObject& drop = SpawnDrop(deathDrop, dropAt);
      if (info.death == BubbleDeath::BlackHole) drop.name = names::BlackHoleName(blackHoleNumber++);
      break;
    }
    case BubbleDeath::HealSign:
      if (deathDrop.build) SpawnDrop(deathDrop, dropAt);
      break;
    case BubbleDeath::LightningFan:
      LightningAttackDeploy();
      break;
    case BubbleDeath::GlueFan:
      GlueAttackDeploy();
      break;
    case BubbleDeath::PinkFan:
      PinkAttackDeploy();
      break;
    case BubbleDeath::RemoveSpikes:
      if (engine::GameObject* s = spikesStored.Get()) engine().Destroy(*s);
      break;
    case BubbleDeath::Nothing:
      break;
  }
}

void BubbleSc::AttackFanDeploy() {
  const engine::Vec3 p = gameObject().Position();
  for (std::size_t i = 0; i < attackFan.size(); ++i)
    if (attackFan[i].build)
      SpawnDrop(attackFan[i], {p.x + kFanOffsets[i].x, p.y + kFanOffsets[i].y, p.z + info.dropDepth});
}

engine::GameObject& BubbleSc::SpawnDrop(const engine::Template& drop, engine::Vec3 at) {
  engine::GameObject& o = engine().Spawn(drop, at);
  game::Events().Write(engine(), "drop", {{"kind", DropKind(info.death)}, {"x", at.x}, {"y", at.y}});
  return o;
}
