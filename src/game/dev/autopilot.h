#pragma once
// Autopilot: a built-in pilot for testing and balancing (--autoplay). It plays as a player
// would, from what is on screen: it holds a finger on the ship, drags it under the bubbles and
// away from anything harmful, and taps the second-life button when it is offered. Once the
// ship is at its spot it stays there for a few frames without searching again, while nothing
// comes near and its shots still hit. With --campaign it also goes on after a level ends,
// through the buttons a player would press.
//
// It uses the skills through their keys: the shield when something lethal is about to touch the
// ship and no dodge is left, red at the start of the first wave and green at the start of the
// second.
//
// It writes its touch through the engine's input hook at the start of every frame, after the
// backend's own input and before anything reads it; a headless run replays exactly.

#include <array>
#include <cstdint>
#include <string_view>
#include <map>
#include <vector>

#include "engine/behaviour.h"
#include "engine/input_state.h"
#include "engine/math.h"
#include "game/state/tags.h"

class Autopilot : public engine::Behaviour {
 public:
  static constexpr int kFinger = 0;
  // Where the finger rests relative to the ship (below it, so the ship stays in view).
  static constexpr engine::Vec2 kGrabOffset{0, -0.5f};

  void Awake() override;
  void OnDestroy() override;

  // What the pilot knows of one thing on screen.
  struct Sighting {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float radius = 0.5f;
    bool target = false;    // a bubble or boss worth shooting
    float margin = 0.1f;    // extra room wanted around it
    bool lethal = true;     // touching it ends the run
    float cost = 0;         // what touching it costs when it only hinders
    bool bursts = false;    // a small bubble that throws a fan when it pops
  };
  // The ship position the pilot steers toward, given what it sees and how fast the ship
  // follows the finger (units per second).
  static engine::Vec2 ChooseSpot(engine::Vec2 ship, const std::vector<Sighting>& seen, float shipSpeed = kFreeSpeed);
  static constexpr float kFreeSpeed = 120;
  // Whether the ship, dragged from `ship` toward `spot` at `shipSpeed`, meets something lethal
  // within `seconds`.
  static bool HitComing(engine::Vec2 ship, engine::Vec2 spot, const std::vector<Sighting>& seen, float shipSpeed,
                        float seconds = kShieldWarning);
  static constexpr float kShieldWarning = 0.25f;
  // Whether the spot chosen a frame before still stands: the ship is there, nothing harmful
  // comes near it, and its shots still go into a target. The full search can then wait, for
  // at most kReuseFrames frames in a row, so a better spot elsewhere is still found soon.
  static bool StillGood(engine::Vec2 ship, engine::Vec2 spot, const std::vector<Sighting>& seen);
  static constexpr int kReuseFrames = 4;

 private:
  // Where an object was over the last frames; its speed is read over several of them, since
  // a frame may hold no physics step.
  struct Track {
    static constexpr int kHistory = 6;
    engine::Vec2 positions[kHistory];
    int seen = 0;
    std::uint64_t frame = 0;
    engine::Vec2 Velocity(float frameTime) const;
  };
  void Drive();
  void EstimateSpeed(engine::Vec2 ship);
  const std::vector<Sighting>& Look();  // kept in seen_
  // The second-life button when offered; with --campaign also Next, Retry, the win screen's
  // Menu and, in the menu, the first open level button.
  engine::GameObject* ButtonToPress();
  engine::GameObject* CampaignButton() const;
  bool TapButton(engine::GameObject* button);
  void Publish();
  // Skills, apart from the steering.
  void UseSkills(engine::Vec2 ship, engine::Vec2 spot, const std::vector<Sighting>& seen);
  void PressSkillKey(engine::Key key, const char* button);
  void ReleaseSkillKey();  // a key is down for one frame only

  // A tag the pilot looks for and how it sees things that carry it.
  struct SeenTag {
    std::string_view tag;
    bool target = false;
    float margin = 0;
    float cost = 0;  // 0: lethal
  };
  static constexpr std::size_t kSeenTagCount = tags::kTagsThatDestroyPlayer.size() + 4;
  static const std::array<SeenTag, kSeenTagCount> kSeenTags;
  static int SeenKind(std::string_view tag);
  std::array<std::vector<engine::GameObject*>, kSeenTagCount> byTag_;  // kept to spare allocations
  std::vector<Sighting> seen_;

  engine::TouchTracker touches_;
  std::map<std::uint64_t, Track> tracks_;
  bool holding_ = false;
  engine::Vec2 lastShip_;
  engine::Vec2 lastSpot_;
  float shipSpeed_ = kFreeSpeed;
  bool chose_ = false;  // lastSpot_ came from the search, not from a tap
  int reused_ = 0;      // frames in a row lastSpot_ has been kept
  int tapStep_ = 0;
  int wavesSeen_ = 0;  // times the targets came back after the field was empty
  bool targetsSeen_ = false;
  int pressedKey_ = -1;  // released on the next frame
  static constexpr int kLookFrames = 60;
  int lookedFrames_ = 0;  // frames the campaign's next button has been in view
};
