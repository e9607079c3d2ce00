#pragma once
// The one save manager of a run: loads the save file once, mirrors it with the statics every
// frame, and writes it 0.5 s (scaled) after anything sets `saveAfterAction`.

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"
#include "game/state/save_data.h"
#include "game/state/save_file_store.h"

class SaveManager : public engine::Behaviour {
 public:
  // The save file is "<data folder>/BubbleSiegeSave.save"; the folder is the engine's
  // `services.dataDirectory`, which the app sets at start-up.
  static constexpr std::string_view kSaveName = "BubbleSiegeSave";

  static inline engine::Handle<SaveManager> instance;
  static inline bool loadOnTurnOn = false;
  static inline bool saveAfterAction = true;
  static inline std::string saveName{kSaveName};
  static inline SaveLog log = SaveLog::Console();

  SaveData activeSave;
  bool hasLoaded = false;
  // How the run's one load went: Restored and Unreadable are told to the player.
  SaveFileStore::ReadStatus loadStatus = SaveFileStore::ReadStatus::NoFile;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Load();
  void Save();
  void DeleteSaveData();
  void InputDataOnStart();
  void UpdateDataSaveData();
  engine::Sequence SaveAfterHalfSec();

  // Writes at once what a delayed write would, when one is asked for or waiting: the game quits
  // or goes to the background, where it may be ended without warning. `reason` goes to the
  // event log. False when nothing was pending.
  bool FlushPending(std::string_view reason);

 private:
  bool IsTheManager() const { return instance.Get() == this; }
  void StartPendingWrite();
  SaveFileStore Store() const;
  int waitingWrites_ = 0;
};

inline const StaticsReset kSaveManagerReset{[] {
  SaveManager::instance.Reset();
  SaveManager::loadOnTurnOn = false;
  SaveManager::saveAfterAction = true;
  SaveManager::saveName = SaveManager::kSaveName;
  SaveManager::log = SaveLog::Console();
}};
