#include "game/bosses/boss_frame.h"

#include <string>

#include "engine/engine.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/theme_music.h"
#include "game/state/dev_options.h"
#include "game/level/health_bar.h"
#include "game/state/game_boss_met.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"
#include "game/state/tags.h"

namespace {

// Slack for rounding when two times that should be equal are reached by different sums.
constexpr double kDueEpsilon = 1e-7;

// The patrol legs in the order they are tested each frame; each names the leg that follows it.
struct Leg {
  bool BossFrame::*flag;
  BossFrame::Object BossFrame::*locator;
  bool BossFrame::*next;
};
// The loop runs bottom, left, top, right. A leg that ends hands over to the entry below it, which
// is tested in the same frame; only the last one, back to the bottom, waits for the next frame.
constexpr std::array<Leg, 4> kLegs{{
    {&BossFrame::bossMoveToBottom, &BossFrame::gameBossBottomLocator, &BossFrame::bossMoveToLeft},
    {&BossFrame::bossMoveToLeft, &BossFrame::gameBossLeftLocator, &BossFrame::bossMoveToTop},
    {&BossFrame::bossMoveToTop, &BossFrame::gameBossTopLocator, &BossFrame::bossMoveToRight},
    {&BossFrame::bossMoveToRight, &BossFrame::gameBossRightLocator, &BossFrame::bossMoveToBottom},
}};

// Explosion groups of the defeat: the wait before each, then which of explosion01 … 010 light up.
struct ExplosionGroup {
  double wait;
  std::array<int, 4> numbers;  // 0 ends a group of three
};
// The waits add up, so the groups light 0.1, 0.4 and 0.9 s after the defeat.
constexpr std::array<ExplosionGroup, 3> kExplosionGroups{{
    {0.1, {1, 4, 5, 8}},
    {0.3, {2, 6, 10, 0}},
    {0.5, {3, 7, 9, 0}},
}};

// Three plays every 0.35 s.
constexpr std::array<double, 3> kExplosionSoundGaps{0.1, 0.2, 0.05};

}  // namespace

BossFrame::BossFrame(int bossIndex, bool hasHalfHealthAttack)
    : maxHealth(LevelFinishTrueFalse.gameBossBaseHealth * static_cast<float>(LevelFinishTrueFalse.levelXStorage)),
      bossIndex_(bossIndex),
      hasHalfHealthAttack_(hasHalfHealthAttack) {}

bool BossFrame::SamePlace(engine::Vec3 a, engine::Vec3 b) {
  // Compares squared distances, 1e-10 being 0.00001 squared, which saves the root.
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void BossFrame::Start() {
  currentHealth = maxHealth;
  if (HealthBar* bar = HealthBar::instance.Get()) bar->SetMaxHealth(maxHealth);
  engine::Sprite* own = gameObject().GetComponent<engine::Sprite>();
  if (!own) own = gameObject().GetComponentInChildren<engine::Sprite>();
  sprite = engine::GameObject::HandleOf(own);
  blinkTint_ = engine::GameObject::HandleOf(gameObject().GetComponent<CalmTint>());
  FindPositionsForMovementAndAttackInTheScene();
  game::Events().Write(engine(), "boss_spawned", {{"index", bossIndex_}, {"health", maxHealth}});
  ThemeMusic::Play(ThemeMusic::kBossTheme);
  // The Game info page shows a boss met in play; a practice run changes nothing of the game.
  if (!game::PracticeRun() && bossIndex_ >= 0 && bossIndex_ < static_cast<int>(gameBossSeenInPlay.size()))
    gameBossSeenInPlay[static_cast<std::size_t>(bossIndex_)] = true;
  StartSequence(HealthReports());
  StartAttacks();
}

void BossFrame::FindPositionsForMovementAndAttackInTheScene() {
  FindOwnPositionsAndSpawns();
  auto find = [this](std::string_view name) { return engine::GameObject::HandleOf(engine().Find(name)); };
  gameBossLeftLocator = find(names::kGameBossLeftLocator);
  gameBossRightLocator = find(names::kGameBossRightLocator);
  gameBossTopLocator = find(names::kGameBossTopLocator);
  gameBossBottomLocator = find(names::kGameBossBottomLocator);
  bossMoveToBottom = true;
}

void BossFrame::Update() {
  BossMovementInTheScene();
  EveryFrame();
}

bool BossFrame::StepTowards(const engine::GameObject& target, float step) {
  const engine::Vec2 to = engine::MoveTowards(gameObject().Position().XY(), target.Position().XY(), step);
  gameObject().SetPosition({to.x, to.y, 0});
  // Depth counts too, and the boss is always put at depth 0, so a locator at any other depth would
  // never be reached.
  return SamePlace(gameObject().Position(), target.Position());
}

void BossFrame::BossMovementInTheScene() {
  if (LevelRun.pauseUnPauseGame) return;
  if (gameBossDestroyed) {
    moveSpeed = 0;
    SetActive(neonFlash, false);
  }
  BeforeLegs();
  if (startMovement) {
    for (const Leg& leg : kLegs) {
      if (!(this->*leg.flag)) continue;
      const engine::GameObject* locator = (this->*leg.locator).Get();
      if (!locator || !StepTowards(*locator, moveSpeed)) continue;
      this->*leg.flag = false;
      this->*leg.next = true;
    }
  }
  if (hasHalfHealthAttack_ && startNeonAttack && currentHealth < 0.5f * maxHealth) {
    if (!callJust1Time && !diving_) {
      diving_ = true;
      Phase("dive");
    }
    startMovement = false;
    const engine::GameObject* bottom = gameBossBottomLocator.Get();
    if (bottom && StepTowards(*bottom, 2 * moveSpeed) && !callJust1Time) {
      diving_ = false;
      ColourOn();
    }
  }
  AfterLegs();
  if (currentHealth < 0.25f * maxHealth) moveSpeed = kHurriedMoveSpeed;
}

void BossFrame::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  const int min = PlayerStats.playerBlueAttMin, max = PlayerStats.playerBlueAttMax;
  if (o.tag == tags::kProjectileBlue) {
    BossWhenHitBlinksRedAndWhite();
    Damage(engine().random.Range(min, max));
  } else if (o.tag == tags::kProjectileGreen) {
    BossWhenHitBlinksRedAndWhite();
    StartPoison();
  } else if (o.tag == tags::kProjectileRed) {
    BossWhenHitBlinksRedAndWhite();
    // A draw in the doubled range, not a doubled draw.
    Damage(engine().random.Range(2 * min, 2 * max));
  } else {
    // Anything but a player shot is left alone, without a blink and without being removed.
    return;
  }
  if (o.tag != tags::kProjectileGreen) engine().Destroy(o);
}

int BossFrame::DamageDraw() { return engine().random.Range(PlayerStats.playerBlueAttMin, PlayerStats.playerBlueAttMax); }

void BossFrame::Damage(int damage) {
  // Not held at zero: 5 health less a hit of 12 gives -7, and the bar and the logs receive that
  // value.
  currentHealth -= static_cast<float>(damage);
  CheckHealth();
  if (HealthBar* bar = HealthBar::instance.Get()) bar->SetHealth(currentHealth);
  // The score is its own draw, the same for red and blue.
  PlayerStats.playerBubbleCoinScore += static_cast<float>(DamageDraw());
  ReportHealthIfCrossed();
}

void BossFrame::BossWhenHitBlinksRedAndWhite() {
  // A hit during a blink does not restart it, so steady fire gives a regular flicker of 0.15 s red
  // and 0.15 s white.
  if (whenHitBlinkRedAndWhite) return;
  whenHitBlinkRedAndWhite = true;
  StartSequence(BlinkSequence());
}

engine::Sequence BossFrame::BlinkSequence() {
  ShowBlinkColour(kBlinkRed);
  co_await engine::Wait(kBlinkHalfSeconds);
  ShowBlinkColour({255, 255, 255, 255});
  co_await engine::Wait(kBlinkHalfSeconds);
  whenHitBlinkRedAndWhite = false;
}

// Through the body's calm tint when it has one, which softens the blink for reduced flashing.
void BossFrame::ShowBlinkColour(engine::Color c) {
  if (CalmTint* tint = blinkTint_.Get())
    tint->Show(c);
  else if (engine::Sprite* s = sprite.Get())
    s->color = c;
}

void BossFrame::StartPoison() {
  SetActive(poisonEnemyImage, true);
  // A new green hit restarts the poison instead of stacking it: both the period and the ticks
  // begin again from zero.
  StopSequence(poisonPeriod_);
  StopSequence(poisonTicks_);
  poisonPeriod_ = StartSequence(PoisonIsActiveTimer());
}

engine::Sequence BossFrame::PoisonIsActiveTimer() {
  doPoisonDamage = true;
  const double period = PlayerStats.poisonActiveDuration;
  // Set before the ticks start, because they compare against it.
  poisonEndsAt_ = engine().time.time + period;
  poisonTicks_ = StartSequence(PoisonIsActive());
  co_await engine::Wait(period);
  doPoisonDamage = false;
  SetActive(poisonEnemyImage, false);
  StopSequence(poisonTicks_);
}

engine::Sequence BossFrame::PoisonIsActive() {
  while (true) {
    co_await engine::Wait(PlayerStats.poisonDoDamageIntervals);
    // A tick due in the frame the period ends deals nothing, whichever of the two runs first.
    const bool periodOver = engine().time.time + kDueEpsilon >= poisonEndsAt_;
    if (!doPoisonDamage || periodOver) break;
    currentHealth -= static_cast<float>(DamageDraw());
    CheckHealth();
    ReportHealthIfCrossed();
  }
  SetActive(poisonEnemyImage, false);
}

void BossFrame::CheckHealth() {
  if (currentHealth > 0 || just1Time) return;
  LevelRun.bossDestoyedTurnOffCollider = true;
  gameBossDestroyed = true;
  just1Time = true;
  PlayerStats.dailyEnemyDestroyCountQuest01 += 1;
  PlayerStats.dailyDestroyGamebossQuest04 += 1;
  game::Events().Write(engine(), "boss_defeated", {{"index", bossIndex_}});
  StopSequence(neonRest_);
  StopAttacks();
  StartSequence(SmallExplosion());
  SetActive(fireBallParticles, true);
  StartSequence(FinalExplosion());
  StartSequence(DestroyBossAfter());
}

engine::Sequence BossFrame::SmallExplosion() {
  for (const ExplosionGroup& group : kExplosionGroups) {
    co_await engine::Wait(group.wait);
    // Numbers count from 1 and the array from 0, so explosion010 is index 9; a 0 only fills up the
    // group.
    for (int number : group.numbers)
      if (number > 0) SetActive(explosions[static_cast<std::size_t>(number - 1)], true);
  }
}

engine::Sequence BossFrame::FinalExplosion() {
  co_await engine::Wait(kFinalExplosionSeconds);
  // A boss without this template is simply removed with no big explosion.
  if (!finalExplosion.build) co_return;
  const engine::Vec3 p = gameObject().Position();
  engine().Spawn(finalExplosion, {p.x, p.y - kFinalExplosionBelow, 0});
}

engine::Sequence BossFrame::DestroyBossAfter() {
  if (PlayerStats.phoneSoundOnOff) StartSequence(SmallExplosionsPlayNonStop());
  co_await engine::Wait(kFinalExplosionSeconds);
  if (PlayerStats.phoneSoundOnOff) SoundManager::PlaySound("Pop");
  co_await engine::Wait(kRemovalSeconds - kFinalExplosionSeconds);
  game::Events().Write(engine(), "boss_removed", {{"index", bossIndex_}});
  // Back to the battle's theme, unless the level has already ended under the explosions.
  if (ThemeMusic::Playing() == ThemeMusic::kBossTheme) ThemeMusic::Play(ThemeMusic::kBattleTheme);
  engine().Destroy(gameObject());
}

engine::Sequence BossFrame::SmallExplosionsPlayNonStop() {
  while (true) {
    for (double gap : kExplosionSoundGaps) {
      SoundManager::PlaySound("GameBossSmallExplosions");
      co_await engine::Wait(gap);
    }
  }
}

// The id is kept so that the defeat can stop the rest.
void BossFrame::RestThenDiveAgain() { neonRest_ = StartSequence(NeonRest()); }

bool BossFrame::AnotherVolley(int& count, int last) {
  if (count < last) {
    count += 1;
    return true;
  }
  count = 0;
  RestThenDiveAgain();
  return false;
}

engine::Sequence BossFrame::NeonRest() {
  // Blocks the dive while callJust1Time is still set from the attack; both are turned back
  // together after the wait, and the next frame dives again.
  startNeonAttack = false;
  startMovement = true;
  Phase("neon_rest");
  co_await engine::Wait(kNeonRestSeconds);
  startNeonAttack = true;
  callJust1Time = false;
  startMovement = false;
}

void BossFrame::Phase(std::string_view phase) {
  game::Events().Write(engine(), "boss_phase", {{"phase", phase}});
}

void BossFrame::ReportHealth() {
  game::Events().Write(engine(), "boss_health", {{"value", currentHealth}, {"max", maxHealth}});
}

void BossFrame::ReportHealthIfCrossed() {
  // Both limits are strict: with 200 at most, 100 is still band 0, 99 is band 1 and 49 is band 2.
  // One hit from 120 to 40 skips band 1 and logs once.
  const int band = currentHealth < 0.25f * maxHealth ? 2 : currentHealth < 0.5f * maxHealth ? 1 : 0;
  if (band == healthBand_) return;
  healthBand_ = band;
  ReportHealth();
}

engine::Sequence BossFrame::HealthReports() {
  while (true) {
    // Waits first, so the first regular report comes a second after the start.
    co_await engine::Wait(kHealthReportSeconds);
    ReportHealth();
  }
}
