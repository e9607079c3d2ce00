#include "game/state/save_file_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "game/state/save_data_xml.h"
#include "platform/file_io.h"
#include "state_test_support.h"

namespace {

using statetest::Exists;
using statetest::FilesIn;
using statetest::WriteTempPath;
using statetest::ReadFile;
using statetest::WriteFile;
using Status = SaveFileStore::ReadStatus;

class SaveFileStoreTest : public statetest::StateTest {
 protected:
  // The log callbacks hold a pointer to this fixture, so a store made here must not outlive the
  // test.
  SaveFileStore Store() { return SaveFileStore(dir, "Slot", CapturingLog()); }
  std::string Path() { return dir + "/Slot.save"; }
  // FormatSaveFloat turns the coin value into 1E+07, so a float in exponent form is among the
  // sample values.
  static SaveData Sample() {
    SaveData s;
    s.saveName = "Slot";
    s.playerLevel = 7;
    s.playerBubbleCoin = 1e7f;
    s.mondayReward = true;
    return s;
  }
};

TEST_F(SaveFileStoreTest, WritesAndReadsBack) {
  ASSERT_TRUE(Store().Write(Sample()));
  EXPECT_EQ(Store().Path(), Path());
  const auto r = Store().Read();
  ASSERT_EQ(r.status, Status::Loaded);
  EXPECT_EQ(r.data.playerLevel, 7);
  EXPECT_EQ(r.data.playerBubbleCoin, 1e7f);
  EXPECT_TRUE(r.data.mondayReward);
  EXPECT_EQ(infoLines, (std::vector<std::string>{"Saved", "Loaded"}));
  EXPECT_TRUE(errorLines.empty());
  // The temporary file that a write goes through must be gone once Write has returned.
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"Slot.save"});
}

// A missing file has a status of its own and is no error, so neither list gets a line.
TEST_F(SaveFileStoreTest, NoFileIsANewGame) {
  const auto r = Store().Read();
  EXPECT_EQ(r.status, Status::NoFile);
  EXPECT_TRUE(infoLines.empty());
  EXPECT_TRUE(errorLines.empty());
}

TEST_F(SaveFileStoreTest, WritesIntoAFolderThatDoesNotExistYet) {
  // Two folder levels are missing here, a and a/b, and Write has to create both.
  SaveFileStore store(dir + "/a/b", "Slot", CapturingLog());
  ASSERT_TRUE(store.Write(Sample()));
  EXPECT_EQ(store.Read().status, Status::Loaded);
}

TEST_F(SaveFileStoreTest, UnreadableFileIsSetAsideWithItsBytes) {
  // Cutting 40 bytes takes away at least the closing root tag, which is 11 characters long, so the
  // rest is not well-formed XML.
  const std::string valid = SaveDataToXml(Sample());
  const struct {
    const char* what;
    // A std::string rather than a C string, because one case begins with a zero byte and would
    // otherwise count as empty.
    std::string bytes;
  } cases[] = {
      {"truncated", valid.substr(0, valid.size() - 40)},
      {"not XML", std::string("\x00\x01garbage\xff", 11)},
      {"empty", ""},
      {"bad value", "<SaveData><playerLevel>7.5</playerLevel></SaveData>"},
  };
  // Counts the cases from 1 and serves twice: as the suffix expected on the set-aside file and as
  // the number of error lines so far, since errorLines is not cleared between cases.
  int n = 0;
  for (const auto& c : cases) {
    ++n;
    WriteFile(Path(), c.bytes);
    const auto r = Store().Read();
    EXPECT_EQ(r.status, Status::Unreadable) << c.what;
    // Each one gets its own name; the earlier ones are left as they were.
    const std::string aside = Path() + ".unreadable-" + std::to_string(n);
    EXPECT_EQ(r.setAsidePath, aside) << c.what;
    EXPECT_EQ(ReadFile(aside), c.bytes) << c.what;
    EXPECT_FALSE(Exists(Path())) << c.what;
    ASSERT_EQ(errorLines.size(), static_cast<std::size_t>(n)) << c.what;
    EXPECT_NE(errorLines.back().find(aside), std::string::npos) << errorLines.back();
  }
  // Checked again after all four cases, to show that later ones did not overwrite the first
  // set-aside file.
  EXPECT_EQ(ReadFile(Path() + ".unreadable-1"), cases[0].bytes);

  // The next write starts a fresh file.
  ASSERT_TRUE(Store().Write(Sample()));
  EXPECT_EQ(Store().Read().status, Status::Loaded);
}

TEST_F(SaveFileStoreTest, InterruptedWriteLeavesTheOldFileLoadable) {
  ASSERT_TRUE(Store().Write(Sample()));
  // A crash after the temporary file was written but before the rename.
  WriteFile(Path() + ".tmp-" + std::to_string(statetest::DeadPid()), "<SaveData><playerLevel>9");
  auto r = Store().Read();
  ASSERT_EQ(r.status, Status::Loaded);
  EXPECT_EQ(r.data.playerLevel, 7);

  SaveData next = Sample();
  next.playerLevel = 8;
  ASSERT_TRUE(Store().Write(next));
  EXPECT_EQ(Store().Read().data.playerLevel, 8);
  // A copy of the game that is still running may be writing its own.
  const std::string live = Path() + ".tmp-" + std::to_string(::getppid());
  WriteFile(live, "<SaveData>");
  EXPECT_EQ(Store().Read().status, Status::Loaded);
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"Slot.save", "Slot.save.last-good",
                                                     "Slot.save.tmp-" + std::to_string(::getppid())}))
      << "only the cut-off write's file is cleared";
}

TEST_F(SaveFileStoreTest, OnlyRegularFilesOfASaneSizeAreRead) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    bool setAside;
  } cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
      {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, false},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, false},
      {"a regular file over 16 MB",
       [](const std::string& p) { WriteFile(p, std::string(platform::kMaxReadBytes + 1, ' ')); }, true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    errorLines.clear();
    c.make(Path());
    const auto r = Store().Read();
    EXPECT_EQ(r.status, Status::Unreadable) << c.what;
    EXPECT_EQ(r.setAsidePath.empty(), !c.setAside) << c.what;
    EXPECT_EQ(Exists(Path()) || std::filesystem::is_symlink(Path()), !c.setAside) << c.what;
    ASSERT_EQ(errorLines.size(), 1u) << c.what;
    EXPECT_EQ(errorLines[0].find('\n'), std::string::npos) << c.what;
    if (!c.setAside) continue;
    EXPECT_EQ(std::filesystem::file_size(r.setAsidePath), platform::kMaxReadBytes + 1) << c.what;
  }
}

TEST_F(SaveFileStoreTest, FailedWriteKeepsThePreviousFile) {
  ASSERT_TRUE(Store().Write(Sample()));
  const std::string before = ReadFile(Path());
  // The temporary file cannot be created when its name is taken by a folder.
  std::filesystem::create_directory(WriteTempPath(Path()));
  SaveData next = Sample();
  // A level other than the sample's makes the bytes differ, so an overwritten file would show in
  // the comparison below.
  next.playerLevel = 8;
  EXPECT_FALSE(Store().Write(next));
  EXPECT_EQ(ReadFile(Path()), before);
  ASSERT_EQ(errorLines.size(), 1u);
  EXPECT_NE(errorLines[0].find("previous save file is unchanged"), std::string::npos) << errorLines[0];
}

TEST_F(SaveFileStoreTest, EachWriteKeepsTheSaveItReplacesAsTheLastGoodCopy) {
  const std::string copy = Path() + ".last-good";
  SaveData save = Sample();
  ASSERT_TRUE(Store().Write(save));
  EXPECT_FALSE(Exists(copy)) << "a first write has nothing to keep";
  const std::string first = ReadFile(Path());
  save.playerLevel = 8;
  ASSERT_TRUE(Store().Write(save));
  EXPECT_EQ(ReadFile(copy), first);
  // A save damaged on disk is never taken for a good one.
  WriteFile(Path(), first.substr(0, first.size() / 2));
  save.playerLevel = 9;
  ASSERT_TRUE(Store().Write(save));
  EXPECT_EQ(ReadFile(copy), first);
  EXPECT_EQ(Store().Read().data.playerLevel, 9);
}

TEST_F(SaveFileStoreTest, AnUnreadableSaveFallsBackToItsLastGoodCopy) {
  const std::string copy = Path() + ".last-good";
  const struct {
    const char* what;
    const char* copyBytes;  // null: no copy
    Status status;
    int level;
    bool copySetAside;
  } cases[] = {
      {"a good copy", "", Status::Restored, 7, false},
      {"a damaged copy", "<SaveData><playerLevel>7", Status::Unreadable, SaveData{}.playerLevel, true},
      {"no copy", nullptr, Status::Unreadable, SaveData{}.playerLevel, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    errorLines.clear();
    if (c.copyBytes) WriteFile(copy, *c.copyBytes ? c.copyBytes : SaveDataToXml(Sample()));
    WriteFile(Path(), "<SaveData><playerLevel>");
    const auto r = Store().Read();
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.data.playerLevel, c.level);
    EXPECT_EQ(ReadFile(r.setAsidePath), "<SaveData><playerLevel>");
    EXPECT_EQ(Exists(copy + ".unreadable-1"), c.copySetAside);
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find(c.status == Status::Restored ? "last good copy" : "new game"), std::string::npos)
        << errorLines[0];
  }
}

TEST_F(SaveFileStoreTest, DeleteRemovesTheFileOnce) {
  ASSERT_TRUE(Store().Write(Sample()));
  ASSERT_TRUE(Store().Write(Sample()));
  EXPECT_TRUE(Store().Delete());
  EXPECT_FALSE(Exists(Path()));
  EXPECT_FALSE(Exists(Path() + ".last-good")) << "a deleted save does not come back from its copy";
  EXPECT_FALSE(Store().Delete());
  EXPECT_EQ(infoLines, (std::vector<std::string>{"Saved", "Saved", "Deleted"}));
  EXPECT_TRUE(errorLines.empty());
}

}  // namespace
