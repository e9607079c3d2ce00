/*
 * Declares a behaviour whose start and frame update share one refresh routine, with separate
 * handlers for the normal and grey buttons.
 */
#pragma once
// ExchangeStarsIntoBC: the star exchange of the shop page, 100 stars for 5 blue gemstones.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"

class ExchangeStarsIntoBC : public engine::Behaviour {
 public:
  static constexpr int kStarPrice = 100;
  static constexpr int kGemstones = 5;

  // A handle whose Get yields null is skipped by the refresh; the other widgets still update.
  engine::Handle<engine::Label> textToChange;
  engine::Handle<engine::GameObject> collectButton;
  engine::Handle<engine::GameObject> collectButtonGrey;

  void Start() override { CodeForStartAndUpdate(); }
  void Update() override { CodeForStartAndUpdate(); }

  void CodeForStartAndUpdate();
  void CollectButton();
  void CollectButtonGrey();
};
