#pragma once
// The skins page: browsing the six skins (PlTypeNextButton, PlTypePreviousButton), the browsed
// skin's name and preview (PlTypeTextSc), the buy, equip or equipped button (PlTypeChangeSc)
// and the stars owned (PlayerHaveStarsSc).

#include <array>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"

struct SkinRow {
  std::string_view name;
  int price;  // stars
};
inline constexpr std::array<SkinRow, 6> kSkins{{
    {"Type01", 0}, {"Type02", 60}, {"Type03", 70}, {"Type04", 80}, {"Type05", 90}, {"Type06", 100},
}};

// playerType01 … playerType06, the six preview objects.
using SkinPreviews = std::array<engine::Handle<engine::GameObject>, 6>;

class PlTypeNextButton : public engine::Behaviour {
 public:
  SkinPreviews playerTypes;
  void ButtonPressedNext();
};

class PlTypePreviousButton : public engine::Behaviour {
 public:
  SkinPreviews playerTypes;
  void ButtonPressPr();
};

class PlTypeTextSc : public engine::Behaviour {
 public:
  engine::Label* playerTypeText = nullptr;
  std::string typeText;
  SkinPreviews playerTypes;

  void Start() override;
  void Update() override;
};

class PlTypeChangeSc : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> redButton;     // buy, affordable
  engine::Handle<engine::GameObject> yellowButton;  // equip or equipped
  engine::Handle<engine::GameObject> greyButton;    // buy, not affordable
  engine::Label* thisText = nullptr;
  engine::Handle<engine::GameObject> starImg;
  engine::Handle<engine::Image> starChnageColor;
  std::string buyText;
  std::string textToDisplay;
  std::string changeText = "Equip";
  std::string usingNow = "Equipped";

  void Start() override;
  void Update() override;

  void ButtonPressedChangeOrBuy();
  void CheckWhichTextToDisplay(int plTypeNum, int chosenPlType, bool plTypeName, const std::string& buyTextToPass);
  void CheckIfCahngeOrBuyPlayerType(int plTypeNum, int chosenPlType, bool plTypeFullName, int amountOfStarsPay);

 private:
  void ShowLabel();
};

class PlayerHaveStarsSc : public engine::Behaviour {
 public:
  engine::Label* thisText = nullptr;
  void Start() override;
  void Update() override;
};
