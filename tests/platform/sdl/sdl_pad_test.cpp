// Game controllers, with controller events injected as SDL delivers them: each button and axis
// lands on the same input as the keyboard, and a pad that goes away lets go of everything.

#include <gtest/gtest.h>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

using PadKey = engine::Key;
using sdltest::DummyWindowTest;

// The controller id the injected events carry unless a test passes another. No controller is
// opened for it.
constexpr SDL_JoystickID kPad = 3;

class SdlPadTest : public DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    Open(540, 960);
  }
  // The event's type and state are set from the same flag so that they agree, whichever of the two
  // the receiver reads.
  void Button(SDL_GameControllerButton b, bool down, SDL_JoystickID pad = kPad) {
    SDL_Event ev{};
    ev.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    ev.cbutton.which = pad;
    ev.cbutton.button = static_cast<Uint8>(b);
    ev.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  // share runs from -1 to 1. Scaling by 32767, not 32768, keeps 1 within Sint16; 0.3 becomes 9830
  // and -0.9 becomes -29490.
  void Axis(SDL_GameControllerAxis a, float share) {
    SDL_Event ev{};
    ev.type = SDL_CONTROLLERAXISMOTION;
    ev.caxis.which = kPad;
    ev.caxis.axis = static_cast<Uint8>(a);
    ev.caxis.value = static_cast<Sint16>(share * 32767);
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  // SDL gives which two meanings: a device index when a controller is added, an instance id when
  // one is removed.
  void Device(Uint32 type, Sint32 which) {
    SDL_Event ev{};
    ev.type = type;
    ev.cdevice.which = which;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
};

// A is listed twice because one press must set both Space and PadA.
TEST_F(SdlPadTest, ButtonsPressTheirKeysOnceAndHoldThem) {
  struct Case {
    SDL_GameControllerButton button;
    PadKey key;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, PadKey::Space},         {SDL_CONTROLLER_BUTTON_A, PadKey::PadA},
      {SDL_CONTROLLER_BUTTON_X, PadKey::PadSkillX},     {SDL_CONTROLLER_BUTTON_Y, PadKey::PadSkillY},
      {SDL_CONTROLLER_BUTTON_B, PadKey::PadSkillB},     {SDL_CONTROLLER_BUTTON_START, PadKey::PadStart},
      {SDL_CONTROLLER_BUTTON_BACK, PadKey::Escape},     {SDL_CONTROLLER_BUTTON_DPAD_UP, PadKey::PadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadKey::PadLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    Button(c.button, true);
    Frame();
    EXPECT_TRUE(e.input.GetKey(c.key));
    EXPECT_TRUE(e.input.GetKeyDown(c.key));
    Frame();
    EXPECT_TRUE(e.input.GetKey(c.key));
    EXPECT_FALSE(e.input.GetKeyDown(c.key)) << "held, not pressed again";
    // Let go before the next case, so that the second case for A starts with a new press.
    Button(c.button, false);
    Frame();
    EXPECT_FALSE(e.input.GetKey(c.key));
  }
}

TEST_F(SdlPadTest, StickAndDpadSteerLikeTheArrowsAndTheTriggerFires) {
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.3f);  // inside the dead zone
  Frame();
  EXPECT_EQ(e.input.horizontal, 0);
  // Past the dead zone the stick counts as fully pushed: 0.8 gives 1, just as an arrow key does.
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.8f);
  Axis(SDL_CONTROLLER_AXIS_LEFTY, -0.9f);  // SDL's stick y points down
  Frame();
  EXPECT_EQ(e.input.horizontal, 1);
  EXPECT_EQ(e.input.vertical, 1);
  // The stick is centred first, so the directions below come from the D-pad alone.
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Frame();
  EXPECT_EQ(e.input.horizontal, -1);
  EXPECT_EQ(e.input.vertical, -1);
  // Shows that Space is up beforehand, so the press below can only come from the trigger.
  EXPECT_FALSE(e.input.GetKey(PadKey::Space));
  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f);
  Frame();
  EXPECT_TRUE(e.input.GetKeyDown(PadKey::Space));
}

TEST_F(SdlPadTest, APadThatIsUnpluggedLetsGoAndOnePluggedInIsHarmless) {
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Frame();
  ASSERT_TRUE(e.input.GetKey(PadKey::Space));
  ASSERT_EQ(e.input.horizontal, 1);
  // No release events are sent for A or the D-pad. The removal alone must clear both.
  Device(SDL_CONTROLLERDEVICEREMOVED, kPad);
  Frame();
  EXPECT_FALSE(e.input.GetKey(PadKey::Space));
  EXPECT_EQ(e.input.horizontal, 0);
  // No such device: nothing to open, nothing breaks.
  Device(SDL_CONTROLLERDEVICEADDED, 42);
  Frame();
  EXPECT_EQ(platform->input().PadsConnected(), 0);
  // The keyboard still plays alongside a pad.
  Button(SDL_CONTROLLER_BUTTON_A, true, 9);
  Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  Frame();
  EXPECT_TRUE(e.input.GetKey(PadKey::Space));
  EXPECT_EQ(e.input.horizontal, -1);
}

// Both window events must behave alike: FocusLost is reported as pressed for one frame and the
// held pad button is dropped, though its release has not arrived yet.
TEST_F(SdlPadTest, LosingFocusOrMinimisingIsAPressOfFocusLost) {
  for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    // A must already be held when the window event comes, hence a frame of its own.
    Frame();
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&ev), 1);
    Frame();
    EXPECT_TRUE(e.input.GetKeyDown(PadKey::FocusLost));
    EXPECT_FALSE(e.input.GetKey(PadKey::Space)) << "a button held when the window went away is let go";
    Frame();
    EXPECT_FALSE(e.input.GetKeyDown(PadKey::FocusLost));
    // The late release puts the button back up, so the next round starts with a new press.
    Button(SDL_CONTROLLER_BUTTON_A, false);
    Frame();
  }
}

}  // namespace
