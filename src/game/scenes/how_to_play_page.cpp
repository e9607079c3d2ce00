#include "game/feedback/sound_attach_to_button.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu_pages.h"
#include "game/tutorial/button_start_skip_tutorial.h"

namespace game {

using namespace menu_layout;

// What the tutorial teaches, and the button that starts it.
void BuildTutorialPage(engine::Engine&, engine::GameObject& page) {
  engine::Label& about = engine::AddLabelObject(
      page, "HowToPlayText",
      "A short guided level: the score, the clock, the three skills and the ship are shown one at a time, "
      "then you clear a first wave of two bubbles.",
      {0, 250}, 48, kPageLayer + 1, kCaptionColor);
  about.size = {860, 420};
  about.wrap = true;
  auto& start = page.AddComponent<ButtonStartSkipTutorial>();
  engine::Button& button =
      AddGlossyButton(page, "StartTutorialButton", "Start", {0, -200}, {480, 170}, button_looks::kCollect, kPageLayer + 1);
  button.AddListener([] {
    if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
  });
  Bind(button, start, &ButtonStartSkipTutorial::StartTutorial);
}

}  // namespace game
