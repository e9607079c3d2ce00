#include "game/scenes/online_board_parts.h"

#include "engine/game_object.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/online/board_place_sc.h"
#include "game/online/online_texts.h"
#include "game/online/player_name_field.h"
#include "game/scenes/menu_pages.h"

namespace game {

using namespace menu_layout;

void BuildPlayerNameField(engine::GameObject& page, float y, int layer) {
  engine::GameObject& o = page.AddChild("OnlineNameInput");
  o.SetLocalPosition({0, y});
  auto& field = o.AddComponent<engine::InputField>();
  field.size = {640, 90};
  field.layer = layer;
  field.fontSize = 44;
  field.placeholder = std::string(online_texts::kNamePlaceholder);
  o.AddComponent<PlayerNameField>().field = &field;
}

void BuildBoardPlaceRow(engine::GameObject& panel, float y, int layer) {
  engine::Label& row = engine::AddLabelObject(panel, "OnlinePlaceText", "", {0, y}, 38, layer, kCaptionColor);
  row.size = {800, 70};
  row.gameObject().AddComponent<BoardPlaceSc>().label = &row;
}

}  // namespace game
