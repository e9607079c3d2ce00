#pragma once
// LevelRun: the static flags of single classes that a battle shares between its objects. Each
// class keeps its static name as a reference into this record (`PauseButton::pauseUnPauseGame`);
// other code reads `LevelRun.pauseUnPauseGame`. Every field is a row of LevelRunElements(), which
// says whether the level button clears it and carries it in a replay.

struct LevelRunRecord {
  bool pauseUnPauseGame = false;  // PauseButton
  // PlDestroy: the ship's shared state.
  bool glueDetected = false;
  bool destroyPlayer = false;
  bool playerCanMove = true;
  bool bossDestoyedTurnOffCollider = false;
  bool playerCanShoot = true;      // PlayerShoot
  bool htpPlayerCanShoot = true;   // HTPPlShoot::playerCanShoot, the how-to-play weapon's own
  bool stopDeathCountdown = false;  // WatchAd
  // EnemyMove: fast mode for every bubble, switched on by the level timer past 100 s.
  bool moveDoubleSpeed = false;
  int gameTimer = 0;  // YouWinBg
  // YouWinStarReward: the level time stored when the win screen opened; the time star of the next
  // first win reads it.
  int timeStore = 0;
  // LevelX: passed levels already added to the difficulty bases in this run of the program.
  int levelToBeat = 0;
  // BubbleSc: number of the next black hole's name (BlackBubbleSc01); runs on until the process ends.
  int blackHoleNumber = 0;
  // TapScreenNext: kept across scene loads; only leaving through the skip button sets it back.
  int timesTapedSc = 0;

  bool operator==(const LevelRunRecord&) const = default;
};

inline LevelRunRecord LevelRun;
