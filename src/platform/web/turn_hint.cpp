#include "platform/web/turn_hint.h"

#include <emscripten.h>

namespace platform {

bool TakePhoneTurnedSideways() {
  return EM_ASM_INT({ return Module['bsTakeTurned'] && Module['bsTakeTurned']() ? 1 : 0; }) != 0;
}

}  // namespace platform
