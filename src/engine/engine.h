#pragma once
// The engine: owns the objects, the frame loop, timed sequences, physics and input.
//
// One frame, in this order: input (button presses), Start for new objects, as many
// physics steps as scaled time owes (FixedUpdate, physics step, trigger enter then stay),
// Update, due sequences, LateUpdate, destroys, a requested scene load, drawing.
// Within each phase behaviours run in the order their objects were created.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "engine/random.h"
#include "engine/scene_registry.h"
#include "engine/sequence_scheduler.h"
#include "engine/services.h"
#include "engine/time_state.h"

namespace engine {

class UiSystem;
class FrameStats;

class Engine {
 public:
  explicit Engine(std::uint64_t seed = 0);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  TimeState time;
  InputState input;
  Random random;
  Camera camera;
  Services services;  // audio, clock, network, vibration, adverts, game services; null objects by default

  PhysicsWorld& physics() { return *physics_; }
  SequenceScheduler& sequences() { return sequences_; }
  SceneRegistry& scenes() { return scenes_; }
  UiSystem& ui() { return *ui_; }
  const UiSystem& ui() const { return *ui_; }

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds the template, places it, runs Awake, and returns it before its first frame.
  GameObject& Spawn(const Template& t, Vec3 position, Vec3 euler = {}, GameObject* parent = nullptr);
  // Destroys at the end of the frame (of the next frame when called between frames), or after
  // `delaySeconds` of scaled time. Children go too.
  void Destroy(GameObject& obj, double delaySeconds = 0);
  // The oldest active object with that name.
  GameObject* Find(std::string_view name) const;
  // Whether any active object carries the tag; one whose destroy is pending counts until its frame ends.
  bool AnyWithTag(std::string_view tag) const;
  // The first active object carrying any tag of the list, in one walk over the objects (a
  // wave's end is checked every frame), or null.
  GameObject* FirstWithTagIn(std::span<const std::string_view> tags) const;
  // Whether `o` is one FirstWithTagIn would find.
  static bool HasTagIn(const GameObject& o, std::span<const std::string_view> tags);
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  std::vector<GameObject*> Objects() const;
  std::size_t ObjectCount() const { return objects_.size(); }
  // Objects made since the engine started; a change from one frame to the next means a spawn.
  std::uint64_t ObjectsCreated() const { return nextSerial_ - 1; }
  template <class T>
  T* FindComponent() const {
    for (const auto& o : objects_)
      if (!o->destroyed_ && o->ActiveInHierarchy())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }

  // Scenes. A load requested during a frame takes effect after that frame.
  void LoadScene(const std::string& path);
  // A background load: the scene replaces the current one after `asyncLoadSeconds` of real time.
  void LoadSceneAsync(const std::string& path);
  const std::string& ActiveScene() const { return activeScene_; }
  bool SceneLoadPending() const { return !pendingScene_.empty() || !asyncScene_.empty(); }
  // How long a background load takes. 0 (headless) loads after the frame; a window backend sets
  // a moment so that the loading screen is seen.
  double asyncLoadSeconds = 0;

  // Runs one whole frame of `unscaledDt` real seconds.
  void Frame(double unscaledDt);
  // The exact real seconds of the frame being run (or last run).
  double FrameSeconds() const { return frameSeconds_; }
  bool InFrame() const { return inFrame_; }

  // While a platform screen (an advert) covers the game, the game is suspended from the next frame
  // on: a frame then only ticks the services, takes presses on the widgets (scripted ones too) and
  // draws. No game time passes, no physics step, behaviour or sequence runs and `onInput` is not
  // called, so the game goes on exactly where it stood when it is resumed. A finger that touched
  // the screen meanwhile stays hidden from the game until it lifts.
  void SetSuspended(bool on) { suspended_ = on; }
  bool Suspended() const { return suspended_; }
  // Whether the frame being run (or last run) ran suspended.
  bool FrameSuspended() const { return frameSuspended_; }

  // Drawing hook: called at the end of every frame (the backend draws here).
  std::function<void(Engine&)> onDraw;
  // Input hook: called at the start of every frame, after the backend has written `input` and
  // before anything reads it, so a scripted player (a test, a built-in pilot) has the last word.
  std::function<void(Engine&)> onInput;
  // Presses scripted from the command line: called right after `onInput`, adding its touches to
  // whatever the backend or a pilot wrote.
  std::function<void(Engine&)> onScriptedInput;
  // When set, every frame's update and draw times go here (--stats).
  FrameStats* stats = nullptr;
  // Recorder hook: called after onInput and onScriptedInput, so it sees exactly the input the frame reads
  // (and a replay can put the recorded input there instead).
  std::function<void(Engine&)> onInputFinal;
  // Called when a scene is about to be built, after the old scene's objects are gone.
  std::function<void(Engine&, const std::string& path)> onSceneBuild;

  // Everything about the clocks that the next frames depend on, so a recorded run can start
  // again from the same moment.
  struct ClockState {
    TimeState time;
    double physicsAccumulator = 0;
  };
  ClockState GetClock() const { return {time, physicsAccumulator_}; }
  void SetClock(const ClockState& c) {
    time = c.time;
    physicsAccumulator_ = c.physicsAccumulator;
  }

  // Asked by the game to quit (the backend's loop reads it).
  bool quitRequested = false;

 private:
  friend class GameObject;
  friend class Behaviour;
  void RunPendingStarts();
  void RunPhysicsStep();
  void UpdateFrame(double unscaledDt);
  void SuspendedFrame(double unscaledDt);
  void HideFingersOfTheSuspension();
  void ProcessDestroys();
  void DestroyNow(GameObject& obj);
  void ApplySceneLoad();
  void AwakeTree(GameObject& obj);
  void FinishConstruction();
  void QueueStart(Behaviour* b);
  void OnObjectActivated(GameObject& obj);
  void OnObjectDeactivated(GameObject& obj);
  template <class F>
  void ForEachBehaviour(F&& f);

  std::vector<std::shared_ptr<GameObject>> objects_;  // creation order
  std::vector<Behaviour*> pendingStarts_;
  struct DelayedDestroy {
    double due;
    std::uint64_t order;
    Handle<GameObject> obj;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t nextDestroyOrder_ = 1;
  int constructionDepth_ = 0;
  std::vector<GameObject*> awaitingAwake_;
  // Emptied buffers kept for the next frame, so building and destroying reuse their storage.
  // Each is taken while in use, so a nested call simply starts an empty one.
  std::vector<GameObject*> spareBuilt_, spareTree_;
  std::vector<Handle<GameObject>> spareQueue_;
  std::vector<std::shared_ptr<GameObject>> spareGraveyard_;
  std::vector<DelayedDestroy> spareDue_;
  SequenceScheduler sequences_;
  SceneRegistry scenes_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<UiSystem> ui_;
  std::string activeScene_;
  std::string pendingScene_;
  std::string asyncScene_;
  double asyncDue_ = 0;  // unscaled time
  double physicsAccumulator_ = 0;
  double frameSeconds_ = 0;
  bool inFrame_ = false;
  bool suspended_ = false;
  bool frameSuspended_ = false;
  std::vector<int> screenFingers_;  // fingers that touched the screen while suspended, until they lift
};

}  // namespace engine
