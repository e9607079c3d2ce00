#include <string>

#include "game/scenes/menu/settings.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::GameObject;
using namespace menu_layout;

// The switches in their order: caption, object names of the two looks, the looks' fields and the
// operation both looks are bound to.
struct Switch {
  const char* caption;
  const char* on;
  const char* off;
  Settings::Object Settings::*onField;
  Settings::Object Settings::*offField;
  void (Settings::*press)();
};
constexpr Switch kSwitches[] = {
    {"Vibration", "vibrationOn", "vibrationOff", &Settings::vibrationOn, &Settings::vibrationOff,
     &Settings::PhoneVibrationOnOff},
    {"Sound", "soundOn", "soundOff", &Settings::soundOn, &Settings::soundOff, &Settings::PhoneSoundOnOff},
    {"How to play button", "howToPlayOn", "howToPlayOff", &Settings::howToPlayOn, &Settings::howToPlayOff,
     &Settings::HowToPlayOnOff},
    {"Google Play sign-in", "googlePlayOn", "googlePlayOff", &Settings::googlePlayOn, &Settings::googlePlayOff,
     &Settings::GooglePlayOnOff},
    {"Colour symbols", "colourAidOn", "colourAidOff", &Settings::colourAidOn, &Settings::colourAidOff,
     &Settings::ColourAidOnOff},
    {"Reduce flashing", "reducedFlashOn", "reducedFlashOff", &Settings::reducedFlashOn, &Settings::reducedFlashOff,
     &Settings::ReducedFlashOnOff},
};
// Six rows between the page's title and its foot.
constexpr float kFirstRowY = 450, kRowStep = 215, kRowHeight = 180;

}  // namespace

void BuildSettingsPage(engine::Engine& engine, GameObject& page) {
  // Not on the page: the switches' saved values must show (and hide the how-to-play button) as
  // soon as the menu opens, not when the page is first opened.
  GameObject& owner = engine.CreateObject("Settings");
  auto& settings = owner.AddComponent<Settings>();
  settings.placeholder = owner.AddChild("SettingsPlaceholder").GetHandle();
  // The home screen's buttons exist (and are active) by the time its pages are built.
  if (GameObject* howToPlay = engine.Find("HowToPlayButton")) settings.howToPlayButton = howToPlay->GetHandle();
  float y = kFirstRowY;
  for (const Switch& s : kSwitches) {
    engine::Image& card = engine::AddImageObject(page, std::string(s.on) + "Row", {0, y}, {920, kRowHeight}, kCardColor,
                                                 kPageLayer + 1);
    card.shape.cornerRadius = 0.15f;
    engine::Label& caption = engine::AddLabelObject(card.gameObject(), "Caption", s.caption, {-170, 0}, 46,
                                                    kPageLayer + 2, {255, 255, 255, 255});
    caption.size = {540, 80};
    caption.align = engine::TextAlign::Left;
    engine::Button& on =
        AddGlossyButton(card.gameObject(), s.on, "ON", {300, 0}, {240, 130}, button_looks::kCollect, kPageLayer + 2);
    engine::Button& off =
        AddGlossyButton(card.gameObject(), s.off, "OFF", {300, 0}, {240, 130}, button_looks::kGrey, kPageLayer + 2);
    for (engine::Button* look : {&on, &off}) {
      Bind(*look, settings, s.press);
      look->AddListener([] {
        if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
      });
    }
    settings.*s.onField = on.gameObject().GetHandle();
    settings.*s.offField = off.gameObject().GetHandle();
    y -= kRowStep;
  }
}

}  // namespace game
