#pragma once
// Writes one JSON object per line: {"frame":N,"time":T,"event":"name", ...fields}.
// Used for testing and balancing; the same run gives the same file byte for byte.

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Engine;

class EventLog {
 public:
  struct Null {};
  // Texts are viewed, not copied: the fields live until the end of the Write call, and a closed
  // log then costs no allocation.
  using Value = std::variant<Null, bool, long long, double, std::string_view>;
  struct Field {
    std::string_view key;
    Value value;
    Field(std::string_view k, int v) : key(k), value(static_cast<long long>(v)) {}
    Field(std::string_view k, long long v) : key(k), value(v) {}
    Field(std::string_view k, std::uint64_t v) : key(k), value(static_cast<long long>(v)) {}
    Field(std::string_view k, float v) : key(k), value(static_cast<double>(v)) {}
    Field(std::string_view k, double v) : key(k), value(v) {}
    Field(std::string_view k, bool v) : key(k), value(v) {}
    Field(std::string_view k, const char* v) : key(k), value(std::string_view(v)) {}
    Field(std::string_view k, std::string_view v) : key(k), value(v) {}
    Field(std::string_view k, const std::string& v) : key(k), value(std::string_view(v)) {}
    Field(std::string_view k, Null) : key(k), value(Null{}) {}
  };

  ~EventLog();
  // Opens the file for writing; false (with a message) when it cannot.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  void Close();
  // A line could not be written (a full disk, a closed pipe): the message went to standard
  // error once, the file is closed, and the run should end, as its log is no longer whole.
  bool Failed() const { return failed_; }
  void Write(const Engine& engine, std::string_view event, std::initializer_list<Field> fields = {});
  // For tests: every line is also kept here when true.
  bool keepLines = false;
  std::string lines;

  static std::string FormatNumber(double v);
  static std::string Escape(std::string_view s);

 private:
  void Fail();
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string line_;
  bool failed_ = false;
};

}  // namespace engine
