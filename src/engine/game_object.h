#pragma once
// A scene object: name, tag, active flag, transform with parent and children, and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Engine& engine, std::string name, std::uint64_t serial);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;

  Engine& engine() const { return engine_; }
  std::uint64_t serial() const { return serial_; }  // creation order

  // Active flags: its own, and effective through the parent chain.
  bool activeSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Destroy has been requested; the object goes at the end of the frame.
  bool IsDestroying() const { return destroying_; }
  bool IsDestroyed() const { return destroyed_; }

  // Transform. Rotation is Euler degrees; z turns in the view plane, y = 180 mirrors.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 Position() const;  // world
  void SetPosition(Vec3 world);
  Vec3 localEuler() const { return localEuler_; }
  void SetLocalEuler(Vec3 e);
  Vec3 Euler() const;  // world
  void SetEuler(Vec3 world);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 LossyScale() const;

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  // Searches the children, then their children, by name.
  GameObject* FindChild(std::string_view childName) const;

  // Adds a child object (used by templates and scene builders).
  GameObject& AddChild(std::string childName);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* c : children_) {
      if (!includeInactive && !c->activeSelf()) continue;
      if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // GetComponents without the list, for the engine's per-spawn steps.
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }

  Handle<GameObject> GetHandle() { return Handle<GameObject>(weak_from_this(), this); }
  template <class T>
  static Handle<T> HandleOf(T* component) {
    if (!component) return {};
    return Handle<T>(component->gameObject().weak_from_this(), component);
  }
  // A handle to `object`, or an empty one when there is none (a search that found nothing).
  static Handle<GameObject> HandleOf(GameObject* object) { return object ? object->GetHandle() : Handle<GameObject>{}; }

  bool dontDestroyOnLoad = false;

  // Cached for the physics step.
  class Rigidbody* rigidbody() const { return rigidbody_; }
  class Collider* firstCollider() const { return firstCollider_; }
  // Whether any component is a widget: the widget walks skip the battle's crowd.
  bool hasWidgets() const { return hasWidgets_; }

 private:
  friend class Engine;
  void AttachComponent(std::unique_ptr<Component> c);
  void OnHierarchyActiveChanged(bool nowActive);

  Engine& engine_;
  std::uint64_t serial_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool destroyed_ = false;
  bool constructed_ = false;  // false while a template or scene builder is still filling it
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> behaviours_;
  class Rigidbody* rigidbody_ = nullptr;
  class Collider* firstCollider_ = nullptr;
  bool hasWidgets_ = false;
};

// A handle to a component in hand.
template <class T>
Handle<T> HandleTo(T& component) {
  return GameObject::HandleOf(&component);
}

// Shows or hides the object behind `handle`, if it is still there.
inline void SetActive(const Handle<GameObject>& handle, bool active) {
  if (GameObject* o = handle.Get()) o->SetActive(active);
}

}  // namespace engine
