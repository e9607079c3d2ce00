#include "game/player/pl_destroy.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/daily/ads_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/theme_music.h"
#include "game/state/dev_options.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"

void PlDestroy::Start() { playerColliderOff = gameObject().GetComponent<engine::Collider>(); }

void PlDestroy::OnTriggerEnter(engine::Collider& other) { CheckIfPlayerHaveColidedWithSomeone(other, true); }
void PlDestroy::OnTriggerStay(engine::Collider& other) { CheckIfPlayerHaveColidedWithSomeone(other); }

// playerDead is already set while the second life is on offer, so further contacts cannot start
// another death then. A lethal tag still goes on to EffectContact.
void PlDestroy::CheckIfPlayerHaveColidedWithSomeone(engine::Collider& other, bool entered) {
  if (PlayerStats.shieldDeploy || LevelFinishTrueFalse.playerFinishLevel || PlayerStats.playerDead) return;
  const std::string_view tag = other.gameObject().tag;
  if (std::find(tagsThatDestroyPlayer.begin(), tagsThatDestroyPlayer.end(), tag) != tagsThatDestroyPlayer.end())
    LethalContact(tag);
  EffectContact(tag, entered);
}

void PlDestroy::LethalContact(std::string_view tag) {
  if (game::devOptions.invulnerable) return;
  if (stayAlive1Time == 0 && engine().services.advertising->IsReady(std::string(AdsManager::myPlacementId))) {
    stayAlive1Time += 1;
    destroyedBy_ = tag;
    SetActive(stayAliveText, true);
    SetActive(youLoseScene, false);
    StartSequence(WaitAndExecute());
    playerCanMove = false;
    LevelRun.playerCanShoot = false;
    PlayerStats.playerDead = true;
    PlayerStats.playerDeadCheckStar = true;
    engine().time.timeScale = 0;
    game::Events().Write(engine(), "offer_shown", {{"by", tag}});
    return;
  }
  if (!destroyPlayer) destroyedBy_ = tag;
  destroyPlayer = true;
}

void PlDestroy::EffectContact(std::string_view tag, bool entered) {
  std::string_view kind;
  if (tag == tags::kGlueSplash) {
    Restart(glueTimer_, GlueTimer());
    glueDetected = true;
    kind = "glue";
  } else if (tag == tags::kLightning) {
    playerCanMove = false;
    Restart(lightningTimer_, LightningTimer());
    kind = "lightning";
  } else if (tag == tags::kCancelShockWave) {
    PlayerStats.prGreenShoot = false;
    PlayerStats.prRedShoot = false;
    kind = "cancel";
  } else if (tag == tags::kPinkProjectile) {
    LevelRun.playerCanShoot = false;
    Restart(pinkTimer_, PinkTimer());
    kind = "pink";
  }
  if (entered && !kind.empty()) game::Events().Write(engine(), "effect", {{"kind", kind}});
}

// The old timer must stop first. With glue at seconds 0 and 3, the first timer would otherwise
// free the ship at 4 instead of 7.
void PlDestroy::Restart(engine::SequenceId& timer, engine::Sequence sequence) {
  if (timer != 0) StopSequence(timer);
  timer = StartSequence(std::move(sequence));
}

engine::Sequence PlDestroy::GlueTimer() {
  co_await engine::Wait(kGlueSeconds);
  glueDetected = false;
}

engine::Sequence PlDestroy::LightningTimer() {
  co_await engine::Wait(kLightningSeconds);
  // A ship destroyed during the wait must not get its controls back.
  if (!destroyPlayer) playerCanMove = true;
}

engine::Sequence PlDestroy::PinkTimer() {
  co_await engine::Wait(kPinkSeconds);
  if (!destroyPlayer) LevelRun.playerCanShoot = true;
}

engine::Sequence PlDestroy::WaitAndExecute() {
  co_await engine::WaitRealtime(kOfferSeconds);
  if (LevelRun.stopDeathCountdown) co_return;
  engine().time.timeScale = 1;
  SetActive(stayAliveText, false);
  destroyPlayer = true;
}

void PlDestroy::Update() {
  if (bossDestoyedTurnOffCollider && !plCollJust1Time) {
    // Toggle flips the collider, so a second call would undo the first.
    plCollJust1Time = true;
    if (playerColliderOff) playerColliderOff->Toggle();
  }
  if (destroyPlayer && just1Time == 0) {
    just1Time = 1;
    DestroyShip();
  }
}

void PlDestroy::DestroyShip() {
  if (PlayerStats.phoneSoundOnOff) {
    if (engine::AudioSource* source = SoundManager::audioSrc.Get()) source->clip = SoundManager::GameOverSound;
    SoundManager::PlaySound("PlayerPop");
    SoundManager::PlaySound("GameOverSound");
  }
  if (PlayerStats.phoneVibrateOnOff) engine().services.Vibrate();
  ThemeMusic::Play({});  // the lost tune plays alone
  playerCanMove = false;
  LevelRun.playerCanShoot = false;
  SetActive(playerExplosion, true);
  SetActive(playerBubble, false);
  SetActive(playerEngine, false);
  for (const auto& model : playerTypes) SetActive(model, false);
  SetActive(youLoseScene, true);
  PlayerStats.prRedShoot = false;
  PlayerStats.prGreenShoot = false;
  PlayerStats.shieldDeploy = false;
  game::Events().Write(engine(), "player_destroyed", {{"by", destroyedBy_}});
  game::Events().Write(engine(), "level_lost", {{"slot", LevelFinishTrueFalse.levelNumber}});
}
