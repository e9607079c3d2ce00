#pragma once
// The leaderboard page's pieces for an online leaderboard; with the local stand-in they stay
// hidden or empty.

namespace engine {
class GameObject;
}

namespace game {

// "OnlineNameInput": the name a first sign-in registers, above the sign-in button.
void BuildPlayerNameField(engine::GameObject& page, float y, int layer);
// "OnlinePlaceText": the player's own place, on the top-three panel.
void BuildBoardPlaceRow(engine::GameObject& panel, float y, int layer);

}  // namespace game
