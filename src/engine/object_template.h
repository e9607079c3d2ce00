#pragma once
// A template is a recipe that builds an object with its children and components.
// Engine::Spawn runs it, places the object and returns it before its first frame.

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
};

}  // namespace engine
