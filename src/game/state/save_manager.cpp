#include "game/state/save_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sequence.h"
#include "game/state/dev_options.h"

void SaveManager::Awake() {
  if (SaveManager* other = instance.Get(); other && other != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance = engine::GameObject::HandleOf(this);
  gameObject().dontDestroyOnLoad = true;
  if (activeSave.saveName.empty()) activeSave.saveName = saveName;
  // The flag is static, so a later manager in the same run does not read the file again.
  if (!loadOnTurnOn) {
    Load();
    loadOnTurnOn = true;
  }
}

void SaveManager::Start() {
  // A manager that lost to an earlier one is already on its way out and must not take the request.
  if (!IsTheManager()) return;
  InputDataOnStart();
  StartPendingWrite();
}

void SaveManager::Update() {
  if (!IsTheManager()) return;
  StartPendingWrite();
  UpdateDataSaveData();
  if (engine().input.GetKeyDown(engine::Key::FocusLost)) FlushPending("focus_lost");
}

void SaveManager::StartPendingWrite() {
  if (!saveAfterAction) return;
  // Cleared before the wait, so a request made during the half second starts a write of its own.
  saveAfterAction = false;
  StartSequence(SaveAfterHalfSec());
}

SaveFileStore SaveManager::Store() const { return SaveFileStore(engine().services.dataDirectory, saveName, log); }

void SaveManager::Load() {
  auto result = Store().Read();
  loadStatus = result.status;
  if (result.status != SaveFileStore::ReadStatus::Loaded && result.status != SaveFileStore::ReadStatus::Restored) return;
  activeSave = std::move(result.data);
  hasLoaded = true;
}

void SaveManager::Save() {
  if (game::PracticeRun()) return;
  std::string error;
  if (!Store().Write(activeSave, &error)) engine().services.WriteFailed("save", error);
}

void SaveManager::DeleteSaveData() { Store().Delete(); }

void SaveManager::InputDataOnStart() {
  if (hasLoaded)
    CopySaveToStatics(activeSave);
  else
    CopyStaticsToSave(activeSave);
}

void SaveManager::UpdateDataSaveData() { CopyStaticsToSave(activeSave); }

engine::Sequence SaveManager::SaveAfterHalfSec() {
  ++waitingWrites_;
  co_await engine::Wait(0.5);
  --waitingWrites_;
  Save();
}

bool SaveManager::FlushPending(std::string_view reason) {
  if (!IsTheManager() || game::PracticeRun() || (!saveAfterAction && waitingWrites_ == 0)) return false;
  // The waiting writes still run: they write the state of their own moment, as before.
  UpdateDataSaveData();
  Save();
  game::Events().Write(engine(), "save_flushed", {{"reason", reason}});
  return true;
}
