#include "engine/scripted_input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {

// The active, interactable widget of that kind on an object of that name.
template <class W>
W* ActiveWidgetNamed(const Engine& engine, const std::string& name) {
  for (GameObject* o : engine.Objects()) {
    if (o->name != name || !o->ActiveInHierarchy()) continue;
    if (W* w = o->GetComponent<W>(); w && w->enabled) return w;
  }
  return nullptr;
}

bool Exists(const Engine& engine, const std::string& name) {
  for (GameObject* o : engine.Objects())
    if (o->name == name) return true;
  return false;
}

bool Interactable(const Button* b) { return b && b->interactable; }
bool Interactable(const InputField* f) { return f != nullptr; }

}  // namespace

ScriptedInput::ScriptedInput(std::vector<Press> presses) : presses_(std::move(presses)) {}

void ScriptedInput::Install(Engine& engine) {
  engine.onScriptedInput = [this](Engine& e) { Run(e); };
}

void ScriptedInput::Run(Engine& engine) {
  const std::uint64_t frame = engine.time.frameCount;
  InputState& in = engine.input;
  // Our touches of the previous frame go first: a headless run never clears the touch list.
  const int lastFinger = kFirstFinger + static_cast<int>(presses_.size());
  std::erase_if(in.touches, [&](const Touch& t) { return t.fingerId >= kFirstFinger && t.fingerId < lastFinger; });
  // Lift the fingers that went down on the previous frame; typing follows the tap.
  for (const Held& h : held_) {
    const Press& p = presses_[h.press];
    in.touches.push_back({kFirstFinger + static_cast<int>(h.press), h.screen, TouchPhase::Ended});
    if (p.typing)
      if (InputField* f = engine.ui().FocusedField(); f && f->gameObject().name == p.name) f->Append(p.text);
  }
  held_.clear();
  for (std::size_t i = 0; i < presses_.size(); ++i) {
    const Press& p = presses_[i];
    if (p.frame != frame) continue;
    Widget* target = nullptr;
    if (p.typing) {
      InputField* f = ActiveWidgetNamed<InputField>(engine, p.name);
      if (Interactable(f)) target = f;
    } else {
      Button* b = ActiveWidgetNamed<Button>(engine, p.name);
      if (Interactable(b)) target = b;
    }
    if (!target) {
      // A name that exists but is hidden usually sits on a page that is not open yet.
      if (warn)
        warn("frame " + std::to_string(frame) + ": no active " + (p.typing ? "input field" : "button") +
             " named '" + p.name + "'" + (Exists(engine, p.name) ? " (it is hidden: is its page open?)" : ""));
      continue;
    }
    const Vec2 screen = UiSystem::CanvasToScreen(target->CanvasCenter(), in.screenWidth, in.screenHeight);
    in.touches.push_back({kFirstFinger + static_cast<int>(i), screen, TouchPhase::Began});
    held_.push_back({i, screen});
  }
}

}  // namespace engine
