#pragma once
// Components live on game objects; behaviours are the components the frame loop calls.

#include <memory>

#include "engine/handle.h"

namespace engine {

class GameObject;
class Engine;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Engine& engine() const;
  bool enabled = true;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
