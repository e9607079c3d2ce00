/*
 * Keeps a scene object's local transform, active flag, place in the tree and components. World
 * position, rotation and scale are not stored but worked out from the parent chain at each read,
 * so moving a parent carries its children along. A change of the effective active state, by flag
 * or by new parent, is passed to the engine. Attached components are also sorted by type into
 * cached pointers and lists.
 */
#include "engine/game_object.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/ui/widgets.h"

namespace engine {

Engine& Component::engine() const { return gameObject_->engine(); }

GameObject::GameObject(Engine& engine, std::string n, std::uint64_t serial)
    : name(std::move(n)), engine_(engine), serial_(serial) {}

GameObject::~GameObject() {
  // Components go in reverse order so colliders leave the physics world before anything else.
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent both readings are false, so the flag changes without the engine being
  // told.
  const bool before = ActiveInHierarchy();
  activeSelf_ = active;
  const bool after = ActiveInHierarchy();
  if (before != after) OnHierarchyActiveChanged(after);
}

void GameObject::OnHierarchyActiveChanged(bool nowActive) {
  if (destroyed_) return;
  if (nowActive) {
    engine_.OnObjectActivated(*this);
  } else {
    engine_.OnObjectDeactivated(*this);
  }
}

namespace {
Vec2 Rotate(Vec2 v, float deg) {
  const float r = deg * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// The cosine is negative for y between 90 and 270 degrees, so 180 mirrors while 0 and 360 do not.
bool Mirrored(const Vec3& euler) { return std::cos(euler.y * kDegToRad) < 0; }
}  // namespace

void GameObject::SetLocalPosition(Vec3 p) { localPosition_ = p; }

Vec3 GameObject::Position() const {
  if (!parent_) return localPosition_;
  const Vec3 pp = parent_->Position();
  const Vec3 ps = parent_->LossyScale();
  const Vec3 pe = parent_->Euler();
  // Scale, mirror, rotate, then translate: local (1, 0) under a parent at (10, 0) with scale 2 and
  // z = 90 becomes (2, 0), then (0, 2), then world (10, 2).
  Vec2 local{localPosition_.x * ps.x, localPosition_.y * ps.y};
  if (Mirrored(pe)) local.x = -local.x;
  const Vec2 r = Rotate(local, pe.z);
  return {pp.x + r.x, pp.y + r.y, pp.z + localPosition_.z * ps.z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec3 pp = parent_->Position();
  const Vec3 ps = parent_->LossyScale();
  const Vec3 pe = parent_->Euler();
  // Undoes the steps of Position in reverse order; changing one without the other breaks the round
  // trip.
  Vec2 d = Rotate({world.x - pp.x, world.y - pp.y}, -pe.z);
  if (Mirrored(pe)) d.x = -d.x;
  // An axis the parent scales to zero has no inverse, so its local coordinate becomes 0 instead of
  // a division by zero.
  localPosition_ = {ps.x != 0 ? d.x / ps.x : 0, ps.y != 0 ? d.y / ps.y : 0,
                    ps.z != 0 ? (world.z - pp.z) / ps.z : 0};
}

void GameObject::SetLocalEuler(Vec3 e) { localEuler_ = e; }

Vec3 GameObject::Euler() const {
  if (!parent_) return localEuler_;
  // Angles add per axis without wrapping: 350 under 20 reads 370.
  return parent_->Euler() + localEuler_;
}

void GameObject::SetEuler(Vec3 world) {
  localEuler_ = parent_ ? world - parent_->Euler() : world;
}

void GameObject::SetLocalScale(Vec3 s) { localScale_ = s; }

Vec3 GameObject::LossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    s.x *= o->localScale_.x;
    s.y *= o->localScale_.y;
    s.z *= o->localScale_.z;
  }
  return s;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  // Must be read before the relinking, since it depends on the old parent. Only position can be
  // kept; local rotation and scale stay, so their world values follow the new parent.
  const Vec3 world = Position();
  const bool wasActive = ActiveInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) SetPosition(world);
  const bool isActive = ActiveInHierarchy();
  if (wasActive != isActive && constructed_) OnHierarchyActiveChanged(isActive);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* c : children_)
    if (c->name == childName) return c;
  // Runs after all direct children were compared, so a direct child wins over a deeper one of the
  // same name.
  for (GameObject* c : children_)
    if (GameObject* g = c->FindChild(childName)) return g;
  return nullptr;
}

GameObject& GameObject::AddChild(std::string childName) { return engine_.CreateObject(std::move(childName), this); }

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  // Most objects get a few components and a behaviour or two: one allocation for them, not one
  // per doubling.
  if (components_.empty()) components_.reserve(4);
  components_.push_back(std::move(c));
  if (auto* rb = dynamic_cast<Rigidbody*>(raw); rb && !rigidbody_) rigidbody_ = rb;
  if (dynamic_cast<Widget*>(raw)) hasWidgets_ = true;
  if (auto* col = dynamic_cast<Collider*>(raw)) {
    if (!firstCollider_) firstCollider_ = col;
    engine_.physics().AddCollider(*col);
  }
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    if (behaviours_.empty()) behaviours_.reserve(2);
    behaviours_.push_back(b);
    // Added to a finished, active object: it wakes at once, as a spawn would.
    if (constructed_ && ActiveInHierarchy()) {
      b->awakeCalled_ = true;
      b->Awake();
      // Awake may have destroyed, disabled or deactivated the object, so the state is checked
      // again before OnEnable.
      if (!destroyed_ && b->enabled && ActiveInHierarchy()) {
        b->enabledCalled_ = true;
        b->OnEnable();
      }
      engine_.QueueStart(b);
    }
  }
}

}  // namespace engine
