#pragma once
// A behaviour: game logic attached to an object, called by the frame loop.
//
// Callback order within one frame: Start (once, before the first Update or FixedUpdate),
// FixedUpdate and trigger callbacks per physics step, Update, due sequences, LateUpdate.
// Awake runs inside the spawn call, before Spawn returns. Inactive objects get no callbacks.

#include <vector>

#include "engine/component.h"
#include "engine/sequence.h"

namespace engine {

class Collider;
class SequenceScheduler;

class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Runs at once up to the first wait; ends when the object is destroyed.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  bool IsSequenceRunning(SequenceId id) const;

  bool awakeCalled() const { return awakeCalled_; }
  bool startCalled() const { return startCalled_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class SequenceScheduler;
  bool awakeCalled_ = false;
  bool startCalled_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;
  std::vector<SequenceId> sequenceIds_;
};

}  // namespace engine
