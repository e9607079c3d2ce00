#pragma once
// Weak references to objects and their components: a handle knows when its object is gone.

#include <memory>

namespace engine {

class GameObject;

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::weak_ptr<GameObject> owner, T* ptr) : owner_(std::move(owner)), ptr_(ptr) {}

  T* Get() const { return owner_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    owner_.reset();
    ptr_ = nullptr;
  }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  std::weak_ptr<GameObject> owner_;
  T* ptr_ = nullptr;
};

}  // namespace engine
