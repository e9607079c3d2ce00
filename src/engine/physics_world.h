#pragma once
// 2D trigger physics on Box2D's collision parts. Every collider is a sensor moving at its
// rigidbody's velocity; the contacts of a step are its overlaps before the move, dispatched
// after the step in creation order. Game code sees colliders, rigidbodies and trigger
// callbacks, never Box2D.
//
// Each tag is a layer with a broad-phase tree of its own. Two objects get a contact only when a
// behaviour on one of them lists the other's tag (Behaviour::ListTriggerTags), and a collider
// searches only the trees of the tags it reads: a crowd of bubbles never looks at itself.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/component.h"
#include "engine/math.h"

class b2DynamicTree;

namespace engine {

class GameObject;
class PhysicsWorld;
struct PhysicsBody;

enum class ColliderShape { Circle, Box };

class Collider : public Component {
 public:
  static Collider Circle(float radius, Vec2 offset = {});
  Collider() = default;
  Collider(ColliderShape s, Vec2 sz, Vec2 off = {}, float angleDeg = 0)
      : shape(s), size(sz), offset(off), angle(angleDeg) {}
  ~Collider() override;

  ColliderShape shape = ColliderShape::Circle;
  Vec2 size{1, 1};  // circle: size.x is the radius; box: full width and height
  Vec2 offset;      // from the object's position
  float angle = 0;  // box: degrees on top of the object's rotation

  bool isEnabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Flips the enabled state.
  void Toggle() { SetEnabled(!enabled_); }
  std::uint64_t serial() const { return serial_; }

 private:
  friend class PhysicsWorld;
  bool enabled_ = true;
  std::uint64_t serial_ = 0;
  PhysicsBody* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  Vec2 pushedPos_;
  float pushedAngle_ = 0;
  // What the layer filter was last worked out from, and its result.
  std::string filteredTag_;
  std::size_t filteredBehaviours_ = 0;
  std::uint64_t layer_ = 0;
  std::uint64_t reads_ = 0;
  bool readsEvery_ = false;
};

// Makes the object move at a velocity it keeps between contacts.
class Rigidbody : public Component {
 public:
  Vec2 velocity;
  void SetVelocity(Vec2 v) { velocity = v; }
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  // Applies the object's active state to its colliders' bodies.
  void RefreshEnabled(Collider& c);

  // Pushes positions set by code, steps, copies integration back, and returns the contacts
  // to dispatch: new overlaps first flagged as entries; every overlap also stays.
  struct Contact {
    Collider* a;  // the older of the two
    Collider* b;
    bool entered;
  };
  const std::vector<Contact>& Step(float dt);

  std::size_t ColliderCount() const { return colliders_.size(); }
  // Pairs the last step tested shape against shape: what the layer filter saves shows here.
  std::size_t PairsTested() const { return pairsTested_; }
  // With the filter off every pair of overlapping colliders is a contact; the game must play
  // the same either way, which is what the tests check.
  void SetLayerFilter(bool on);
  bool layerFilter() const { return layerFilter_; }

 private:
  friend class Collider;
  void OnColliderEnabledChanged(Collider& c);
  void Push(Collider& c);
  void EnsureBody(Collider& c);
  void ForgetPairsOf(std::uint64_t serial);
  void RefreshLayers(Collider& c);
  std::size_t LayerOf(std::string_view tag);
  void PlaceInTree(PhysicsBody& b);
  void LeaveTree(PhysicsBody& b);
  void FindContactsOf(Collider& c);

  static constexpr std::size_t kLayers = 64;
  std::vector<std::unique_ptr<b2DynamicTree>> trees_;  // one per layer, made when first used
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::vector<PhysicsBody*> freeBodies_;
  bool layerFilter_ = true;
  float stepDt_ = 0;
  std::size_t pairsTested_ = 0;
  // One bit per tag seen, in the order first seen; tags past the 64th share the last bit,
  // which only lets more pairs through.
  std::vector<std::string> layerTags_;
  TriggerTags scratchTags_;
  std::vector<Collider*> colliders_;  // creation order
  struct Pair {
    std::uint64_t a, b;
    friend bool operator<(const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
    friend bool operator==(const Pair& x, const Pair& y) = default;
  };
  std::vector<Pair> touching_;  // sorted, from the previous step
  std::vector<std::uint64_t> forget_;
  std::vector<Contact> contacts_;
  std::vector<Pair> touchingNow_;  // kept between steps for its memory
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
