#include "engine/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {

Collider Collider::Circle(float radius, Vec2 offset) { return Collider(ColliderShape::Circle, {radius, radius}, offset); }

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (world_) world_->OnColliderEnabledChanged(*this);
}

class PhysicsWorld::LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return world_.MayTouch(*reinterpret_cast<const Collider*>(a->GetUserData().pointer),
                           *reinterpret_cast<const Collider*>(b->GetUserData().pointer));
  }

 private:
  const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<LayerFilter>(*this)), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // A sleeping pair gets no contact events, and SetTransform does not wake a body.
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(false);
  world_->SetContactFilter(filter_.get());
}

bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
  // Two colliders of one object never report each other.
  if (&a.gameObject() == &b.gameObject()) return false;
  if (!layerFilter_ || a.readsEvery_ || b.readsEvery_) return true;
  return (a.reads_ & b.layer_) != 0 || (b.reads_ & a.layer_) != 0;
}

void PhysicsWorld::SetLayerFilter(bool on) {
  if (layerFilter_ == on) return;
  layerFilter_ = on;
  for (Collider* c : colliders_)
    if (c->body_) c->body_->GetFixtureList()->Refilter();
}

std::size_t PhysicsWorld::ContactCount() const { return static_cast<std::size_t>(world_->GetContactCount()); }

std::uint64_t PhysicsWorld::LayerOf(std::string_view tag) {
  constexpr std::size_t kBits = 64;
  auto at = std::find(layerTags_.begin(), layerTags_.end(), tag);
  if (at == layerTags_.end()) at = layerTags_.insert(at, std::string(tag));
  return std::uint64_t{1} << std::min<std::size_t>(static_cast<std::size_t>(at - layerTags_.begin()), kBits - 1);
}

// Worked out again when the object's tag or its behaviours change, which the step checks.
void PhysicsWorld::RefreshLayers(Collider& c) {
  const GameObject& o = c.gameObject();
  c.filteredTag_ = o.tag;
  c.filteredBehaviours_ = o.Behaviours().size();
  c.layer_ = LayerOf(o.tag);
  scratchTags_.tags.clear();
  scratchTags_.every = false;
  for (const Behaviour* b : o.Behaviours()) b->ListTriggerTags(scratchTags_);
  c.readsEvery_ = scratchTags_.every;
  c.reads_ = 0;
  for (std::string_view tag : scratchTags_.tags) c.reads_ |= LayerOf(tag);
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = nullptr;
  }
}

namespace {
struct Pose {
  Vec2 pos;
  float angleDeg;
};

Pose WorldPose(const Collider& c) {
  const GameObject& o = c.gameObject();
  const Vec3 p = o.Position();
  const float rot = o.Euler().z;
  const Vec3 s = o.LossyScale();
  const float rad = rot * kDegToRad;
  const float ox = c.offset.x * s.x, oy = c.offset.y * s.y;
  const float cs = std::cos(rad), sn = std::sin(rad);
  return {{p.x + ox * cs - oy * sn, p.y + ox * sn + oy * cs}, rot + c.angle};
}
}  // namespace

void PhysicsWorld::AddCollider(Collider& c) {
  c.world_ = this;
  c.serial_ = nextSerial_++;
  colliders_.push_back(&c);
}

// Bodies are made at the first step, so the shape fields may be set after AddComponent.
void PhysicsWorld::EnsureBody(Collider& c) {
  if (c.body_) return;
  const Pose pose = WorldPose(c);
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position.Set(pose.pos.x, pose.pos.y);
  bd.angle = pose.angleDeg * kDegToRad;
  bd.gravityScale = 0;
  bd.fixedRotation = true;
  bd.allowSleep = false;
  bd.awake = true;
  bd.enabled = c.isEnabled() && c.gameObject().ActiveInHierarchy();
  c.body_ = world_->CreateBody(&bd);
  c.pushedPos_ = pose.pos;
  c.pushedAngle_ = pose.angleDeg;

  const Vec3 s = c.gameObject().LossyScale();
  const float sx = std::abs(s.x), sy = std::abs(s.y);
  b2FixtureDef fd;
  fd.isSensor = true;
  fd.density = 0;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  b2CircleShape circle;
  b2PolygonShape box;
  if (c.shape == ColliderShape::Circle) {
    circle.m_radius = std::max(0.001f, c.size.x * std::max(sx, sy));
    fd.shape = &circle;
  } else {
    box.SetAsBox(std::max(0.001f, c.size.x * 0.5f * sx), std::max(0.001f, c.size.y * 0.5f * sy));
    fd.shape = &box;
  }
  RefreshLayers(c);
  c.body_->CreateFixture(&fd);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (c.body_) world_->DestroyBody(c.body_);
  c.body_ = nullptr;
  c.world_ = nullptr;
  forget_.push_back(c.serial_);
  std::erase(colliders_, &c);
  // A collider gone mid-dispatch must not be called again in this step.
  for (auto& ct : contacts_)
    if (ct.a == &c || ct.b == &c) ct.a = ct.b = nullptr;
}

void PhysicsWorld::RefreshEnabled(Collider& c) {
  if (!c.body_) return;
  const bool want = c.isEnabled() && c.gameObject().ActiveInHierarchy();
  if (c.body_->IsEnabled() != want) {
    c.body_->SetEnabled(want);
    if (!want) forget_.push_back(c.serial_);
  }
}

void PhysicsWorld::OnColliderEnabledChanged(Collider& c) { RefreshEnabled(c); }

void PhysicsWorld::Push(Collider& c) {
  const Pose pose = WorldPose(c);
  if (!(pose.pos == c.pushedPos_) || pose.angleDeg != c.pushedAngle_ ||
      !(c.body_->GetPosition().x == pose.pos.x && c.body_->GetPosition().y == pose.pos.y)) {
    c.body_->SetTransform(b2Vec2(pose.pos.x, pose.pos.y), pose.angleDeg * kDegToRad);
    c.pushedPos_ = pose.pos;
    c.pushedAngle_ = pose.angleDeg;
  }
}

void PhysicsWorld::ForgetPairsOf(std::uint64_t serial) {
  std::erase_if(touching_, [serial](const Pair& p) { return p.a == serial || p.b == serial; });
}

namespace {
// Contacts go out in the order their objects, then their colliders, were made.
std::pair<std::uint64_t, std::uint64_t> OrderKey(const Collider& c) { return {c.gameObject().serial(), c.serial()}; }
}  // namespace

const std::vector<PhysicsWorld::Contact>& PhysicsWorld::Step(float dt) {
  contacts_.clear();
  for (std::uint64_t s : forget_) ForgetPairsOf(s);
  forget_.clear();

  // Positions set by code go in; velocities of moving objects too.
  for (Collider* c : colliders_) {
    EnsureBody(*c);
    if (!c->body_->IsEnabled()) continue;
    const GameObject& o = c->gameObject();
    if (c->filteredBehaviours_ != o.Behaviours().size() || c->filteredTag_ != o.tag) {
      RefreshLayers(*c);
      c->body_->GetFixtureList()->Refilter();
    }
    Push(*c);
    const Rigidbody* rb = c->gameObject().rigidbody();
    const b2Vec2 v = rb ? b2Vec2(rb->velocity.x, rb->velocity.y) : b2Vec2(0, 0);
    if (c->body_->GetLinearVelocity() != v) c->body_->SetLinearVelocity(v);
  }

  world_->Step(dt, 1, 1);

  // Integration comes back out: the first collider of a moving object carries it.
  for (Collider* c : colliders_) {
    if (!c->body_->IsEnabled()) continue;
    GameObject& o = c->gameObject();
    const Rigidbody* rb = o.rigidbody();
    if (!rb || (rb->velocity.x == 0 && rb->velocity.y == 0)) continue;
    if (o.firstCollider() != c) continue;
    const b2Vec2 bp = c->body_->GetPosition();
    const Vec2 moved{bp.x - c->pushedPos_.x, bp.y - c->pushedPos_.y};
    const Vec3 p = o.Position();
    o.SetPosition({p.x + moved.x, p.y + moved.y, p.z});
    c->pushedPos_ = {bp.x, bp.y};
  }

  // Collect touching pairs in creation order.
  contacts_.clear();
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching()) continue;
    auto* ca = reinterpret_cast<Collider*>(k->GetFixtureA()->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider*>(k->GetFixtureB()->GetUserData().pointer);
    if (!ca || !cb || &ca->gameObject() == &cb->gameObject()) continue;
    if (!ca->body_->IsEnabled() || !cb->body_->IsEnabled()) continue;
    if (OrderKey(*cb) < OrderKey(*ca)) std::swap(ca, cb);
    contacts_.push_back({ca, cb, false});
  }
  std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) {
    const auto xa = OrderKey(*x.a), ya = OrderKey(*y.a);
    return xa != ya ? xa < ya : OrderKey(*x.b) < OrderKey(*y.b);
  });
  touchingNow_.clear();
  for (auto& ct : contacts_) {
    Pair p{std::min(ct.a->serial_, ct.b->serial_), std::max(ct.a->serial_, ct.b->serial_)};
    ct.entered = !std::binary_search(touching_.begin(), touching_.end(), p);
    touchingNow_.push_back(p);
  }
  std::sort(touchingNow_.begin(), touchingNow_.end());
  std::swap(touching_, touchingNow_);
  return contacts_;
}

}  // namespace engine
