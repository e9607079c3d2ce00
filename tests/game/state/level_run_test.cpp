// Every per-run static lives in LevelRun: a mutable static that the game's sources declare is a
// reference into LevelRun, a handle to a live object, or one of the process-wide values below.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Declared {
  std::string where;
  std::string type;
  std::string name;
  std::string init;
};

// What outlives a battle, each with the reason it needs no row in the LevelRun table.
const std::map<std::string_view, std::string_view> kProcessWide{
    {"PlayerStats", "a shared record: the save file or the LevelRun table holds each field"},
    {"LevelFinishTrueFalse", "a shared record: the save file or the LevelRun table holds each field"},
    {"DailyQuest", "kept in the save file"},
    {"LevelRun", "the per-run record itself"},
    {"devOptions", "the command line"},
    {"gameBossSeenInPlay", "the bosses met since the program started"},
    {"log", "where messages go: the event log, the save manager's log"},
    {"resets", "the tests' reset registry"},
    {"loadOnTurnOn", "the save file is read once per run of the program"},
    {"saveAfterAction", "a pending write of the save file"},
    {"saveName", "the save file's name"},
    {"destroyTargetNumber", "census tuning, never changed"},
    {"daySetReward", "login reward tuning, never changed"},
    {"baseCost", "upgrade price tuning, never changed"},
    {"launch", "how the menu opens a replay window"},
    {"heldAlert", "a message that waits for the next alert banner, whichever scene shows it"},
    {"toldThisRun", "a damaged save is told once per run of the program"},
    {"doubledWin", "what an x2 advert added to a win, told on the home screen the battle returns to"},
    {"afterTutorial", "the how-to-play level's finish leads the next home screen to Levels"},
    {"keyboardUsed", "the keys printed on the skill buttons show once a key has been used in the program's run"},
    {"Preferences", "kept in the preferences file"},
};

// The text of a declaration from `from` up to its first `=`, `{` or `;` outside brackets; empty
// when a `(` comes first outside angle brackets (a function).
std::string Head(const std::string& text, std::size_t from, char& stop) {
  int angles = 0;
  int parens = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<') ++angles;
    if (c == '>') --angles;
    if (c == '(' && angles == 0) return {};
    if (c == '(') ++parens;
    if (c == ')') --parens;
    if (angles == 0 && parens == 0 && (c == '=' || c == '{' || c == ';')) {
      stop = c;
      return text.substr(from, i - from);
    }
  }
  return {};
}

bool StartsWithWord(std::string_view s, std::string_view word) {
  return s.substr(0, word.size()) == word && (s.size() == word.size() || s[word.size()] == ' ');
}

// Mutable statics: `static` or `inline` variables and plain variables at the start of a line.
std::vector<Declared> MutableStatics(const std::string& file, const std::string& text) {
  std::vector<Declared> found;
  std::size_t lineStart = 0;
  int lineNumber = 0;
  while (lineStart < text.size()) {
    ++lineNumber;
    std::size_t end = text.find('\n', lineStart);
    if (end == std::string::npos) end = text.size();
    std::size_t at = text.find_first_not_of(' ', lineStart);
    const bool indented = at != lineStart;
    std::string_view line(text.data() + at, end > at ? end - at : 0);
    const bool keyword = StartsWithWord(line, "static") || StartsWithWord(line, "inline");
    bool candidate = keyword;
    if (keyword) {
      while (StartsWithWord(line, "static") || StartsWithWord(line, "inline")) {
        const std::size_t skip = line.find(' ') + 1;
        at += skip;
        line.remove_prefix(skip);
      }
      candidate = !StartsWithWord(line, "constexpr") && !StartsWithWord(line, "const");
    } else if (!indented && !line.empty() && (std::isalpha(static_cast<unsigned char>(line[0])) || line[0] == '_')) {
      static const std::string_view kNotVariables[] = {"return", "using",     "namespace", "typedef", "template",
                                                       "class",  "struct",    "enum",      "constexpr", "const",
                                                       "extern", "friend",    "public:",   "private:", "protected:"};
      candidate = true;
      for (std::string_view word : kNotVariables)
        if (line.substr(0, word.size()) == word) candidate = false;
    }
    char stop = 0;
    std::string head = candidate ? Head(text, at, stop) : std::string();
    const std::size_t headSize = head.size();
    while (!head.empty() && head.back() == ' ') head.pop_back();
    const std::size_t nameStart = head.find_last_of(" &*") + 1;
    if (!head.empty() && nameStart > 0 && head.find('\n') == std::string::npos) {
      std::string init;
      if (stop == '=') {
        const std::size_t from = at + headSize + 1;
        init = text.substr(from, text.find(';', from) - from);
        init.erase(0, init.find_first_not_of(' '));
      }
      std::string type = head.substr(0, nameStart);
      while (!type.empty() && type.back() == ' ') type.pop_back();
      if (!type.empty()) found.push_back({file + ":" + std::to_string(lineNumber), type, head.substr(nameStart), init});
    }
    lineStart = end + 1;
  }
  return found;
}

std::vector<Declared> GameStatics() {
  std::vector<Declared> all;
  const std::filesystem::path root = BS_SOURCE_DIR "/src/game";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    for (Declared& d : MutableStatics(std::filesystem::relative(entry.path(), root).string(), text.str()))
      all.push_back(std::move(d));
  }
  return all;
}

bool Allowed(const Declared& d) {
  if (d.type.back() == '&') return d.init.rfind("LevelRun.", 0) == 0;
  if (d.type.rfind("engine::Handle<", 0) == 0) return true;  // follows its object, not a flag
  if (d.type == "AudioClip") return true;                     // loaded sound data
  return kProcessWide.contains(d.name);
}

TEST(LevelRunTest, TheScanSeesEveryKindOfStatic) {
  const std::string sample =
      "class A {\n"
      " public:\n"
      "  static inline bool pauseUnPauseGame = false;\n"
      "  static inline bool& destroyPlayer = LevelRun.destroyPlayer;\n"
      "  static inline std::function<void(int)> hook;\n"
      "  static inline constexpr int kLimit = 3;\n"
      "  static void Reset();\n"
      "};\n"
      "inline std::array<bool, kCount.size()> seen{};\n"
      "int frames = 0;\n"
      "void Step() {\n"
      "  static int calls;\n"
      "}\n";
  std::vector<std::string> names;
  for (const Declared& d : MutableStatics("sample.h", sample)) names.push_back(d.name);
  EXPECT_EQ(names, (std::vector<std::string>{"pauseUnPauseGame", "destroyPlayer", "hook", "seen", "frames", "calls"}));
}

TEST(LevelRunTest, EveryPerRunStaticIsInTheLevelRunTable) {
  const std::vector<Declared> statics = GameStatics();
  ASSERT_FALSE(statics.empty());
  for (const Declared& d : statics)
    EXPECT_TRUE(Allowed(d)) << d.where << ": `" << d.type << " " << d.name
                            << "` is a static outside LevelRun: make it a field of LevelRunRecord with a row in "
                               "its table (and keep the class's name as a reference), or say here why it outlives "
                               "a battle";
}

}  // namespace
