#pragma once
// BitsAs<To>(from): the same bits seen as another type of the same size, as std::bit_cast does;
// the browser build's standard library has no std::bit_cast yet.

#include <cstring>

namespace engine {

template <class To, class From>
To BitsAs(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace engine
