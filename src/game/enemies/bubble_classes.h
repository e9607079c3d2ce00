/*
 * Gives each pair of colour and size a component type of its own, while the behaviour stays in one
 * shared base. The template turns its two parameters into constructor arguments for BubbleSc, and
 * the aliases give the resulting types plain names. Code that knows the pair at compile time can
 * use an alias; code that learns it at run time calls AddBubbleSc, which picks the same type from
 * a table.
 */
#pragma once
// The fifty bubble classes, one type per colour and size, all sharing BubbleSc.

#include "engine/game_object.h"
#include "game/enemies/bubble_sc.h"

// The derived types hold no state and override nothing, so a change in behaviour belongs in
// BubbleSc or in the colour table. Final keeps a further subclass from being slipped in between.
template <BubbleColour C, int Size>
class BubbleScOf final : public BubbleSc {
  // A size of 0 or 6 stops the build here. BubbleSc takes its size as a plain int and compares it
  // with these same bounds to choose between splitting and dying.
  static_assert(Size >= kBubbleSmallest && Size <= kBubbleLargest);

 public:
  // BubbleSc keeps a reference to the table row, not a copy; this works because kBubbleColours has
  // static storage and outlives the components. ColourInfo indexes by the enum's value, so Gold
  // reads row 3 and the rows must stay in enum order.
  BubbleScOf() : BubbleSc(ColourInfo(C), Size) {}
};

using BlackBubbleSc01 = BubbleScOf<BubbleColour::Black, 1>;
using BlackBubbleSc02 = BubbleScOf<BubbleColour::Black, 2>;
using BlackBubbleSc03 = BubbleScOf<BubbleColour::Black, 3>;
using BlackBubbleSc04 = BubbleScOf<BubbleColour::Black, 4>;
using BlackBubbleSc05 = BubbleScOf<BubbleColour::Black, 5>;
using BlueBubbleSc01 = BubbleScOf<BubbleColour::Blue, 1>;
using BlueBubbleSc02 = BubbleScOf<BubbleColour::Blue, 2>;
using BlueBubbleSc03 = BubbleScOf<BubbleColour::Blue, 3>;
using BlueBubbleSc04 = BubbleScOf<BubbleColour::Blue, 4>;
using BlueBubbleSc05 = BubbleScOf<BubbleColour::Blue, 5>;
using CancelBubbleSc01 = BubbleScOf<BubbleColour::Cancel, 1>;
using CancelBubbleSc02 = BubbleScOf<BubbleColour::Cancel, 2>;
using CancelBubbleSc03 = BubbleScOf<BubbleColour::Cancel, 3>;
using CancelBubbleSc04 = BubbleScOf<BubbleColour::Cancel, 4>;
using CancelBubbleSc05 = BubbleScOf<BubbleColour::Cancel, 5>;
using GoldBubbleSc01 = BubbleScOf<BubbleColour::Gold, 1>;
using GoldBubbleSc02 = BubbleScOf<BubbleColour::Gold, 2>;
using GoldBubbleSc03 = BubbleScOf<BubbleColour::Gold, 3>;
using GoldBubbleSc04 = BubbleScOf<BubbleColour::Gold, 4>;
using GoldBubbleSc05 = BubbleScOf<BubbleColour::Gold, 5>;
using GreenBubbleSc01 = BubbleScOf<BubbleColour::Green, 1>;
using GreenBubbleSc02 = BubbleScOf<BubbleColour::Green, 2>;
using GreenBubbleSc03 = BubbleScOf<BubbleColour::Green, 3>;
using GreenBubbleSc04 = BubbleScOf<BubbleColour::Green, 4>;
using GreenBubbleSc05 = BubbleScOf<BubbleColour::Green, 5>;
using LightningBubbleSc01 = BubbleScOf<BubbleColour::Lightning, 1>;
using LightningBubbleSc02 = BubbleScOf<BubbleColour::Lightning, 2>;
using LightningBubbleSc03 = BubbleScOf<BubbleColour::Lightning, 3>;
using LightningBubbleSc04 = BubbleScOf<BubbleColour::Lightning, 4>;
using LightningBubbleSc05 = BubbleScOf<BubbleColour::Lightning, 5>;
using OrangeBubbleSc01 = BubbleScOf<BubbleColour::Orange, 1>;
using OrangeBubbleSc02 = BubbleScOf<BubbleColour::Orange, 2>;
using OrangeBubbleSc03 = BubbleScOf<BubbleColour::Orange, 3>;
using OrangeBubbleSc04 = BubbleScOf<BubbleColour::Orange, 4>;
using OrangeBubbleSc05 = BubbleScOf<BubbleColour::Orange, 5>;
using PinkBubbleSc01 = BubbleScOf<BubbleColour::Pink, 1>;
using PinkBubbleSc02 = BubbleScOf<BubbleColour::Pink, 2>;
using PinkBubbleSc03 = BubbleScOf<BubbleColour::Pink, 3>;
using PinkBubbleSc04 = BubbleScOf<BubbleColour::Pink, 4>;
using PinkBubbleSc05 = BubbleScOf<BubbleColour::Pink, 5>;
using PurpleBubbleSc01 = BubbleScOf<BubbleColour::Purple, 1>;
using PurpleBubbleSc02 = BubbleScOf<BubbleColour::Purple, 2>;
using PurpleBubbleSc03 = BubbleScOf<BubbleColour::Purple, 3>;
using PurpleBubbleSc04 = BubbleScOf<BubbleColour::Purple, 4>;
using PurpleBubbleSc05 = BubbleScOf<BubbleColour::Purple, 5>;
using RedBubbleSc01 = BubbleScOf<BubbleColour::Red, 1>;
using RedBubbleSc02 = BubbleScOf<BubbleColour::Red, 2>;
using RedBubbleSc03 = BubbleScOf<BubbleColour::Red, 3>;
using RedBubbleSc04 = BubbleScOf<BubbleColour::Red, 4>;
using RedBubbleSc05 = BubbleScOf<BubbleColour::Red, 5>;

// Adds the class of that colour and size to the object.
BubbleSc& AddBubbleSc(engine::GameObject& obj, BubbleColour colour, int size);
