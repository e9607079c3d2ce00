/*
 * Queues SDL events for touches, keys, text and the mouse wheel, runs a frame, then checks what
 * the engine's input state and widgets made of them. Nothing queued is seen until Frame runs, so
 * the place of each Frame call decides which events fall together and how long a one-frame state
 * lasts. Positions pass through three spaces: window pixels from the top left, logical pixels from
 * the bottom left, and canvas units from the centre with y up.
 */
#if BS_HAVE_SDL

#include <string>
#include <vector>

#include "platform/sdl/sdl_input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

using engine::Key;
using engine::TouchPhase;
using sdltest::DummyWindowTest;

class SdlInputTest : public DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    Open(540, 960);  // half the logical size, no bars
  }
  // Uses EXPECT because a failing ASSERT returns without a value, which a function returning a
  // reference cannot do.
  const engine::Touch& OnlyTouch() {
    EXPECT_EQ(e.input.TouchCount(), 1);
    return e.input.GetTouch(0);
  }
};

TEST_F(SdlInputTest, LeftMouseIsFingerZeroWithPhonePhases) {
  // The window is half of 1080 x 1920, so x 135 becomes 270. Window y 720 is 1440 from the top,
  // which is 1920 - 1440 = 480 from the bottom.
  Finger(SDL_FINGERDOWN, 135, 720);
  Frame();
  ASSERT_EQ(e.input.TouchCount(), 1);
  EXPECT_EQ(OnlyTouch().fingerId, 0);
  EXPECT_EQ(OnlyTouch().phase, TouchPhase::Began);
  // Screen pixels: logical size, origin bottom-left.
  EXPECT_NEAR(OnlyTouch().position.x, 270, 0.5);
  EXPECT_NEAR(OnlyTouch().position.y, 480, 0.5);
  // A frame without events turns Began into Stationary.
  Frame();
  EXPECT_EQ(OnlyTouch().phase, TouchPhase::Stationary);
  Finger(SDL_FINGERMOTION, 140, 700);
  Frame();
  EXPECT_EQ(OnlyTouch().phase, TouchPhase::Moved);
  EXPECT_NEAR(OnlyTouch().position.y, 520, 0.5);
  Finger(SDL_FINGERUP, 140, 700);
  Frame();
  EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
  // An ended touch is reported for one frame, then leaves the list.
  Frame();
  EXPECT_EQ(e.input.TouchCount(), 0);
  EXPECT_EQ(platform->input().FingersDown(), 0);
}

// SDL's finger ids 1001 and up map to the lowest id not in use. The list keeps the order of
// landing, so a touch's index and its fingerId can differ, as the last checks show.
TEST_F(SdlInputTest, FingersOfATouchScreenGetSmallIdsThatAreReused) {
  constexpr SDL_TouchID kScreen = 7;
  Finger(SDL_FINGERDOWN, 100, 100, 1001, kScreen);
  Finger(SDL_FINGERDOWN, 300, 300, 1002, kScreen);
  Frame();
  ASSERT_EQ(e.input.TouchCount(), 2);
  EXPECT_EQ(e.input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(e.input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(platform->input().FingersDown(), 2);
  // A finger lifting and a new one landing in the same frame do not share an id.
  Finger(SDL_FINGERUP, 100, 100, 1001, kScreen);
  // Finger 1001 still holds id 0 while its Ended phase is reported, so 1003 gets 2. The count is
  // 3: one ended and two down.
  Finger(SDL_FINGERDOWN, 200, 200, 1003, kScreen);
  Frame();
  ASSERT_EQ(e.input.TouchCount(), 3);
  EXPECT_EQ(e.input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(e.input.GetTouch(2).fingerId, 2);
  Finger(SDL_FINGERDOWN, 250, 250, 1004, kScreen);
  Frame();
  ASSERT_EQ(e.input.TouchCount(), 3);
  EXPECT_EQ(e.input.GetTouch(2).fingerId, 0);  // the lifted finger's id is free again
  EXPECT_EQ(e.input.GetTouch(2).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, ArrowsAndWasdGiveRawAxesAndSpaceIsPressedOnce) {
  struct Step {
    Uint32 type;
    SDL_Scancode code;
    float horizontal, vertical;
  };
  // Keys stay held from step to step, so the order matters: after D goes down with Left held the
  // axis is 0, and letting go of Left leaves D alone, giving 1.
  const std::vector<Step> steps{
      {SDL_KEYDOWN, SDL_SCANCODE_LEFT, -1, 0}, {SDL_KEYDOWN, SDL_SCANCODE_D, 0, 0},  // both sides cancel
      {SDL_KEYUP, SDL_SCANCODE_LEFT, 1, 0},    {SDL_KEYDOWN, SDL_SCANCODE_W, 1, 1},
      {SDL_KEYDOWN, SDL_SCANCODE_DOWN, 1, 0},  {SDL_KEYUP, SDL_SCANCODE_W, 1, -1},
      {SDL_KEYUP, SDL_SCANCODE_D, 0, -1},      {SDL_KEYUP, SDL_SCANCODE_DOWN, 0, 0},
  };
  for (const Step& s : steps) {
    // Key( calls the fixture's helper, while Key::Space names the engine's key type: before :: the
    // compiler skips functions.
    Key(s.type, s.code);
    Frame();
    EXPECT_EQ(e.input.GetAxisRaw("Horizontal"), s.horizontal) << SDL_GetScancodeName(s.code);
    EXPECT_EQ(e.input.GetAxisRaw("Vertical"), s.vertical) << SDL_GetScancodeName(s.code);
  }
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Frame();
  EXPECT_TRUE(e.input.GetKeyDown(Key::Space));
  EXPECT_TRUE(e.input.GetKey(Key::Space));
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true);  // key repeat
  Frame();
  EXPECT_FALSE(e.input.GetKeyDown(Key::Space));
  EXPECT_TRUE(e.input.GetKey(Key::Space));
  Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Frame();
  EXPECT_FALSE(e.input.GetKey(Key::Space));
  EXPECT_TRUE(e.input.GetKeyDown(Key::Escape));
  // The skill keys, from the number row and the keypad alike.
  for (auto [code, key] : {std::pair{SDL_SCANCODE_1, Key::Alpha1}, std::pair{SDL_SCANCODE_KP_2, Key::Alpha2},
                           std::pair{SDL_SCANCODE_3, Key::Alpha3}}) {
    Key(SDL_KEYDOWN, code);
    Frame();
    EXPECT_TRUE(e.input.GetKeyDown(key)) << SDL_GetScancodeName(code);
    // No frame follows, so this release is handled together with the next key's press.
    Key(SDL_KEYUP, code);
  }
}

TEST_F(SdlInputTest, WheelNotchesCountForTheirFrameOnlyAndFlippedWheelsTurnTheSameWay) {
  auto wheel = [](int y, Uint32 direction) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.y = y;
    ev.wheel.direction = direction;
    // SDL_PushEvent gives 1 when the event is queued, 0 when it is filtered out and a negative
    // number on error. A failure here leaves only the lambda, not the test.
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  };
  wheel(1, SDL_MOUSEWHEEL_NORMAL);
  wheel(2, SDL_MOUSEWHEEL_NORMAL);
  Frame();
  EXPECT_EQ(e.input.scrollWheel, 3);
  Frame();
  EXPECT_EQ(e.input.scrollWheel, 0);
  wheel(1, SDL_MOUSEWHEEL_FLIPPED);  // "natural" scrolling reports the turn mirrored
  Frame();
  EXPECT_EQ(e.input.scrollWheel, -1);
}

TEST_F(SdlInputTest, TypingGoesToTheFocusedFieldNotTheShip) {
  engine::GameObject& o = e.CreateObject("Name");
  auto& field = o.AddComponent<engine::InputField>();
  field.size = {600, 120};
  field.characterLimit = 5;
  // Keeps each call's text, so a second onEndEdit call would show up in the comparison.
  std::vector<std::string> ended;
  field.onEndEdit = [&](const std::string& t) { ended.push_back(t); };
  // The field is at the canvas centre: the middle of the window.
  Finger(SDL_FINGERDOWN, 270, 480);
  Frame();
  Finger(SDL_FINGERUP, 270, 480);
  Frame();
  ASSERT_TRUE(field.focused);
  Text("Hi");
  // Letters reach the field through text events alone, so this key press must neither add an "a"
  // nor steer left.
  Key(SDL_KEYDOWN, SDL_SCANCODE_A);
  Frame();
  EXPECT_EQ(field.text, "Hi");
  EXPECT_EQ(e.input.GetAxisRaw("Horizontal"), 0);
  // "Hi" and "there" would make seven letters. The limit of 5 cuts them to "Hithe", and Backspace,
  // handled after the text, leaves "Hith".
  Text("there");
  Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
  Frame();
  EXPECT_EQ(field.text, "Hith");
  Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  Frame();
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(ended, (std::vector<std::string>{"Hith"}));
  EXPECT_EQ(e.ui().FocusedField(), nullptr);
}

// A button placed in canvas units is hit at the same spot of the picture whatever the window.
struct WindowCase {
  int width, height;
};

// Has no SetUp of its own, as the window size comes from the parameter and the test opens the
// window.
class CanvasScaling : public DummyWindowTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(CanvasScaling, ButtonsAreHitWhereTheyAreDrawn) {
  Open(GetParam().width, GetParam().height);
  engine::GameObject& o = e.CreateObject("Play");
  o.SetPosition({300, -500});
  auto& button = o.AddComponent<engine::Button>();
  button.size = {200, 100};
  int clicks = 0;
  button.AddListener([&] { ++clicks; });
  // Where SDL's letterbox puts a logical pixel in this window.
  const float scale = std::min(windowW / 1080.0f, windowH / 1920.0f);
  // Canvas to window pixels. In the 1200 x 1000 window the scale is 1000 / 1920 = 0.52, the
  // picture is 562.5 wide and each side bar 318.75, so canvas (300, -500) lands near (756, 760).
  auto window = [&](float canvasX, float canvasY) {
    return std::pair{(windowW - 1080 * scale) / 2 + (canvasX + 540) * scale,
                     (windowH - 1920 * scale) / 2 + (960 - canvasY) * scale};
  };
  // Press and release each get their own frame, so the button is seen as pressed before it is let
  // go.
  auto tap = [&](float canvasX, float canvasY) {
    const auto [wx, wy] = window(canvasX, canvasY);
    Finger(SDL_FINGERDOWN, wx, wy);
    Frame();
    Finger(SDL_FINGERUP, wx, wy);
    Frame();
  };
  // The button spans x 200 to 400 and y -550 to -450. This point is 20 inside the right edge and
  // 10 inside the top, and the two misses below are 20 outside.
  tap(380, -460);  // inside, near a corner
  EXPECT_EQ(clicks, 1);
  // The touch list still reports a press that a button took.
  const auto [wx, wy] = window(300, -500);
  Finger(SDL_FINGERDOWN, wx, wy);
  Frame();
  ASSERT_EQ(e.input.TouchCount(), 1);
  // Canvas (300, -500) measured from the bottom left: 300 + 540 = 840 and -500 + 960 = 460.
  EXPECT_NEAR(e.input.GetTouch(0).position.x, 840, 1.0);
  EXPECT_NEAR(e.input.GetTouch(0).position.y, 460, 1.0);
  EXPECT_TRUE(button.pressed);
  Finger(SDL_FINGERUP, wx, wy);
  Frame();
  EXPECT_EQ(clicks, 2);
  tap(420, -500);  // just right of it
  tap(300, -570);  // just below it
  EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasScaling,
                         ::testing::Values(WindowCase{540, 960},     // the reference shape, half size
                                           WindowCase{1200, 1000}),  // wide: bars left and right
                         [](const auto& info) {
                           // Gives names such as 1200x1000. GoogleTest takes only letters, digits
                           // and underscores here, and each name must differ.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

#endif
