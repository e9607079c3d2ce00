#include "engine/event_log.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/engine.h"

namespace engine {

EventLog::~EventLog() { Close(); }

bool EventLog::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    std::fprintf(stderr, "Cannot write the event log '%s': %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

void EventLog::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::string EventLog::FormatNumber(double v) {
  if (!std::isfinite(v)) return "null";
  if (v == std::floor(v) && std::abs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string EventLog::Escape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out;
}

void EventLog::Write(const Engine& engine, std::string_view event, std::initializer_list<Field> fields) {
  if (!file_ && !keepLines) return;
  std::string line = "{\"frame\":" + std::to_string(engine.time.frameCount) + ",\"time\":" +
                     FormatNumber(engine.time.time) + ",\"event\":\"" + Escape(event) + "\"";
  for (const Field& f : fields) {
    line += ",\"" + Escape(f.key) + "\":";
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Null>) line += "null";
          else if constexpr (std::is_same_v<T, bool>) line += v ? "true" : "false";
          else if constexpr (std::is_same_v<T, long long>) line += std::to_string(v);
          else if constexpr (std::is_same_v<T, double>) line += FormatNumber(v);
          else line += "\"" + Escape(v) + "\"";
        },
        f.value);
  }
  line += "}\n";
  if (file_) std::fputs(line.c_str(), file_);
  if (keepLines) lines += line;
}

}  // namespace engine
