#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/behaviour.h"
#include "engine/frame_stats.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// Limits the catch-up after a slow frame. With a step of 0.02 s, a frame of 0.5 s owes 25 steps; 8
// run and UpdateFrame keeps at most one more step of the debt, so 0.32 s of physics time is
// dropped.
constexpr int kMaxPhysicsStepsPerFrame = 8;
// Sums of frame times can land a hair under a full step; without this margin that step would slip
// to the next frame.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine::Engine(std::uint64_t seed)
    : random(seed), sequences_(time), physics_(std::make_unique<PhysicsWorld>()), ui_(std::make_unique<UiSystem>()) {}

Engine::~Engine() {
  // Behaviours' sequences reference their owners: end them before the objects go.
  for (auto& o : objects_)
    for (Behaviour* b : o->behaviours_) sequences_.StopAll(b);
  for (auto& o : objects_) o->destroyed_ = true;
  // Moved to a local, so that a search made while the objects are being freed walks an empty list
  // instead of half-freed entries.
  std::vector<std::shared_ptr<GameObject>> objects = std::move(objects_);
  objects.clear();
}

// ---- Behaviour helpers that need the engine ----

SequenceId Behaviour::StartSequence(Sequence sequence) { return engine().sequences_.Start(this, std::move(sequence)); }
void Behaviour::StopSequence(SequenceId id) { engine().sequences_.Stop(id); }
void Behaviour::StopAllSequences() { engine().sequences_.StopAll(this); }
bool Behaviour::IsSequenceRunning(SequenceId id) const { return engine().sequences_.IsRunning(id); }

// ---- Objects ----

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name), nextSerial_++);
  GameObject& ref = *obj;
  objects_.push_back(std::move(obj));
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
  }
  // During a build the object only joins the batch that FinishConstruction wakes. Outside one it
  // counts as constructed at once, so activating or deactivating it takes effect immediately.
  if (constructionDepth_ > 0) {
    awaitingAwake_.push_back(&ref);
  } else {
    ref.constructed_ = true;
  }
  return ref;
}

GameObject& Engine::Spawn(const Template& t, Vec3 position, Vec3 euler, GameObject* parent) {
  // A template that spawns another raises the depth from 1 to 2, and only the return to 0 wakes
  // the batch, so no Awake runs while an outer object is still half built.
  ++constructionDepth_;
  GameObject& obj = CreateObject(t.name, parent);
  if (t.build) t.build(obj);
  // Placed after the build and before the wake, so Awake already sees the requested position and
  // rotation.
  obj.SetPosition(position);
  obj.SetEuler(euler);
  --constructionDepth_;
  if (constructionDepth_ == 0) FinishConstruction();
  return obj;
}

// Everything built since the outermost spawn or scene build began wakes now, in creation order.
void Engine::FinishConstruction() {
  // The batch is swapped out before anything wakes: an Awake that spawns fills awaitingAwake_
  // afresh and finishes that batch itself, leaving this loop's vector untouched.
  std::vector<GameObject*> built = std::move(spareBuilt_);
  built.swap(awaitingAwake_);
  // The whole batch is marked before the first Awake, because OnObjectActivated and
  // OnObjectDeactivated ignore unconstructed objects and an Awake may switch another member of the
  // batch on or off.
  for (GameObject* o : built) o->constructed_ = true;
  for (GameObject* o : built)
    if (!o->destroyed_ && o->ActiveInHierarchy()) AwakeTree(*o);
  for (GameObject* o : built)
    if (!o->destroyed_)
      o->ForEachComponent<Collider>([&](Collider& c) { physics_->RefreshEnabled(c); });
  built.clear();
  spareBuilt_ = std::move(built);
}

// Wakes the behaviours of one object (not its children: they are in the same batch).
void Engine::AwakeTree(GameObject& obj) {
  // Indexed, with the size read on each pass, because Awake or OnEnable may add behaviours and
  // move the vector's storage.
  for (std::size_t i = 0; i < obj.behaviours_.size(); ++i) {
    Behaviour* b = obj.behaviours_[i];
    if (!b->awakeCalled_) {
      b->awakeCalled_ = true;
      b->Awake();
    }
    // Awake may have switched its own object off. The remaining behaviours then stay unwoken until
    // OnObjectActivated comes back here, where awakeCalled_ keeps the earlier ones from waking
    // twice.
    if (obj.destroyed_ || !obj.ActiveInHierarchy()) return;
    if (b->enabled && !b->enabledCalled_) {
      b->enabledCalled_ = true;
      b->OnEnable();
    }
    // Disabled behaviours are queued too; RunPendingStarts holds them back until they are enabled.
    QueueStart(b);
  }
}

void Engine::QueueStart(Behaviour* b) {
  if (b->startCalled_ || b->startQueued_) return;
  b->startQueued_ = true;
  pendingStarts_.push_back(b);
}

void Engine::OnObjectActivated(GameObject& obj) {
  if (!obj.constructed_) return;
  obj.ForEachComponent<Collider>([&](Collider& c) { physics_->RefreshEnabled(c); });
  AwakeTree(obj);
  // Walks a copy, since a callback may add or remove children. A child switched off itself is
  // skipped with its whole subtree.
  for (GameObject* c : std::vector<GameObject*>(obj.children_))
    if (c->activeSelf_ && !c->destroyed_) OnObjectActivated(*c);
}

void Engine::OnObjectDeactivated(GameObject& obj) {
  if (!obj.constructed_) return;
  obj.ForEachComponent<Collider>([&](Collider& c) { physics_->RefreshEnabled(c); });
  for (Behaviour* b : obj.behaviours_) {
    // Pairs each OnDisable with an earlier OnEnable. The flag is cleared before the call, so a
    // nested deactivation cannot report it twice.
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      b->OnDisable();
    }
  }
  for (GameObject* c : std::vector<GameObject*>(obj.children_))
    if (c->activeSelf_ && !c->destroyed_) OnObjectDeactivated(*c);
}

void Engine::Destroy(GameObject& obj, double delaySeconds) {
  if (obj.destroyed_) return;
  if (delaySeconds > 0) {
    // Due in scaled time, so the wait stands still while the time scale is 0. destroying_ stays
    // unset, which lets an immediate Destroy of the same object still go first.
    delayedDestroys_.push_back({time.time + delaySeconds, nextDestroyOrder_++, obj.GetHandle()});
    return;
  }
  if (obj.destroying_) return;
  // Only queued: until ProcessDestroys runs, the object is still found by searches and still
  // updated, but a Start not yet made is skipped.
  obj.destroying_ = true;
  destroyQueue_.push_back(obj.GetHandle());
}

GameObject* Engine::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->name == name && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

bool Engine::AnyWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->tag == tag && o->ActiveInHierarchy()) return true;
  return false;
}

bool Engine::HasTagIn(const GameObject& o, std::span<const std::string_view> tags) {
  return !o.destroyed_ && std::find(tags.begin(), tags.end(), o.tag) != tags.end() && o.ActiveInHierarchy();
}

GameObject* Engine::FirstWithTagIn(std::span<const std::string_view> tags) const {
  for (const auto& o : objects_)
    if (HasTagIn(*o, tags)) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Engine::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

void Engine::DestroyNow(GameObject& root) {
  std::vector<GameObject*> tree = std::move(spareTree_);
  tree.assign(1, &root);
  // The list grows while it is walked: a root with children A and B, where A has child C, gives
  // root, A, B, C.
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (GameObject* c : tree[i]->children_) tree.push_back(c);
  for (GameObject* o : tree) {
    if (o->destroyed_) continue;
    for (Behaviour* b : o->behaviours_) {
      sequences_.StopAll(b);
      if (b->awakeCalled_) b->OnDestroy();
      sequences_.StopAll(b);  // OnDestroy may have started one
    }
  }
  if (root.parent_) {
    std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;
  }
  // Marked only after every callback has run, so an OnDestroy can still find the other objects of
  // its tree.
  for (GameObject* o : tree) o->destroyed_ = true;
  tree.clear();
  spareTree_ = std::move(tree);
}

void Engine::ProcessDestroys() {
  // Delayed destroys that are due, in due order.
  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> due = std::move(spareDue_);
    std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
      if (!d.obj) return true;
      if (d.due <= time.time + 1e-7) {
        due.push_back(d);
        return true;
      }
      return false;
    });
    // The list is in request order. When one long frame covers both 1.0 s and 2.0 s, sorting
    // destroys the earlier one first, and equal times go by request number.
    std::sort(due.begin(), due.end(), [](const DelayedDestroy& a, const DelayedDestroy& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& d : due)
      if (GameObject* o = d.obj.Get(); o && !o->destroyed_ && !o->destroying_) {
        o->destroying_ = true;
        destroyQueue_.push_back(d.obj);
      }
    due.clear();
    spareDue_ = std::move(due);
  }
  bool any = false;
  // OnDestroy may destroy more; keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    // Swapped out because OnDestroy may append to destroyQueue_ during the loop; the additions are
    // taken by the next pass.
    std::vector<Handle<GameObject>> queue = std::move(spareQueue_);
    queue.swap(destroyQueue_);
    for (auto& h : queue)
      if (GameObject* o = h.Get(); o && !o->destroyed_) {
        DestroyNow(*o);
        any = true;
      }
    queue.clear();
    spareQueue_ = std::move(queue);
  }
  if (!any) return;
  // pendingStarts_ holds raw pointers, so entries of dead objects must leave before the graveyard
  // frees them.
  std::erase_if(pendingStarts_, [](Behaviour* b) { return b->gameObject().destroyed_; });
  std::vector<std::shared_ptr<GameObject>> graveyard = std::move(spareGraveyard_);
  // Moved out instead of erased in place, so destructors run once objects_ is consistent again.
  std::erase_if(objects_, [&](std::shared_ptr<GameObject>& o) {
    if (!o->destroyed_) return false;
    graveyard.push_back(std::move(o));
    return true;
  });
  graveyard.clear();  // frees the objects; their colliders leave the physics world
  spareGraveyard_ = std::move(graveyard);
}

// ---- Scenes ----

void Engine::LoadScene(const std::string& path) {
  // An immediate request cancels a background load still waiting.
  asyncScene_.clear();
  pendingScene_ = path;
  if (!inFrame_) ApplySceneLoad();
}

void Engine::LoadSceneAsync(const std::string& path) {
  if (asyncLoadSeconds <= 0) {
    LoadScene(path);
    return;
  }
  asyncScene_ = path;
  // Real time, so a paused time scale does not delay the load; suspended frames do not advance
  // this clock, so they do.
  asyncDue_ = time.unscaledTime + asyncLoadSeconds;
}

void Engine::ApplySceneLoad() {
  // Taken out before the lookup, so an unregistered path is not tried again after every frame.
  const std::string path = std::move(pendingScene_);
  pendingScene_.clear();
  const SceneBuilder* builder = scenes_.Find(path);
  if (!builder) {
    std::fprintf(stderr, "Scene '%s' is not registered; staying in '%s'.\n", path.c_str(), activeScene_.c_str());
    return;
  }
  // Only roots are queued, as DestroyNow takes their children along. The keep flag therefore
  // counts on a root and covers its subtree; on a child it has no effect.
  for (const auto& o : std::vector<std::shared_ptr<GameObject>>(objects_))
    if (!o->destroyed_ && !o->parent_ && !o->dontDestroyOnLoad) {
      o->destroying_ = true;
      destroyQueue_.push_back(o->GetHandle());
    }
  ProcessDestroys();
  activeScene_ = path;
  ui_->OnSceneLoad();
  if (onSceneBuild) onSceneBuild(*this, path);
  ++constructionDepth_;
  (*builder)(*this);
  --constructionDepth_;
  FinishConstruction();
}

// ---- Frame ----

template <class F>
void Engine::ForEachBehaviour(F&& f) {
  // The count is fixed at the start: objects created during a phase are appended and first take
  // part in a later one.
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n && i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
    for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j];
      if (!b->enabled || !b->startCalled_) continue;
      f(*b);
      if (o->destroyed_ || !o->ActiveInHierarchy()) break;
    }
  }
}

void Engine::RunPendingStarts() {
  // The size is re-read, so a behaviour queued by another's Start is started in the same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i];
    GameObject& o = b->gameObject();
    if (b->startCalled_ || o.destroyed_ || !o.ActiveInHierarchy() || !b->enabled) continue;
    // An object destroyed before its first frame (a duplicate singleton, say) never starts.
    if (o.destroying_) continue;
    b->startCalled_ = true;
    b->Start();
  }
  // Those still disabled or inactive stay queued and are tried again on the next call.
  std::erase_if(pendingStarts_, [](Behaviour* b) {
    if (b->startCalled_) {
      b->startQueued_ = false;
      return true;
    }
    return false;
  });
}

void Engine::RunPhysicsStep() {
  time.inFixedStep = true;
  const float frameDelta = time.deltaTime;
  // Behaviours read the fixed step as deltaTime during FixedUpdate and trigger callbacks; the
  // frame's own value is put back at the end.
  time.deltaTime = time.fixedDeltaTime;
  RunPendingStarts();
  ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
  const auto& contacts = physics_->Step(time.fixedDeltaTime);
  auto alive = [](const Collider* c) {
    return c && c->isEnabled() && !c->gameObject().destroyed_ && c->gameObject().ActiveInHierarchy();
  };
  auto notify = [&](Collider* self, Collider* other, bool enter) {
    GameObject& o = self->gameObject();
    for (std::size_t j = 0; j < o.behaviours_.size(); ++j) {
      // Checked before each behaviour, because the previous callback may have disabled or
      // deactivated either side. A destroy that is only queued does not stop the calls.
      if (!alive(self) || !alive(other)) return;
      Behaviour* b = o.behaviours_[j];
      if (!b->enabled || !b->awakeCalled_) continue;
      if (enter) {
        b->OnTriggerEnter(*other);
      } else {
        b->OnTriggerStay(*other);
      }
    }
  };
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    Collider* a = contacts[i].a;
    Collider* b = contacts[i].b;
    // A new contact gives both sides enter and then, in the same step, stay.
    if (contacts[i].entered) {
      notify(a, b, true);
      notify(b, a, true);
    }
    notify(a, b, false);
    notify(b, a, false);
  }
  time.deltaTime = frameDelta;
  time.inFixedStep = false;
}

void Engine::HideFingersOfTheSuspension() {
  if (screenFingers_.empty()) return;
  auto hidden = [&](int id) {
    return std::find(screenFingers_.begin(), screenFingers_.end(), id) != screenFingers_.end();
  };
  std::vector<int> stillDown;
  for (const Touch& t : input.touches)
    if (hidden(t.fingerId) && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      stillDown.push_back(t.fingerId);
  std::erase_if(input.touches, [&](const Touch& t) { return hidden(t.fingerId); });
  // Replaced only after the erase, which still needs the old list: a lifting finger has its last
  // touch hidden, and a later press with the same id reaches the game.
  screenFingers_ = std::move(stillDown);
}

void Engine::SuspendedFrame(double unscaledDt) {
  inFrame_ = true;
  frameSeconds_ = unscaledDt;
  ++time.frameCount;
  services.advertising->Tick(unscaledDt);
  services.gameServices->Tick();
  // Presses scripted by name may close the advert; the pilot plays the game and waits.
  if (onScriptedInput) onScriptedInput(*this);
  if (onInputFinal) onInputFinal(*this);
  // A finger on the screen now touches the advert; the game never sees it, even after the advert.
  for (const Touch& t : input.touches)
    if (std::find(screenFingers_.begin(), screenFingers_.end(), t.fingerId) == screenFingers_.end())
      screenFingers_.push_back(t.fingerId);
  ui_->ProcessInput(*this);
  ProcessDestroys();
  inFrame_ = false;
  if (!pendingScene_.empty()) ApplySceneLoad();
}

void Engine::Frame(double unscaledDt) {
  // Latched here, because a callback may change suspended_ during the frame and that counts from
  // the next one.
  frameSuspended_ = suspended_;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = stats ? Clock::now() : Clock::time_point{};
  if (suspended_) {
    SuspendedFrame(unscaledDt);
  } else {
    UpdateFrame(unscaledDt);
  }
  if (!stats) {
    if (onDraw) onDraw(*this);
    return;
  }
  const Clock::time_point updated = Clock::now();
  stats->AddUpdate(std::chrono::duration<double>(updated - start).count(), objects_.size());
  if (onDraw) {
    onDraw(*this);
    stats->AddDraw(std::chrono::duration<double>(Clock::now() - updated).count());
  }
}

void Engine::UpdateFrame(double unscaledDt) {
  inFrame_ = true;
  frameSeconds_ = unscaledDt;
  ++time.frameCount;
  time.unscaledDeltaTime = static_cast<float>(unscaledDt);
  time.deltaTime = static_cast<float>(unscaledDt * time.timeScale);
  time.unscaledTime += unscaledDt;
  time.time += static_cast<double>(time.deltaTime);

  // Input: services that run on real time, a scripted player, then button presses.
  services.advertising->Tick(unscaledDt);
  services.gameServices->Tick();
  HideFingersOfTheSuspension();
  if (onInput) onInput(*this);
  if (onScriptedInput) onScriptedInput(*this);
  if (onInputFinal) onInputFinal(*this);
  ui_->ProcessInput(*this);

  RunPendingStarts();

  physicsAccumulator_ += static_cast<double>(time.deltaTime);
  int steps = 0;
  while (physicsAccumulator_ + kStepEpsilon >= time.fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
    RunPhysicsStep();
    physicsAccumulator_ -= time.fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = std::min<double>(physicsAccumulator_, time.fixedDeltaTime);

  RunPendingStarts();
  ForEachBehaviour([](Behaviour& b) { b.Update(); });
  sequences_.ResumeDue();
  ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
  ProcessDestroys();
  inFrame_ = false;
  if (!asyncScene_.empty() && pendingScene_.empty() && time.unscaledTime + kStepEpsilon >= asyncDue_) {
    pendingScene_ = std::move(asyncScene_);
    asyncScene_.clear();
  }
  if (!pendingScene_.empty()) ApplySceneLoad();
}

}  // namespace engine
