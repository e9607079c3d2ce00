#pragma once
// The real main menu on a fresh data folder: find its widgets by object name, open its pages,
// tap, read the alert banner, the sounds played, the events and the save file.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio.h"
#include "game/state/dev_options.h"
#include "game/feedback/game_alert_text.h"
#include "game/level/level_test_support.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/preferences_file.h"

namespace menutest {

class MenuSceneTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    char dir[] = "/tmp/bs-menu-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dataDir = dir;
    engine.services.dataDirectory = dataDir;
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    game::Events().keepLines = true;
    game::Events().lines.clear();
    game::RegisterScenes(engine);
    engine.LoadScene("Scenes/Main");
    // Past the menu's first save request, so a test sees only the writes its presses cause.
    Seconds(0.6);
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    std::filesystem::remove_all(dataDir);
    LevelTest::TearDown();
  }

  engine::GameObject& Named(const std::string& name) {
    engine::GameObject* found = nullptr;
    for (engine::GameObject* o : engine.Objects())
      if (o->name == name) {
        found = o;
        break;
      }
    if (!found) ADD_FAILURE() << "no object " << name;
    return found ? *found : engine.CreateObject("missing " + name);
  }
  template <class W>
  W& Widget(const std::string& name) {
    W* w = Named(name).GetComponent<W>();
    if (!w) ADD_FAILURE() << name << " has no such widget";
    return w ? *w : Named(name).AddComponent<W>();
  }
  std::string Text(const std::string& name) { return Widget<engine::Label>(name).text; }
  bool Active(const std::string& name) { return Named(name).ActiveInHierarchy(); }
  // A tap on the named button, as a finger makes it.
  void Press(const std::string& name) { Tap(Widget<engine::Button>(name)); }
  void Open(const std::string& pageButton) {
    Press(pageButton);
    Frames(12);  // the page's opening animation
  }
  std::string Alert() {
    return GameAlertText::instance ? GameAlertText::instance->alertText->text : std::string();
  }
  bool Played(const std::string& clip) const {
    for (const auto& p : audio->plays)
      if (p.clip == clip) return true;
    return false;
  }
  std::string SaveFile() const {
    std::ifstream in(dataDir + "/BubbleSiegeSave.save");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Saved(const std::string& element) const {
    const std::string file = SaveFile();
    const std::string open = "<" + element + ">";
    const auto at = file.find(open);
    if (at == std::string::npos) return "";
    const auto from = at + open.size();
    return file.substr(from, file.find('<', from) - from);
  }
  // Starts the menu again, as a new run does, from what the save file and the preferences file hold.
  void Restart() {
    ResetProcessStatics();
    Preferences = preferences_file::Read(dataDir);
    SaveManager::log = leveltest::SilentSaveLog();
    engine.LoadScene("Scenes/Main");
    Frames(2);
  }

  std::string dataDir;
  engine::RecordingAudioDevice* audio = nullptr;
};

}  // namespace menutest
