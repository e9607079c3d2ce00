// Every way a run ends writes the save it still had waiting: the last of --frames, SIGTERM and
// SIGINT, and a window closed the way a window manager closes it.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/state/save_data_xml.h"
#include "game_process.h"

#if BS_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/sdl/sdl_test_support.h"
#endif

namespace {

using testsupport::GameProcess;
using testsupport::Slurp;

#if BS_HAVE_X11
// The top-level window whose _NET_WM_PID is `pid`, searched below `w`; 0 when there is none.
Window WindowOf(Display* d, Window w, pid_t pid, Atom pidAtom) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* value = nullptr;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &value) == Success &&
      value) {
    const bool match = count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
    XFree(value);
    if (match) return w;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n && !found; ++i) found = WindowOf(d, children[i], pid, pidAtom);
    if (children) XFree(children);
  }
  return found;
}

// Sends the game's window the close request a window manager sends when its X is clicked.
bool CloseWindowOf(pid_t pid, const std::string& display) {
  [[maybe_unused]] const sdltest::XlibAllocationsIgnored xlib;
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  const Window w = WindowOf(d, DefaultRootWindow(d), pid, XInternAtom(d, "_NET_WM_PID", False));
  if (w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
  }
  XCloseDisplay(d);
  return w != 0;
}
#endif

class QuitFlush : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-quit-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::vector<std::string> Args(std::vector<std::string> args) const {
    for (const std::string& a : {std::string("--data-dir"), dir + "/data", std::string("--events"), Events()})
      args.push_back(a);
    return args;
  }
  std::string Events() const { return dir + "/events.jsonl"; }
  std::string Save() const { return Slurp(dir + "/data/BubbleSiegeSave.save"); }
  std::string dir;
};

// The first save waits half a second of game time; a battle paused before then keeps it
// waiting for good, so only the way out can write it.
TEST_F(QuitFlush, ASignalOrAClosedWindowWritesTheWaitingSave) {
  enum class Way { Term, Int, CloseWindow };
  const struct {
    const char* name;
    bool window;
    Way way;
  } cases[] = {
      {"SIGTERM, headless", false, Way::Term},
      {"SIGINT, headless", false, Way::Int},
      {"SIGTERM, in a window", true, Way::Term},
      {"the window closed", true, Way::CloseWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir + "/data");
    std::filesystem::remove(Events());
    // A focus loss writes the save at once, so the window gets a display of its own.
    std::optional<testsupport::PrivateDisplay> ownDisplay;
    if (c.window) ownDisplay.emplace();
    const char* shared = std::getenv("DISPLAY");
    const std::string display = ownDisplay && !ownDisplay->name().empty() ? ownDisplay->name() : (shared ? shared : "");
    if (c.window && display.empty()) {
      ADD_FAILURE() << "no X display; tools/test.sh starts Xvfb";
      continue;
    }
    const std::optional<std::string> sharedDisplay = shared ? std::optional<std::string>(shared) : std::nullopt;
    if (c.window) setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // In a window SDL's D-Bus connection keeps memory D-Bus never frees; the headless cases
    // check the game's own code for leaks.
    const std::string sanitizer = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (sanitizer + (c.window ? ":detect_leaks=0" : "")).c_str(), 1);
    std::vector<std::string> args{"--level", "1", "--seed", "3", "--ads", "none", "--press", "PauseButton@10"};
    if (!c.window) args.insert(args.begin(), "--headless");
    GameProcess game(Args(args), dir + "/out.txt");
    setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
    if (c.window && sharedDisplay) setenv("DISPLAY", sharedDisplay->c_str(), 1);
    if (c.window && !sharedDisplay) unsetenv("DISPLAY");
    ASSERT_TRUE(GameProcess::WaitForText(Events(), "\"paused\"", 60)) << Slurp(dir + "/out.txt");
    ASSERT_TRUE(Save().empty()) << "the save was written before the way out";
    if (c.way == Way::CloseWindow) {
#if BS_HAVE_X11
      ASSERT_TRUE(CloseWindowOf(game.pid(), display));
#else
      GTEST_SKIP() << "no Xlib to close the window with";
#endif
    } else {
      ::kill(game.pid(), c.way == Way::Term ? SIGTERM : SIGINT);
    }
    EXPECT_EQ(game.Wait(60), 0) << Slurp(dir + "/out.txt");
    EXPECT_TRUE(SaveDataFromXml(Save())) << "no loadable save after the way out";
    EXPECT_NE(Slurp(Events()).find("\"event\":\"save_flushed\",\"reason\":\"quit\""), std::string::npos);
  }
}

// Bought at frame 121 and the run over at 125, well inside the half second the write waits.
TEST_F(QuitFlush, APurchaseJustBeforeTheLastFrameIsSaved) {
  GameProcess game(Args({"--headless", "--ads", "none", "--press", "UpgradesButton@60", "--press", "UpButtonBlue@121",
                         "--frames", "125"}),
                   dir + "/out.txt");
  ASSERT_EQ(game.Wait(60), 0) << Slurp(dir + "/out.txt");
  const auto save = SaveDataFromXml(Save());
  ASSERT_TRUE(save);
  EXPECT_EQ(save->bluePrUpTimes, 2);
}

}  // namespace
