#pragma once
// Small pieces shared by the engine tests: a behaviour that records its callbacks.

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace enginetest {

inline constexpr double kFrame = 1.0 / 60.0;

// Records "<name>:<callback>" into a shared log.
class Recorder : public engine::Behaviour {
 public:
  Recorder(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnTriggerEnter(engine::Collider& other) override { Note("Enter(" + other.gameObject().name + ")"); }
  void OnTriggerStay(engine::Collider& other) override { Note("Stay(" + other.gameObject().name + ")"); }
  void ListTriggerTags(engine::TriggerTags& out) const override { out.every = true; }
  void OnDestroy() override { Note("OnDestroy"); }

  std::function<void(Recorder&)> onUpdate;
  void Note(const std::string& what) { log_->push_back(label_ + ":" + what); }

 private:
  std::vector<std::string>* log_;
  std::string label_;
};

// An object with a circle trigger and a rigidbody at `pos`.
inline engine::GameObject& MakeBody(engine::Engine& e, const std::string& name, engine::Vec2 pos, float radius = 0.5f) {
  engine::GameObject& o = e.CreateObject(name);
  o.SetPosition(pos);
  o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{radius, radius});
  o.AddComponent<engine::Rigidbody>();
  return o;
}

inline void RunFrames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Frame(kFrame);
}

}  // namespace enginetest
