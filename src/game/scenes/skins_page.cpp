#include <algorithm>
#include <string>

#include "engine/sprite.h"
#include "game/player/ship_skins.h"
#include "game/progression/ship_skin_shop.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;

constexpr float kPreviewScale = 260;  // canvas units per world unit: the ship about 310 units wide

// The battle's own ship model, redrawn on the canvas: each part's sprite becomes an image of the
// same shape, so the page's panel does not hide it.
GameObject& AddShipPreview(engine::Engine& engine, GameObject& parent, int skin, Vec2 at) {
  GameObject& holder = parent.AddChild("playerType0" + std::to_string(skin));
  holder.SetLocalPosition(at);
  // The holder is placed before this line because the model spawns at the holder's world position.
  GameObject& model = engine.Spawn(PlayerTypeTemplate(skin), holder.Position(), {}, &holder);
  std::vector<GameObject*> parts{&model};
  // Collects the model and its descendants, level by level. The list grows while it is walked, so
  // the loop uses an index: push_back may move the storage and would invalidate an iterator.
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (GameObject* child : parts[i]->Children()) parts.push_back(child);
  for (GameObject* part : parts) {
    auto* sprite = part->GetComponent<engine::Sprite>();
    // Parts without a sprite are left as they are, but their children are still visited because
    // the list was filled beforehand.
    if (!sprite) continue;
    sprite->enabled = false;
    // Offsets between parts are in world units and must grow with the images: 0.5 becomes 130
    // canvas units. The model itself is skipped because it already stands on the holder.
    if (part != &model) part->SetLocalPosition(part->localPosition().XY() * kPreviewScale);
    engine::Image& image = part->AddComponent<engine::Image>();
    image.shape = sprite->shape;
    image.size = sprite->size * kPreviewScale;
    image.color = sprite->color;
    // Keeps the parts' drawing order within five layers above the card layer: order 9 or lower
    // gives kPageLayer + 2, order 11 gives + 4, and 13 or higher gives + 6.
    image.layer = kPageLayer + 2 + std::clamp(sprite->sortingOrder - 9, 0, 4);
  }
  return holder;
}

}  // namespace

void BuildSkinsPage(engine::Engine& engine, GameObject& page) {
  SkinPreviews previews;
  for (int skin = 1; skin <= 6; ++skin)
    previews[static_cast<std::size_t>(skin - 1)] = AddShipPreview(engine, page, skin, {0, 330}).GetHandle();

  engine::Label& name = engine::AddLabelObject(page, "PlTypeText", "", {0, 40}, 64, kPageLayer + 2, {255, 255, 255, 255}, true);
  name.gameObject().AddComponent<PlTypeTextSc>().playerTypes = previews;

  engine::Button& previous = AddGlossyButton(page, "PlTypePreviousButton", "<", {-380, 330}, {140, 200},
                                             button_looks::kBrowse, kPageLayer + 2);
  auto& back = previous.gameObject().AddComponent<PlTypePreviousButton>();
  back.playerTypes = previews;
  Bind(previous, back, &PlTypePreviousButton::ButtonPressPr);
  engine::Button& next =
      AddGlossyButton(page, "PlTypeNextButton", ">", {380, 330}, {140, 200}, button_looks::kBrowse, kPageLayer + 2);
  auto& forward = next.gameObject().AddComponent<PlTypeNextButton>();
  forward.playerTypes = previews;
  Bind(next, forward, &PlTypeNextButton::ButtonPressedNext);

  // The action: buy (red), buy not affordable (grey), or equip and equipped (yellow), in one place.
  GameObject& action = page.AddChild("PlTypeAction");
  action.SetLocalPosition({0, -200});
  auto& change = action.AddComponent<PlTypeChangeSc>();
  struct Look {
    const char* name;
    engine::Color color;  // deep enough for the label's white
    engine::Handle<GameObject> PlTypeChangeSc::*field;
  };
  for (const Look& look : {Look{"PlTypeRedButton", {176, 38, 60, 255}, &PlTypeChangeSc::redButton},
                           Look{"PlTypeYellowButton", {158, 98, 8, 255}, &PlTypeChangeSc::yellowButton},
                           Look{"PlTypeGreyButton", {78, 82, 104, 255}, &PlTypeChangeSc::greyButton}}) {
    engine::Button& b = AddGlossyButton(action, look.name, "", {0, 0}, {460, 160},
                                        ButtonLook{.fill = look.color, .caption = button_looks::kWhiteText}, kPageLayer + 2);
    Bind(b, change, &PlTypeChangeSc::ButtonPressedChangeOrBuy);
    change.*look.field = b.gameObject().GetHandle();
  }
  // The label and the star draw over whichever look is shown; they live on the action object.
  engine::Label& text = action.AddComponent<engine::Label>();
  text.size = {300, 100};
  text.fontSize = 56;
  text.bold = true;
  text.layer = kPageLayer + 3;
  engine::Image& star = AddIcon(action, "PlTypeStar", {-150, 0}, kStarColor, engine::ShapeKind::Star, kPageLayer + 3, 70);
  change.starImg = star.gameObject().GetHandle();
  change.starChnageColor = engine::GameObject::HandleOf(&star);

  engine::AddLabelObject(page, "StarsCaption", "Your stars", {-60, -480}, 42, kPageLayer + 2, kCaptionColor);
  AddIcon(page, "StarsIcon", {110, -480}, kStarColor, engine::ShapeKind::Star, kPageLayer + 2);
  engine::Label& stars = engine::AddLabelObject(page, "PlayerHaveStars", "", {220, -480}, 52, kPageLayer + 2, kValueColor, true);
  stars.size = {160, 80};
  stars.gameObject().AddComponent<PlayerHaveStarsSc>();
}

}  // namespace game
