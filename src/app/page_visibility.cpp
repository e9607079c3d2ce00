#include "app/page_visibility.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "game/state/save_manager.h"

extern "C" EMSCRIPTEN_KEEPALIVE void bs_page_hidden() {
  if (SaveManager* manager = SaveManager::instance.Get()) manager->FlushPending("page_hidden");
}
#endif

namespace app {

void WritePendingSaveWhenThePageHides() {
#ifdef __EMSCRIPTEN__
  // A phone's browser hides the page when the player switches away and may discard it later
  // without a word; pagehide also covers a closed tab or a reload.
  EM_ASM({
    var hidden = function() { Module['_bs_page_hidden'](); };
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') hidden();
    });
    window.addEventListener('pagehide', hidden);
  });
#endif
}

}  // namespace app
