#include "game/feedback/key_hints.h"

#include "engine/engine.h"

namespace {
// Keys only a keyboard has: the skills and fire (the arrows share their axes with a pad's stick).
bool KeyUsed(const engine::InputState& in) {
  for (engine::Key k : {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3, engine::Key::Space})
    if (in.GetKeyDown(k)) return true;
  return false;
}
}  // namespace

void KeyHints::Start() { Show(); }

void KeyHints::Update() {
  if (!keyboardUsed && KeyUsed(engine().input)) keyboardUsed = true;
  Show();
}

void KeyHints::Show() {
  for (const auto& hint : hints)
    if (engine::GameObject* h = hint.Get(); h && h->activeSelf() != keyboardUsed) h->SetActive(keyboardUsed);
}
