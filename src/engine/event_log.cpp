#include "engine/event_log.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/engine.h"

namespace engine {

EventLog::~EventLog() { Close(); }

bool EventLog::Open(const std::string& path) {
  Close();
  failed_ = false;
  path_ = path;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    std::fprintf(stderr, "Cannot write the event log '%s': %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

void EventLog::Close() {
  if (file_ && std::fclose(file_) != 0) {
    file_ = nullptr;
    Fail();
  }
  file_ = nullptr;
}

void EventLog::Fail() {
  const int err = errno;
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (failed_) return;
  failed_ = true;
  std::fprintf(stderr, "Cannot write the event log '%s': %s; the run stops\n", path_.c_str(), std::strerror(err));
}

namespace {

// Appends what printf("%.Nf") writes, without its temporary strings.
void AppendFixed(std::string& out, double v, int precision) {
  // The largest double has 309 digits before the point; sign, point and six decimals bring it to
  // 317.
  char buf[400];  // the longest double written in full
#if defined(__cpp_lib_to_chars)
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
  if (ec == std::errc{}) out.append(buf, end);
#else
  // The browser build's library has no floating-point to_chars.
  const int n = std::snprintf(buf, sizeof buf, "%.*f", precision, v);
  if (n > 0) out.append(buf, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buf - 1));
#endif
}

void AppendNumber(std::string& out, double v) {
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  if (v == std::floor(v) && std::abs(v) < 1e15) {
    AppendFixed(out, v, 0);
    return;
  }
  // Marks where this number begins, so trimming cannot eat earlier text. 2.5 becomes "2.500000"
  // and then "2.5"; 0.0000001 becomes "0.000000" and ends as "0".
  const std::size_t start = out.size();
  AppendFixed(out, v, 6);
  // Trailing zeros of the fraction go, and then a bare point.
  while (out.size() > start && out.back() == '0') out.pop_back();
  if (out.size() > start && out.back() == '.') out.pop_back();
}

template <class Integer>
void AppendInteger(std::string& out, Integer v) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec == std::errc{}) out.append(buf, end);
}

void AppendEscaped(std::string& out, std::string_view s) {
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // escaped as control characters; they are copied unchanged instead.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
}

}  // namespace

std::string EventLog::FormatNumber(double v) {
  std::string s;
  AppendNumber(s, v);
  return s;
}

std::string EventLog::Escape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  AppendEscaped(out, s);
  return out;
}

void EventLog::Write(const Engine& engine, std::string_view event, std::initializer_list<Field> fields) {
  if (!file_ && !keepLines) return;
  // One buffer for every line: a steady run writes its log without allocating.
  std::string& line = line_;
  line.clear();
  line += "{\"frame\":";
  AppendInteger(line, engine.time.frameCount);
  line += ",\"time\":";
  AppendNumber(line, engine.time.time);
  line += ",\"event\":\"";
  AppendEscaped(line, event);
  line += '"';
  for (const Field& f : fields) {
    line += ",\"";
    AppendEscaped(line, f.key);
    line += "\":";
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Null>) line += "null";
          else if constexpr (std::is_same_v<T, bool>) line += v ? "true" : "false";
          else if constexpr (std::is_same_v<T, long long>) AppendInteger(line, v);
          else if constexpr (std::is_same_v<T, double>) AppendNumber(line, v);
          else {
            line += '"';
            AppendEscaped(line, v);
            line += '"';
          }
        },
        f.value);
  }
  line += "}\n";
  // Each line goes out at once, so a reader follows the run as it goes and a full disk is
  // noticed at the line it cuts off.
  if (file_ && (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)) Fail();
  if (keepLines) lines += line;
}

}  // namespace engine
