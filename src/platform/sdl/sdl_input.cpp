#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace platform {

SdlInput::SdlInput(int logicalWidth, int logicalHeight)
    : logicalWidth_(static_cast<float>(logicalWidth)), logicalHeight_(static_cast<float>(logicalHeight)) {
  // SDL starts with text input on; it is on only while a field is being edited.
  SDL_StopTextInput();
}

// Closing a controller needs SDL, so this has to run before SDL_Quit.
SdlInput::~SdlInput() { ClosePads(); }

void SdlInput::ClosePads() {
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  pads_.clear();
}

// All pads act as one: a button counts as held while at least one pad holds it.
bool SdlInput::PadHeld(SDL_GameControllerButton b) const {
  for (const auto& [id, pad] : pads_)
    if (pad.buttons[b]) return true;
  return false;
}

namespace {
// Which key each pad button presses. A also fires; the d-pad also steers (see EndFrame).
struct PadButtonKey {
  SDL_GameControllerButton button;
  engine::Key key;
};
constexpr PadButtonKey kPadButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, engine::Key::PadA},          {SDL_CONTROLLER_BUTTON_A, engine::Key::Space},
    {SDL_CONTROLLER_BUTTON_X, engine::Key::PadSkillX},     {SDL_CONTROLLER_BUTTON_Y, engine::Key::PadSkillY},
    {SDL_CONTROLLER_BUTTON_B, engine::Key::PadSkillB},     {SDL_CONTROLLER_BUTTON_START, engine::Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, engine::Key::Escape},     {SDL_CONTROLLER_BUTTON_DPAD_UP, engine::Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::Key::PadDown}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, engine::Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, engine::Key::PadRight},
};
// The lowest raw value, -32768, comes out slightly below -1. Half way is reached at 16384, which
// gives 0.50002, while 16383 gives 0.49998 and stays under the threshold.
float AxisValue(Sint16 v) { return static_cast<float>(v) / 32767.0f; }
}  // namespace

void SdlInput::HandlePad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is a device index here; the pad is known by its instance id from now on.
      SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which);
      if (!c) return;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      // An entry without a controller may already exist, made by a button or axis event, and it is
      // filled in below. SDL counts opens, so closing the second one leaves the first in use.
      if (pads_.count(id) && pads_[id].controller) {
        SDL_GameControllerClose(c);  // already open: SDL reports pads present at start twice
        return;
      }
      pads_[id].controller = c;
      return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Whatever it held is let go.
      auto it = pads_.find(event.cdevice.which);
      if (it == pads_.end()) return;
      if (it->second.controller) SDL_GameControllerClose(it->second.controller);
      pads_.erase(it);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      // The button number indexes the array in Pad, so larger numbers are dropped.
      if (event.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) return;
      // This makes an entry if there is none, so a controller that was never opened here still
      // works.
      Pad& pad = pads_[event.cbutton.which];
      pad.buttons[event.cbutton.button] = down;
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad& pad = pads_[event.caxis.which];
      const float v = AxisValue(event.caxis.value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stickX = v;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stickY = v;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) pad.trigger = v;
      return;
    }
    default:
      return;
  }
}

SdlInput::Finger* SdlInput::FindFinger(SDL_TouchID touch, SDL_FingerID finger) {
  // Lifted fingers are passed over because SDL may reuse a finger id within the frame: the new
  // touch then gets its own entry while the old lift waits to be published.
  for (auto& f : fingers_)
    if (f.touch == touch && f.finger == finger && !f.lifted) return &f;
  return nullptr;
}

// Phones number fingers from 0 and reuse the numbers of lifted fingers.
int SdlInput::FreeId() const {
  // Gives the lowest number not in use: with 0 and 2 taken, the answer is 1. Lifted fingers keep
  // theirs until EndFrame removes them.
  for (int id = 0;; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
}

// The renderer's event watch has already taken the letterbox out: 0..1 spans the logical screen.
engine::Vec2 SdlInput::FingerPosition(const SDL_TouchFingerEvent& e) const {
  return {e.x * logicalWidth_, (1.0f - e.y) * logicalHeight_};
}

void SdlInput::BeginFrame(engine::InputState& input) {
  std::fill(std::begin(input.keysDown), std::end(input.keysDown), false);
  input.scrollWheel = 0;
}

void SdlInput::SetKey(engine::Engine& engine, SDL_Scancode code, bool down, bool repeat) {
  engine::InputState& in = engine.input;
  auto key = [&](engine::Key k) {
    keys_[static_cast<int>(k)] = down;
    if (down && !repeat) in.keysDown[static_cast<int>(k)] = true;
  };
  switch (code) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      left_ = down;
      break;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      right_ = down;
      break;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      up_ = down;
      break;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      down_ = down;
      break;
    case SDL_SCANCODE_SPACE:
      key(engine::Key::Space);
      break;
    case SDL_SCANCODE_ESCAPE:
      key(engine::Key::Escape);
      break;
    case SDL_SCANCODE_F11:
      key(engine::Key::F11);
      break;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
      key(engine::Key::Alpha1);
      break;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
      key(engine::Key::Alpha2);
      break;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
      key(engine::Key::Alpha3);
      break;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
      key(engine::Key::Alpha4);
      break;
    case SDL_SCANCODE_F12:
      key(engine::Key::F12);
      break;
    case SDL_SCANCODE_P:
      key(engine::Key::P);
      break;
    default:
      break;
  }
}

void SdlInput::ReleaseEverything() {
  left_ = right_ = up_ = down_ = false;
  // Keeps the open controller and resets its buttons, stick and trigger.
  for (auto& [id, pad] : pads_) pad = Pad{pad.controller};
  std::fill(std::begin(keys_), std::end(keys_), false);
  for (auto& f : fingers_) {
    if (f.lifted) continue;
    // The touch is cancelled rather than lifted with Up, and marking it lifted makes FindFinger
    // ignore late events for it and lets EndFrame free its id.
    tracker_.Cancel(f.id);
    f.lifted = true;
  }
}

bool SdlInput::Handle(const SDL_Event& event, engine::Engine& engine) {
  engine::InputField* field = engine.ui().FocusedField();
  switch (event.type) {
    case SDL_FINGERDOWN: {
      Finger* f = FindFinger(event.tfinger.touchId, event.tfinger.fingerId);
      if (!f) {
        fingers_.push_back({event.tfinger.touchId, event.tfinger.fingerId, FreeId(), false});
        f = &fingers_.back();
      }
      tracker_.Down(f->id, FingerPosition(event.tfinger));
      return true;
    }
    case SDL_FINGERMOTION:
      if (Finger* f = FindFinger(event.tfinger.touchId, event.tfinger.fingerId))
        tracker_.Move(f->id, FingerPosition(event.tfinger));
      return true;
    case SDL_FINGERUP:
      if (Finger* f = FindFinger(event.tfinger.touchId, event.tfinger.fingerId)) {
        tracker_.Move(f->id, FingerPosition(event.tfinger));
        tracker_.Up(f->id);
        f->lifted = true;
      }
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      if (field && down) {
        if (event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
          field->Backspace();
          return true;
        }
        if (event.key.keysym.scancode == SDL_SCANCODE_RETURN || event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
          engine.ui().EndEditing();
          return true;
        }
      }
      // While typing, letters are text, not steering.
      if (field && down && event.key.keysym.scancode != SDL_SCANCODE_ESCAPE &&
          event.key.keysym.scancode != SDL_SCANCODE_F11)
        return true;
      SetKey(engine, event.key.keysym.scancode, down, event.key.repeat != 0);
      return true;
    }
    case SDL_MOUSEWHEEL:
      engine.input.scrollWheel += static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                      : event.wheel.y);
      return true;
    case SDL_TEXTINPUT:
      if (field) field->Append(event.text.text);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandlePad(event);
      return true;
    case SDL_WINDOWEVENT:
      // Keys and fingers released outside the window never report their release.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        ReleaseEverything();
        engine.input.keysDown[static_cast<int>(engine::Key::FocusLost)] = true;
      }
      return false;
    default:
      return false;
  }
}

void SdlInput::EndFrame(engine::Engine& engine) {
  engine::InputState& in = engine.input;
  tracker_.Publish(in);
  std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
  // Pads steer as the keys do: the d-pad, or the left stick pushed past the threshold (SDL's y
  // points down).
  bool padLeft = PadHeld(SDL_CONTROLLER_BUTTON_DPAD_LEFT), padRight = PadHeld(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  bool padUp = PadHeld(SDL_CONTROLLER_BUTTON_DPAD_UP), padDown = PadHeld(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  bool trigger = false;
  for (const auto& [id, pad] : pads_) {
    padLeft |= pad.stickX <= -kStickThreshold;
    padRight |= pad.stickX >= kStickThreshold;
    padUp |= pad.stickY <= -kStickThreshold;
    padDown |= pad.stickY >= kStickThreshold;
    trigger |= pad.trigger >= kStickThreshold;
  }
  in.horizontal = static_cast<float>(static_cast<int>(right_ || padRight) - static_cast<int>(left_ || padLeft));
  in.vertical = static_cast<float>(static_cast<int>(up_ || padUp) - static_cast<int>(down_ || padDown));
  bool padKeys[static_cast<int>(engine::Key::Count)] = {};
  for (const PadButtonKey& m : kPadButtonKeys) padKeys[static_cast<int>(m.key)] |= PadHeld(m.button);
  padKeys[static_cast<int>(engine::Key::Space)] |= trigger;
  for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
    // A pad button going down is a press, as a key going down is.
    if (padKeys[k] && !padKeys_[k] && !keys_[k]) in.keysDown[k] = true;
    padKeys_[k] = padKeys[k];
    in.keys[k] = keys_[k] || padKeys[k];
  }
  const bool wantText = engine.ui().FocusedField() != nullptr;
  if (wantText != textInput_) {
    textInput_ = wantText;
    if (wantText) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

}  // namespace platform

