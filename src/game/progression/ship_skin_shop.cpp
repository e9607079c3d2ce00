#include "game/progression/ship_skin_shop.h"

#include "engine/engine.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

namespace {

constexpr engine::Color kOpaque{255, 255, 255, 255};
constexpr engine::Color kFaded{255, 255, 255, 50};
// The price the player cannot pay yet: muted, yet readable on the greyed button.
constexpr engine::Color kFadedText{196, 200, 216, 255};

// Next and previous: the browsed skin moves by one, wrapping, and its preview takes the old one's place.
void Browse(const SkinPreviews& previews, int step) {
  // Skins are numbered from 1 and the preview array from 0, hence the shifts by one; a number
  // outside 1 to 6 would index past the array.
  const int from = PlayerStats.playerType;
  if (from < 1 || from > 6) return;
  // Adding 6 keeps the left side of % from going negative. From 1, a step of -1 gives (0 - 1 + 6)
  // % 6 + 1 = 6; from 6, a step of 1 gives 12 % 6 + 1 = 1.
  const int to = (from - 1 + step + 6) % 6 + 1;
  PlayerStats.playerType = to;
  SetActive(previews[static_cast<std::size_t>(to - 1)], true);
  SetActive(previews[static_cast<std::size_t>(from - 1)], false);
}

void ButtonSound() {
  if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->ButtonSound();
}

}  // namespace

void PlTypeNextButton::ButtonPressedNext() { Browse(playerTypes, 1); }
void PlTypePreviousButton::ButtonPressPr() { Browse(playerTypes, -1); }

void PlTypeTextSc::Start() { playerTypeText = gameObject().GetComponent<engine::Label>(); }

void PlTypeTextSc::Update() {
  // Shows the name stored by the previous Update. When the browsed number is out of range, the old
  // name and previews stay.
  if (playerTypeText) playerTypeText->SetText(typeText);
  const int browsed = PlayerStats.playerType;
  if (browsed < 1 || browsed > 6) return;
  typeText = std::string(kSkins[static_cast<std::size_t>(browsed - 1)].name);
  for (int skin = 1; skin <= 6; ++skin) SetActive(playerTypes[static_cast<std::size_t>(skin - 1)], skin == browsed);
}

void PlTypeChangeSc::Start() {
  thisText = gameObject().GetComponent<engine::Label>();
  ShowLabel();
}

void PlTypeChangeSc::Update() { ShowLabel(); }

// Offers all six skins to the check below, which ignores every one but the browsed skin. The label
// gets the text of the previous call, so a change shows one call later.
void PlTypeChangeSc::ShowLabel() {
  if (thisText) thisText->SetText(textToDisplay);
  for (int skin = 1; skin <= 6; ++skin)
    CheckWhichTextToDisplay(skin, skin, PlayerTypeOwned(skin), std::to_string(kSkins[static_cast<std::size_t>(skin - 1)].price));
}

void PlTypeChangeSc::CheckWhichTextToDisplay(int plTypeNum, int chosenPlType, bool plTypeName,
                                             const std::string& buyTextToPass) {
  if (plTypeNum != PlayerStats.playerType) return;
  const int price = kSkins[static_cast<std::size_t>(plTypeNum - 1)].price;
  if (plTypeName) {
    SetActive(starImg, false);
    SetActive(redButton, false);
    SetActive(greyButton, false);
    SetActive(yellowButton, true);
    textToDisplay = chosenPlType == PlayerStats.chosenplayerType ? usingNow : changeText;
    if (thisText) thisText->color = kOpaque;
    return;
  }
  const bool affordable = PlayerStats.playerStars >= price;
  SetActive(redButton, affordable);
  SetActive(greyButton, !affordable);
  SetActive(starImg, true);
  SetActive(yellowButton, false);
  if (engine::Image* star = starChnageColor.Get()) star->color = affordable ? kOpaque : kFaded;
  buyText = buyTextToPass;
  textToDisplay = buyTextToPass;
  if (thisText) thisText->color = affordable ? kOpaque : kFadedText;
}

// At most one skin acts per press, because the check skips those not browsed and never changes
// playerType itself.
void PlTypeChangeSc::ButtonPressedChangeOrBuy() {
  for (int skin = 1; skin <= 6; ++skin)
    CheckIfCahngeOrBuyPlayerType(skin, skin, PlayerTypeOwned(skin), kSkins[static_cast<std::size_t>(skin - 1)].price);
}

void PlTypeChangeSc::CheckIfCahngeOrBuyPlayerType(int plTypeNum, int chosenPlType, bool plTypeFullName,
                                                  int amountOfStarsPay) {
  if (plTypeNum != PlayerStats.playerType) return;
  if (plTypeFullName) {
    ButtonSound();
    // Pressing on the equipped skin only shows a notice; nothing changes, so no save is asked for.
    if (PlayerStats.chosenplayerType == chosenPlType) {
      ShowMenuAlert(alert_texts::kSkinAlreadyUsed);
      return;
    }
    PlayerStats.chosenplayerType = chosenPlType;
    ShowMenuAlert(alert_texts::kSkinApplied);
    SaveManager::saveAfterAction = true;
    return;
  }
  if (PlayerStats.playerStars < amountOfStarsPay) {
    RefusePress(engine(), alert_texts::kNotEnoughStarsSkin);
    return;
  }
  // With 75 stars, buying Type03 for 70 leaves 5. Payment, ownership and equipping are all done
  // before the save is requested.
  PlayerStats.playerStars -= amountOfStarsPay;
  PlayerTypeOwned(plTypeNum) = true;
  PlayerStats.chosenplayerType = chosenPlType;
  ButtonSound();
  SaveManager::saveAfterAction = true;
}

void PlayerHaveStarsSc::Start() { thisText = gameObject().GetComponent<engine::Label>(); }

void PlayerHaveStarsSc::Update() {
  if (thisText) thisText->SetText(std::to_string(PlayerStats.playerStars));
}
