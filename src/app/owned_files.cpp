#include "app/owned_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "game/state/preferences_file.h"
#include "game/state/save_manager.h"
#include "platform/online_credentials.h"
#include "platform/platform_settings.h"

namespace app {

namespace fs = std::filesystem;

namespace {

bool IsOwnedName(const std::string& name) {
  for (const std::string& owned : OwnedFileNames())
    if (name.starts_with(owned)) return true;
  return false;
}

// Follows links in the last part too, even a link to a file that does not exist yet (which
// opening for writing would create).
fs::path Resolve(fs::path p) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? p : resolved;
}

}  // namespace

std::vector<std::string> OwnedFileNames() {
  return {std::string(SaveManager::kSaveName) + ".save", platform::GameServicesSettings{}.leaderboardFileName,
          platform::OnlineCredentialsFile::kFileName, std::string(preferences_file::kFileName)};
}

bool NamesAnOwnedFile(const std::string& path, const std::string& dataDirectory) {
  const fs::path file = Resolve(path);
  const fs::path folder = Resolve(dataDirectory);
  if (file.parent_path() == folder && IsOwnedName(file.filename().string())) return true;
  // A hard link is the same file under a name of its own.
  struct stat target {};
  if (::stat(file.c_str(), &target) != 0) return false;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    struct stat st {};
    if (IsOwnedName(entry.path().filename().string()) && ::stat(entry.path().c_str(), &st) == 0 &&
        st.st_dev == target.st_dev && st.st_ino == target.st_ino)
      return true;
  }
  return false;
}

}  // namespace app
