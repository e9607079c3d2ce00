#include "platform/web/web_text_field.h"

#include <emscripten.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"

namespace platform {

namespace {

// The page input's text when it changed since the last call, through `into`.
bool TakeTyped(std::string& into) {
  const int length = EM_ASM_INT({ return Module['bsTextField'].typedLength(); });
  if (length < 0) return false;
  into.assign(static_cast<std::size_t>(length) + 1, '\0');
  EM_ASM({ Module['bsTextField'].takeTyped($0, $1); }, into.data(), static_cast<int>(into.size()));
  into.resize(static_cast<std::size_t>(length));
  return true;
}

}  // namespace

WebTextField::Box WebTextField::BoxOf(const engine::Engine& engine, const engine::InputField& field) {
  const engine::InputState& in = engine.input;
  const engine::Vec3 s = field.gameObject().LossyScale();
  const engine::Vec2 half{field.size.x * 0.5f * std::abs(s.x), field.size.y * 0.5f * std::abs(s.y)};
  // Screen pixels have y up; the page's have it down.
  const engine::Vec2 low = engine::UiSystem::CanvasToScreen(field.CanvasCenter() - half, in.screenWidth, in.screenHeight);
  const engine::Vec2 high = engine::UiSystem::CanvasToScreen(field.CanvasCenter() + half, in.screenWidth, in.screenHeight);
  return {low.x, static_cast<float>(in.screenHeight) - high.y, high.x - low.x, high.y - low.y};
}

void WebTextField::Sync(engine::Engine& engine) {
  engine::InputField* field = engine.ui().FocusedField();
  if (field && field == shown_.Get()) {
    std::string typed;
    if (TakeTyped(typed)) {
      // As if the whole text were typed again: the field's filter and limit decide what stays.
      field->text.clear();
      field->Append(typed);
    }
    if (EM_ASM_INT({ return Module['bsTextField'].takeDone() ? 1 : 0; })) {
      engine.ui().EndEditing();
      field = nullptr;
    }
  }
  if (!field) {
    if (shown_) EM_ASM({ Module['bsTextField'].hide(); });
    shown_.Reset();
    return;
  }
  const Box box = BoxOf(engine, *field);
  const engine::InputState& in = engine.input;
  if (field != shown_.Get()) {
    shown_ = engine::GameObject::HandleOf(field);
    box_ = box;
    sent_ = field->text;
    EM_ASM({ Module['bsTextField'].show($0, $1, $2, $3, $4, $5, $6 !== 0, $7, UTF8ToString($8)); }, box.x, box.y,
           box.w, box.h, in.screenWidth, in.screenHeight, field->digitsOnly ? 1 : 0, field->characterLimit,
           sent_.c_str());
    return;
  }
  if (!(box == box_)) {
    box_ = box;
    EM_ASM({ Module['bsTextField'].move($0, $1, $2, $3); }, box.x, box.y, box.w, box.h);
  }
  // The filter dropped something, or the game changed the text itself.
  if (field->text != sent_) {
    sent_ = field->text;
    EM_ASM({ Module['bsTextField'].set(UTF8ToString($0)); }, sent_.c_str());
  }
}

}  // namespace platform
