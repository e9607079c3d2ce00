#include "game/tutorial/how_to_play_level_x.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

namespace {

using H = HowToPlayLevelX;

}  // namespace

// Read like the stage table of the tutorial: tap, before, closing, closing state, opening.
const std::array<HowToPlayLevelX::Stage, 8> HowToPlayLevelX::kStages{{
    {nullptr, {&H::tutorialStartTextOff}, {&H::TutorialStart}, {"TutorialStartClose"}, {&H::moneyScoreEx, &H::moneyScoreText}},
    {nullptr, {&H::moneyScoreEx}, {&H::BCScoreExplained}, {"BCScoreExplainedClose"}, {&H::timerEx, &H::timerText}},
    {nullptr, {&H::timerEx}, {&H::TimerExplained}, {"TimerExplainedClose"}, {&H::redPrButton, &H::redPrExText}},
    {nullptr, {&H::redPrExText}, {&H::RedSkillExplained}, {"RedSkillExplainedClose"}, {&H::greenPrButton, &H::greenPrExText}},
    {nullptr, {&H::greenPrExText}, {&H::GreenSkillExplained}, {"GreenSkillExplainedClose"}, {&H::shieldButton, &H::shieldExText}},
    {&H::FreezeShip, {&H::shieldExText}, {&H::ShieldExplained}, {"ShieldExplainedClose"}, {&H::player, &H::playerEx}},
    {&H::HideTapButton, {&H::playerEx}, {&H::PlayerExplained}, {"PlayerExplainedClose"}, {&H::firstWaveText}},
    {&H::StartFight,
     {&H::fWaveBEnemyEx, &H::fWavePlEx},
     {&H::FwaveBEnemyEx, &H::FWavePlEx},
     {"FWaveBEnemyExClose", "FWavePlExClose"},
     {}},
}};

void HowToPlayLevelX::Awake() { instace = engine::GameObject::HandleOf(this); }

// The hook comes first, so the ship is already frozen when tap 6 shows it. The arrays closing,
// controllers and closingStates are parallel: slot i of each describes the same explanation.
void HowToPlayLevelX::Run(const Stage& stage) {
  if (stage.before) (this->*stage.before)();
  for (std::size_t i = 0; i < stage.closing.size(); ++i) {
    // Rows with fewer than two entries leave null member pointers, which must be skipped before
    // they are applied to this.
    if (!stage.closing[i]) continue;
    // The object stays active while its closing state plays and is switched off one second later,
    // even if it has no animator.
    StartSequence(DisableAfterAnimation(this->*stage.closing[i]));
    if (engine::Animator* a = (this->*stage.controllers[i]).Get()) a->Play(stage.closingStates[i]);
  }
  for (Object H::*o : stage.opening)
    if (o) SetActive(this->*o, true);
}

void HowToPlayLevelX::Press01() { Run(kStages[0]); }
void HowToPlayLevelX::Press02() { Run(kStages[1]); }
void HowToPlayLevelX::Press03() { Run(kStages[2]); }
void HowToPlayLevelX::Press04() { Run(kStages[3]); }
void HowToPlayLevelX::Press05() { Run(kStages[4]); }
void HowToPlayLevelX::Press06() { Run(kStages[5]); }
// Besides its row, this tap starts the timed second stage and spawns one black and one red bubble.
// They are in the scene before tap 8 lets Update look for them.
void HowToPlayLevelX::Press07() {
  Run(kStages[6]);
  StartSequence(Press07SecondStage());
  InstantiateEnemyWave1(blackEnemy);
  InstantiateEnemyWave1(redEnemy);
}
void HowToPlayLevelX::Press08() { Run(kStages[7]); }

// The ship is shown at tap 6 but may neither move nor shoot before tap 8.
void HowToPlayLevelX::FreezeShip() {
  LevelRun.playerCanMove = false;
  LevelRun.htpPlayerCanShoot = false;
}

void HowToPlayLevelX::HideTapButton() { SetActive(blackBackgroundButton, false); }

void HowToPlayLevelX::StartFight() {
  finishTutorial = true;
  LevelRun.playerCanMove = true;
  LevelRun.htpPlayerCanShoot = true;
  SetActive(blackBackgroundButton, false);
}

engine::Sequence HowToPlayLevelX::DisableAfterAnimation(Object gameOb) {
  co_await engine::Wait(kCloseSeconds);
  SetActive(gameOb, false);
}

// The tap button is away for this second, so the eighth tap comes only after it.
engine::Sequence HowToPlayLevelX::Press07SecondStage() {
  co_await engine::Wait(kCloseSeconds);
  // The wave text has no closing row in the table, so it is hidden here without an animation.
  SetActive(firstWaveText, false);
  SetActive(blackBackgroundButton, true);
  SetActive(fWaveBEnemyEx, true);
  SetActive(fWavePlEx, true);
}

// Places the bubble at a random x from -2 to 2, at the marker's height and one unit further along
// z. With no marker the origin stands in, giving y 0 and z 1. A template without a build function
// spawns nothing.
void HowToPlayLevelX::InstantiateEnemyWave1(const engine::Template& enemyName) {
  if (!enemyName.build) return;
  const engine::GameObject* marker = hTPSpawnPosition.Get();
  const engine::Vec3 m = marker ? marker->Position() : engine::Vec3{};
  engine().Spawn(enemyName, {engine().random.Range(-kSpawnHalfWidth, kSpawnHalfWidth), m.y, m.z + 1});
}

void HowToPlayLevelX::Update() {
  if (!finishTutorial || engine().AnyWithTag(tags::kBlackEnemy) || engine().AnyWithTag(tags::kRedEnemy)) return;
  SetActive(youWinBg, true);
  // The panel is set active on every frame after the wave is gone, but the log entry is written
  // once.
  if (finishedLogged_) return;
  finishedLogged_ = true;
  game::Events().Write(engine(), "tutorial", {{"stage", "finished"}});
}
