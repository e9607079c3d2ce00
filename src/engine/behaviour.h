#pragma once
// A behaviour: game logic attached to an object, called by the frame loop.
//
// Callback order within one frame: Start (once, before the first Update or FixedUpdate),
// FixedUpdate and trigger callbacks per physics step, Update, due sequences, LateUpdate.
// Awake runs inside the spawn call, before Spawn returns. Inactive objects get no callbacks.

#include <iterator>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/sequence.h"

namespace engine {

class Collider;
class SequenceScheduler;

// The tags of other objects a behaviour's trigger callbacks react to. The physics makes no
// contact between two objects when neither object's behaviours name the other's tag.
struct TriggerTags {
  std::vector<std::string_view> tags;
  bool every = false;  // reacts to whatever it touches
  void Add(std::string_view tag) { tags.push_back(tag); }
  template <class List>
  void AddAll(const List& list) {
    tags.insert(tags.end(), std::begin(list), std::end(list));
  }
};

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
  // Every behaviour with trigger callbacks lists what they read; the list is taken again
  // when the object's tag or its set of behaviours changes.
  virtual void ListTriggerTags(TriggerTags& /*out*/) const {}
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
