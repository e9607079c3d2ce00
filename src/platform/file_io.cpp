#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  // write may take only part of the bytes, so the rest is offered again; a signal that interrupts
  // it is no failure.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SetError(std::string* error, const std::string& what, int err) {
  if (error) *error = what + ": " + std::strerror(err);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

namespace {

// Reads a regular file up to `limit` bytes: a longer one is an error when `whole`, else cut there.
bool ReadUpTo(const std::string& path, std::size_t limit, bool whole, std::string& out, ReadFailure* failure) {
  auto fail = [&](int err, std::string what, bool notRegular = false) {
    if (failure) *failure = {err, notRegular, std::move(what)};
    return false;
  };
  out.clear();
  // O_NONBLOCK: opening a FIFO with no writer must not hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno, std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(EINVAL, "not a regular file", true);
  }
  const std::string tooLarge = "larger than " + std::to_string(limit >> 20) + " MB";
  if (whole && static_cast<std::uintmax_t>(st.st_size) > limit) {
    ::close(fd);
    return fail(EFBIG, tooLarge);
  }
  char buf[8192];
  while (out.size() < limit || whole) {
    const ssize_t n = ::read(fd, buf, std::min(sizeof buf, whole ? sizeof buf : limit - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return fail(e, std::strerror(e));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (whole && out.size() > limit) {
      ::close(fd);
      out.clear();
      return fail(EFBIG, tooLarge);
    }
  }
  ::close(fd);
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out, ReadFailure* failure) {
  return ReadUpTo(path, kMaxReadBytes, true, out, failure);
}

bool ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& out, ReadFailure* failure) {
  return ReadUpTo(path, maxBytes, false, out, failure);
}

bool RemoveFile(const std::string& path, int* err) {
  if (::unlink(path.c_str()) == 0) return true;
  if (err) *err = errno;
  return false;
}

namespace {

// The process named by `digits` (a whole decimal pid) has ended; ours never has.
bool ProcessGone(std::string_view digits) {
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid == ::getpid()) return false;
  // Another running copy of the game may be writing its own.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes the entries of `folder` that `stale` picks by name.
template <class Stale>
void RemoveFrom(const std::string& folder, Stale stale) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  bool removed = false;
  while (const dirent* entry = ::readdir(dir))
    if (stale(std::string_view(entry->d_name)) && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) removed = true;
  ::closedir(dir);
  if (removed) SyncFolder(folder);
}

}  // namespace

void RemoveStaleTempFiles(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
  RemoveFrom(FolderOf(path), [&](std::string_view name) {
    return name.starts_with(prefix) && ProcessGone(name.substr(prefix.size()));
  });
}

void RemoveStaleTempFilesIn(const std::string& folder, std::string_view namePrefix) {
  RemoveFrom(folder, [&](std::string_view name) {
    const auto at = name.rfind(".tmp-");
    return name.starts_with(namePrefix) && at != std::string_view::npos && at > 0 && ProcessGone(name.substr(at + 5));
  });
}

void RemoveDeadProcessFolders(const std::string& prefix) {
  const std::string parent = FolderOf(prefix);
  const std::string start = prefix.substr(prefix.find_last_of('/') + 1);
  DIR* dir = ::opendir(parent.c_str());
  if (!dir) return;
  std::vector<std::string> dead;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(start)) continue;
    const std::string_view rest = name.substr(start.size());
    if (ProcessGone(rest.substr(0, rest.find('-')))) dead.push_back(parent + "/" + std::string(name));
  }
  ::closedir(dir);
  std::error_code ec;
  for (const std::string& folder : dead) std::filesystem::remove_all(folder, ec);
}

std::string MoveAsideNumbered(const std::string& path, std::string_view suffix, int* err) {
  int e = 0;
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = path + std::string(suffix) + "-" + std::to_string(n);
    // The rename itself finds out whether the name is free, so there is no gap between looking and
    // moving. With "-1" and "-2" taken, the file ends in "-3"; an error other than EEXIST would
    // not go away with another number, so it ends the search.
    if (RenameNoReplace(path, aside)) {
      SyncFolder(FolderOf(path));
      return aside;
    }
    e = errno;
    if (e != EEXIST) break;
  }
  if (err) *err = e;
  return {};
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error, unsigned mode) {
  RemoveStaleTempFiles(path);
  const std::string temp = path + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
  // Exactly these bits, whatever the umask or a file left under this name had.
  if (fd >= 0 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
    SetError(error, "cannot restrict " + temp, errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (fd < 0) {
    SetError(error, "cannot create " + temp, errno);
    return false;
  }
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
    const int e = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, "cannot write " + temp, e);
    return false;
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    SetError(error, "cannot replace " + path, e);
    return false;
  }
  // The rename only survives a power cut once the folder itself is flushed.
  SyncFolder(FolderOf(path));
  return true;
}

void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#ifdef __EMSCRIPTEN__
  // The page's file system is memory; its data folder reaches IndexedDB only when synced.
  EM_ASM({
    if (Module['bsPersist']) Module['bsPersist']();
  });
#endif
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL and ENOSYS mean that the flag or the call is not supported. Any other error, EEXIST
  // included, is the answer and stays in errno for the caller.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without RENAME_NOREPLACE: a hard link also refuses an existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
#else
  // The browser's file system has neither; only this page uses it, so a look first cannot race.
  struct stat st {};
  // lstat does not follow links, so even a dangling link counts as an existing name.
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool MakeDirectories(const std::string& dir, std::string* error) {
  if (dir.empty()) {
    if (error) *error = "no folder given";
    return false;
  }
  // "/a/b" creates "/a", then "/a/b". Starting at 1 skips the leading slash, which would give an
  // empty name.
  for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos != dir.size() && dir[pos] != '/') continue;
    const std::string part = dir.substr(0, pos);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
      SetError(error, "cannot create " + part, errno);
      return false;
    }
  }
  struct stat st {};
  // mkdir also reports EEXIST for a plain file of that name, so the type is checked here.
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error) *error = dir + " is not a folder";
    return false;
  }
  return true;
}

std::string DefaultDataFolder(std::string_view appName) {
  // An empty variable counts as unset; without HOME the user database supplies the home folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + std::string(appName);
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
  }
  if (!home || !*home) return {};
  return std::string(home) + "/.local/share/" + std::string(appName);
}

}  // namespace platform
