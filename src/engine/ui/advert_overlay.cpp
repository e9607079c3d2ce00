/*
 * Builds the advert panel from labels and images on an overlay root and keeps handles to the root,
 * the countdown and the bar fill. Show creates them, Update rewrites the two moving parts through
 * their handles, and Remove destroys the tree and empties the handles. An Update with no panel up
 * finds no widgets and does nothing.
 */
#include "engine/ui/advert_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/ui/overlay_panel.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {
constexpr Color kText{235, 240, 255, 255};
}  // namespace

void AdvertOverlay::Show(Engine& engine, bool testMode, std::function<void()> onClose) {
  // The fill sits one layer above its track, which has the same place and size and would otherwise
  // compete with it for draw order.
  constexpr int kBack = kOverlayLayer + 1, kFront = kOverlayLayer + 2, kTop = kOverlayLayer + 3;
  GameObject& root = OverlayPanel::Create(engine, "AdvertOverlay", {8, 10, 28, 240});
  AddImageObject(root, "AdvertCard", {0, 80}, {860, 900}, {34, 44, 92, 255}, kBack);
  AddLabelObject(root, "AdvertTitle", "Rewarded video", {0, 420}, 72, kFront, kText, true);
  AddLabelObject(root, "AdvertNote", testMode ? "Test advert" : "Advert", {0, 320}, 44, kFront, {170, 185, 230, 255});
  countdown_ = GameObject::HandleOf(
      &AddLabelObject(root, "AdvertCountdown", "", {0, 60}, 220, kFront, {255, 214, 92, 255}, true));
  AddImageObject(root, "AdvertBarBack", {0, -220}, {700, 40}, {20, 24, 52, 255}, kFront);
  progress_ = GameObject::HandleOf(&AddImageObject(root, "AdvertBar", {0, -220}, {700, 40}, {92, 200, 255, 255}, kTop));
  AddLabelObject(root, "AdvertHint", "Watch to the end for your reward", {0, -320}, 40, kFront, kText);
  Button& close = AddButtonObject(root, "AdvertClose", "X", {430, 860}, {120, 120}, {200, 60, 80, 255}, kBack, kText);
  close.AddListener(std::move(onClose));
  root_ = root.GetHandle();
}

void AdvertOverlay::Update(double secondsLeft, double advertSeconds) {
  // Rounds up, so 4.2 seconds left shows 5; the small bias keeps rounding noise just above 5 from
  // showing 6.
  if (Label* l = countdown_.Get()) l->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft - 1e-6))));
  // With 6 of 15 seconds left the bar is 0.6 full; an advert of no length shows a full bar instead
  // of dividing by zero.
  if (Image* bar = progress_.Get())
    bar->fillAmount =
        advertSeconds > 0 ? static_cast<float>(std::clamp(1.0 - secondsLeft / advertSeconds, 0.0, 1.0)) : 1.0f;
}

void AdvertOverlay::Remove(Engine& engine, bool silence) {
  if (GameObject* o = root_.Get()) OverlayPanel::Remove(engine, *o, silence);
  root_.Reset();
  countdown_.Reset();
  progress_.Reset();
}

}  // namespace engine
