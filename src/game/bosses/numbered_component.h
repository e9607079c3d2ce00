#pragma once
// Numbered families: member N of a family is its one implementation constructed with N, and
// AddNumbered adds member `number` (1 … Count) to an object, so a family's templates can be
// built in one loop over its table.

#include <utility>

#include "engine/game_object.h"

template <class Family, int N>
class Numbered : public Family {
 public:
  Numbered() : Family(N) {}
};

template <template <int> class Of, int Count>
void AddNumbered(engine::GameObject& o, int number) {
  [&]<int... I>(std::integer_sequence<int, I...>) {
    ((number == I + 1 ? (void)o.AddComponent<Of<I + 1>>() : void()), ...);
  }(std::make_integer_sequence<int, Count>{});
}
