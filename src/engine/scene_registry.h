#pragma once
// Scenes by path, each built by a function that fills an empty world.

#include <functional>
#include <map>
#include <string>

namespace engine {

class Engine;
using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
 public:
  void Register(const std::string& path, SceneBuilder builder) { builders_[path] = std::move(builder); }
  bool Has(const std::string& path) const { return builders_.count(path) != 0; }
  const SceneBuilder* Find(const std::string& path) const {
    auto it = builders_.find(path);
    return it == builders_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, SceneBuilder> builders_;
};

}  // namespace engine
