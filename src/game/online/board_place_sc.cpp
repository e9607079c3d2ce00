#include "game/online/board_place_sc.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/online/online_texts.h"

std::string BoardPlaceSc::PlaceText(const engine::BoardPlace& place) {
  return "Your rank: " + std::to_string(place.rank) + " of " + std::to_string(place.players) + " (" +
         std::to_string(place.value) + (place.value == 1 ? " level" : " levels") + " passed)";
}

void BoardPlaceSc::Start() {
  engine::IGameServices* services = engine().services.gameServices;
  // The panel opens only for a signed-in player.
  if (!label || !services->TakesWins()) return;
  // The answer may come after the panel is gone.
  services->LoadLocalPlace([h = engine::GameObject::HandleOf(this)](std::optional<engine::BoardPlace> place) {
    if (BoardPlaceSc* self = h.Get()) self->PlaceLoaded(place);
  });
}

void BoardPlaceSc::PlaceLoaded(const std::optional<engine::BoardPlace>& place) {
  if (!place) {
    label->text = std::string(online_texts::kPlaceUnknown);
    game::Events().Write(engine(), "online_rank", {{"rank", engine::EventLog::Null{}}});
    return;
  }
  if (place->rank <= 0) {
    label->text = std::string(online_texts::kPassALevel);
    game::Events().Write(engine(), "online_rank", {{"rank", engine::EventLog::Null{}}, {"players", place->players}});
    return;
  }
  label->text = PlaceText(*place);
  game::Events().Write(engine(), "online_rank",
                       {{"rank", place->rank}, {"players", place->players}, {"levels_passed", place->value}});
}
