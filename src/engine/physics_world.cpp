#include "engine/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/game_object.h"

namespace engine {

// Where the step sees a collider: its shape, transform and velocity, and its leaf in the tree
// of its layer.
struct PhysicsBody {
  Collider* collider = nullptr;
  b2CircleShape circle;
  b2PolygonShape box;
  const b2Shape* shape = nullptr;
  b2Transform xf;
  b2Vec2 velocity{0, 0};
  b2AABB aabb;
  bool enabled = false;
  std::size_t tree = 0;
  int32 proxy = b2_nullNode;
  b2AABB treeBox;  // what the tree holds: the shape's box with room to move
  std::size_t order = 0;  // place in this step's walk over the colliders
};

Collider Collider::Circle(float radius, Vec2 offset) { return Collider(ColliderShape::Circle, {radius, radius}, offset); }

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (world_) world_->OnColliderEnabledChanged(*this);
}

PhysicsWorld::PhysicsWorld() { trees_.resize(kLayers); }

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = nullptr;
  }
}

void PhysicsWorld::SetLayerFilter(bool on) { layerFilter_ = on; }

std::size_t PhysicsWorld::LayerOf(std::string_view tag) {
  auto at = std::find(layerTags_.begin(), layerTags_.end(), tag);
  if (at == layerTags_.end()) at = layerTags_.insert(at, std::string(tag));
  return std::min<std::size_t>(static_cast<std::size_t>(at - layerTags_.begin()), kLayers - 1);
}

// Worked out again when the object's tag or its behaviours change, which the step checks.
void PhysicsWorld::RefreshLayers(Collider& c) {
  const GameObject& o = c.gameObject();
  c.filteredTag_ = o.tag;
  c.filteredBehaviours_ = o.Behaviours().size();
  c.layer_ = std::uint64_t{1} << LayerOf(o.tag);
  scratchTags_.tags.clear();
  scratchTags_.every = false;
  for (const Behaviour* b : o.Behaviours()) b->ListTriggerTags(scratchTags_);
  c.readsEvery_ = scratchTags_.every;
  c.reads_ = 0;
  for (std::string_view tag : scratchTags_.tags) c.reads_ |= std::uint64_t{1} << LayerOf(tag);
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

// The shapes' test counts a gap of 10 epsilon as touching; boxes a little apart may still meet.
bool Near(const b2AABB& a, const b2AABB& b) {
  constexpr float kSlack = 1e-3f;
  return a.lowerBound.x <= b.upperBound.x + kSlack && b.lowerBound.x <= a.upperBound.x + kSlack &&
         a.lowerBound.y <= b.upperBound.y + kSlack && b.lowerBound.y <= a.upperBound.y + kSlack;
}

// Contacts go out in the order their objects, then their colliders, were made.
std::pair<std::uint64_t, std::uint64_t> OrderKey(const Collider& c) { return {c.gameObject().serial(), c.serial()}; }
}  // namespace

void PhysicsWorld::AddCollider(Collider& c) {
  c.world_ = this;
  c.serial_ = nextSerial_++;
  colliders_.push_back(&c);
}

// Bodies are made at the first step, so the shape fields may be set after AddComponent.
void PhysicsWorld::EnsureBody(Collider& c) {
  if (c.body_) return;
  if (freeBodies_.empty()) {
    bodies_.push_back(std::make_unique<PhysicsBody>());
    freeBodies_.push_back(bodies_.back().get());
  }
  PhysicsBody& b = *freeBodies_.back();
  freeBodies_.pop_back();
  // A body from the pool keeps nothing of its last collider.
  b.collider = &c;
  b.velocity = b2Vec2(0, 0);
  b.proxy = b2_nullNode;
  b.tree = 0;
  c.body_ = &b;

  const Pose pose = WorldPose(c);
  b.xf.Set(b2Vec2(pose.pos.x, pose.pos.y), pose.angleDeg * kDegToRad);
  c.pushedPos_ = pose.pos;
  c.pushedAngle_ = pose.angleDeg;
  b.enabled = c.isEnabled() && c.gameObject().ActiveInHierarchy();

  const Vec3 s = c.gameObject().LossyScale();
  const float sx = std::abs(s.x), sy = std::abs(s.y);
  if (c.shape == ColliderShape::Circle) {
    b.circle.m_radius = std::max(0.001f, c.size.x * std::max(sx, sy));
    b.shape = &b.circle;
  } else {
    b.box.SetAsBox(std::max(0.001f, c.size.x * 0.5f * sx), std::max(0.001f, c.size.y * 0.5f * sy));
    b.shape = &b.box;
  }
  RefreshLayers(c);
}

void PhysicsWorld::LeaveTree(PhysicsBody& b) {
  if (b.proxy == b2_nullNode) return;
  trees_[b.tree]->DestroyProxy(b.proxy);
  b.proxy = b2_nullNode;
}

// The tree holds each shape's box with room round it, stretched the way the shape moves, so
// most steps leave the tree alone.
void PhysicsWorld::PlaceInTree(PhysicsBody& b) {
  b.shape->ComputeAABB(&b.aabb, b.xf, 0);
  const std::size_t tree = static_cast<std::size_t>(std::countr_zero(b.collider->layer_));
  if (b.proxy != b2_nullNode && b.tree != tree) LeaveTree(b);
  if (b.proxy != b2_nullNode && b.treeBox.Contains(b.aabb)) return;
  // Room in proportion to the shape: small shots in a crowd would otherwise meet many boxes.
  const b2Vec2 extent = b.aabb.upperBound - b.aabb.lowerBound;
  const float room = std::clamp(0.5f * std::max(extent.x, extent.y), 0.1f, 0.5f);
  constexpr float kStepsAhead = 8;
  const b2Vec2 ahead = (kStepsAhead * stepDt_) * b.velocity;
  b.treeBox.lowerBound = b.aabb.lowerBound - b2Vec2(room - std::min(ahead.x, 0.0f), room - std::min(ahead.y, 0.0f));
  b.treeBox.upperBound = b.aabb.upperBound + b2Vec2(room + std::max(ahead.x, 0.0f), room + std::max(ahead.y, 0.0f));
  if (!trees_[tree]) trees_[tree] = std::make_unique<b2DynamicTree>();
  b.tree = tree;
  if (b.proxy == b2_nullNode) {
    b.proxy = trees_[tree]->CreateProxy(b.treeBox, &b);
  } else {
    trees_[tree]->MoveProxy(b.proxy, b.treeBox, b2Vec2(0, 0));
  }
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (c.body_) {
    LeaveTree(*c.body_);
    c.body_->collider = nullptr;
    freeBodies_.push_back(c.body_);
  }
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
  if (c.body_->enabled == want) return;
  c.body_->enabled = want;
  if (!want) {
    LeaveTree(*c.body_);
    forget_.push_back(c.serial_);
  }
}

void PhysicsWorld::OnColliderEnabledChanged(Collider& c) { RefreshEnabled(c); }

void PhysicsWorld::Push(Collider& c) {
  const Pose pose = WorldPose(c);
  PhysicsBody& b = *c.body_;
  if (!(pose.pos == c.pushedPos_) || pose.angleDeg != c.pushedAngle_ ||
      !(b.xf.p.x == pose.pos.x && b.xf.p.y == pose.pos.y)) {
    b.xf.Set(b2Vec2(pose.pos.x, pose.pos.y), pose.angleDeg * kDegToRad);
    c.pushedPos_ = pose.pos;
    c.pushedAngle_ = pose.angleDeg;
  }
}

void PhysicsWorld::ForgetPairsOf(std::uint64_t serial) {
  std::erase_if(touching_, [serial](const Pair& p) { return p.a == serial || p.b == serial; });
}

// Searches the trees of the layers `c` reads. A pair both sides read is kept by whichever of
// the two comes first in the walk, so it is tested once.
void PhysicsWorld::FindContactsOf(Collider& c) {
  const bool every = !layerFilter_ || c.readsEvery_;
  if (!every && c.reads_ == 0) return;
  const PhysicsBody& self = *c.body_;
  struct Search {
    PhysicsWorld* world;
    const PhysicsBody* self;
    bool QueryCallback(int32 proxy) {
      const auto* other = static_cast<const PhysicsBody*>(world->trees_[tree]->GetUserData(proxy));
      Collider& oc = *other->collider;
      Collider& sc = *self->collider;
      if (&oc.gameObject() == &sc.gameObject() || !Near(self->aabb, other->aabb)) return true;
      const bool otherSearchesToo = !world->layerFilter_ || oc.readsEvery_ || (oc.reads_ & sc.layer_) != 0;
      if (otherSearchesToo && other->order < self->order) return true;
      ++world->pairsTested_;
      if (!b2TestOverlap(self->shape, 0, other->shape, 0, self->xf, other->xf)) return true;
      Collider* a = &sc;
      Collider* b = &oc;
      if (OrderKey(*b) < OrderKey(*a)) std::swap(a, b);
      world->contacts_.push_back({a, b, false});
      return true;
    }
    std::size_t tree = 0;
  } search{this, &self};
  std::uint64_t layers = every ? ~std::uint64_t{0} : c.reads_;
  while (layers != 0) {
    search.tree = static_cast<std::size_t>(std::countr_zero(layers));
    layers &= layers - 1;
    if (trees_[search.tree]) trees_[search.tree]->Query(&search, self.aabb);
  }
}

const std::vector<PhysicsWorld::Contact>& PhysicsWorld::Step(float dt) {
  contacts_.clear();
  pairsTested_ = 0;
  stepDt_ = dt;
  for (std::uint64_t s : forget_) ForgetPairsOf(s);
  forget_.clear();

  // Positions set by code go in, velocities of moving objects too, and the trees follow.
  std::size_t order = 0;
  for (Collider* c : colliders_) {
    EnsureBody(*c);
    PhysicsBody& b = *c->body_;
    if (!b.enabled) continue;
    const GameObject& o = c->gameObject();
    if (c->filteredBehaviours_ != o.Behaviours().size() || c->filteredTag_ != o.tag) RefreshLayers(*c);
    Push(*c);
    const Rigidbody* rb = o.rigidbody();
    b.velocity = rb ? b2Vec2(rb->velocity.x, rb->velocity.y) : b2Vec2(0, 0);
    b.order = order++;
    PlaceInTree(b);
  }

  // Overlaps where everything stands before the move.
  for (Collider* c : colliders_)
    if (c->body_->enabled) FindContactsOf(*c);

  // The move, as Box2D integrates a body without mass, gravity or damping.
  for (Collider* c : colliders_) {
    PhysicsBody& b = *c->body_;
    if (!b.enabled) continue;
    b2Vec2 v = b.velocity;
    const b2Vec2 translation = dt * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
    b.xf.p += dt * v;
  }

  // Integration comes back out: the first collider of a moving object carries it.
  for (Collider* c : colliders_) {
    if (!c->body_->enabled) continue;
    GameObject& o = c->gameObject();
    const Rigidbody* rb = o.rigidbody();
    if (!rb || (rb->velocity.x == 0 && rb->velocity.y == 0)) continue;
    if (o.firstCollider() != c) continue;
    const b2Vec2 bp = c->body_->xf.p;
    const Vec2 moved{bp.x - c->pushedPos_.x, bp.y - c->pushedPos_.y};
    const Vec3 p = o.Position();
    o.SetPosition({p.x + moved.x, p.y + moved.y, p.z});
    c->pushedPos_ = {bp.x, bp.y};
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
