#pragma once
// In the browser, a page that is hidden or left may be ended without another frame: a pending
// save is written then. Nothing on the desktop, where the window's focus events do it.

namespace app {

void WritePendingSaveWhenThePageHides();

}  // namespace app
