#pragma once
// Runs a shell command for a test and keeps its exit status and its output (stderr included).

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace testsupport {

struct CommandResult {
  int status = -1;  // -1: did not start or did not exit normally
  std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

}  // namespace testsupport
