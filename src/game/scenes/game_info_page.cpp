#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/scroll_view.h"
#include "game/bosses/boss_table.h"
#include "game/state/dev_options.h"
#include "game/enemies/bubble_drops.h"
#include "game/enemies/bubble_templates.h"
#include "game/scenes/menu/game_info_page.h"
#include "game/scenes/menu/game_info_texts.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;

// The band the entries scroll in, in the panel's own coordinates (under the title, above its foot).
constexpr float kViewTop = 615;
constexpr float kViewBottom = -760;
constexpr float kCardWidth = 940;
constexpr float kGap = 18;
constexpr float kTextLeft = -200;  // card-local x where the words start
constexpr float kBubbleScale = 55;  // canvas units per world unit: a size-5 bubble about 140 wide
constexpr float kBossLookSize = 190;
constexpr Color kSilhouette{16, 18, 40, 255};

// Builds `t` into an inactive object of a scratch engine: its behaviours never wake, so a boss
// or a bubble shows its look without starting to fight.
class LookBench {
 public:
  GameObject& Build(const engine::Template& t) {
    GameObject& o = bench_.CreateObject(t.name);
    o.SetActive(false);
    t.build(o);
    return o;
  }

 private:
  engine::Engine bench_;
};

// The model and its shown children that draw a sprite, with their offsets from the model.
struct ShownPart {
  const GameObject* part;
  const engine::Sprite* sprite;
  Vec2 at;
};
std::vector<ShownPart> ShownParts(const GameObject& model) {
  std::vector<std::pair<const GameObject*, Vec2>> parts{{&model, {0, 0}}};
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (const GameObject* child : parts[i].first->Children())
      if (child->activeSelf()) parts.push_back({child, parts[i].second + child->localPosition().XY()});
  std::vector<ShownPart> shown;
  for (const auto& [part, at] : parts)
    if (const auto* sprite = part->GetComponent<engine::Sprite>(); sprite && sprite->enabled)
      shown.push_back({part, sprite, at});
  return shown;
}

// How wide and tall the shown look is, in world units, around the model's centre.
float LookExtent(const GameObject& model) {
  float extent = 0;
  for (const ShownPart& p : ShownParts(model)) {
    const Vec2 half{p.sprite->size.x * p.part->localScale().x / 2, p.sprite->size.y * p.part->localScale().y / 2};
    extent = std::max({extent, 2 * (std::abs(p.at.x) + half.x), 2 * (std::abs(p.at.y) + half.y)});
  }
  return extent > 0 ? extent : 1.0f;
}

// Redraws the shown sprites of `model` (and of its shown children) as images under `holder`,
// `scale` canvas units per world unit. A silhouette keeps only the outline's shape, in one dark colour.
void AddLookImages(const GameObject& model, GameObject& holder, float scale, bool silhouette) {
  int n = 0;
  for (const auto& [part, sprite, at] : ShownParts(model)) {
    const Vec2 partScale{part->localScale().x, part->localScale().y};
    engine::Image& image =
        engine::AddImageObject(holder, holder.name + "Part" + std::to_string(n++), at * scale,
                               {sprite->size.x * partScale.x * scale, sprite->size.y * partScale.y * scale},
                               sprite->color, kPageLayer + 2 + std::clamp(sprite->sortingOrder - 9, 0, 4));
    image.shape = sprite->shape;
    image.gameObject().SetLocalEuler(part->localEuler());
    if (silhouette) {
      image.shape.radialGradient = false;
      image.shape.highlight = 0;
      image.shape.glow = 0;
      image.shape.outline = {90, 100, 150, 255};
      image.shape.fill = kSilhouette;
      image.color = {255, 255, 255, 255};
    }
  }
}

// The entries are stacked from the top of the view down, each registered with the scroll view.
class Stack {
 public:
  Stack(GameObject& content, engine::ScrollView& view) : content_(content), view_(view) {}

  GameObject& Card(const std::string& name, float height) {
    GameObject& card = content_.AddChild(name);
    card.SetLocalPosition({0, y_ - height / 2});
    engine::Image& back = card.AddComponent<engine::Image>();
    back.size = {kCardWidth, height};
    back.color = kCardColor;
    back.shape.cornerRadius = 0.08f;
    back.layer = kPageLayer + 1;
    view_.AddItem(card, y_, y_ - height);
    y_ -= height + kGap;
    return card;
  }

  void Heading(const std::string& name, const std::string& text) {
    GameObject& row = content_.AddChild(name);
    constexpr float kHeight = 70;
    row.SetLocalPosition({0, y_ - kHeight / 2});
    engine::Label& l = row.AddComponent<engine::Label>(text);
    l.size = {kCardWidth, kHeight};
    l.fontSize = 50;
    l.bold = true;
    l.color = kValueColor;
    l.align = engine::TextAlign::Left;
    l.layer = kPageLayer + 2;
    view_.AddItem(row, y_, y_ - kHeight);
    y_ -= kHeight + kGap;
  }

 private:
  GameObject& content_;
  engine::ScrollView& view_;
  float y_ = kViewTop;
};

// The name over the lines, both left-aligned from kTextLeft; the lines wrap at the card's edge.
std::pair<engine::Label*, engine::Label*> AddWords(GameObject& card, float height, const std::string& name,
                                                   const std::string& lines) {
  constexpr float kWidth = kCardWidth / 2 - kTextLeft - 24;
  engine::Label& title = engine::AddLabelObject(card, card.name + "Name", name, {kTextLeft + kWidth / 2, height / 2 - 40},
                                                40, kPageLayer + 2, {255, 255, 255, 255}, true);
  title.size = {kWidth, 56};
  title.align = engine::TextAlign::Left;
  engine::Label& words = engine::AddLabelObject(card, card.name + "Lines", lines, {kTextLeft + kWidth / 2, -34}, 36,
                                                kPageLayer + 2, kCaptionColor);
  words.size = {kWidth, height - 96};
  words.align = engine::TextAlign::Left;
  words.wrap = true;
  return {&title, &words};
}

void AddBubbleEntry(Stack& stack, LookBench& bench, BubbleColour colour) {
  constexpr float kHeight = 370;
  GameObject& card = stack.Card("GameInfo" + GameInfoColourName(colour).substr(0, GameInfoColourName(colour).find(' ')),
                                kHeight);
  // The largest and the smallest size, as the battle draws them; the purple one with its shield up.
  const struct {
    int size;
    Vec2 at;
  } looks[] = {{kBubbleLargest, {-370, 10}}, {kBubbleSmallest, {-255, -55}}};
  for (const auto& l : looks) {
    GameObject& holder = card.AddChild(card.name + "Size" + std::to_string(l.size));
    holder.SetLocalPosition(l.at);
    if (ColourInfo(colour).extra == BubbleExtra::Spikes)
      AddLookImages(bench.Build(bubble_drops::BlueSpikes(l.size)), holder, kBubbleScale, false);
    GameObject& model = bench.Build(BubbleTemplate(colour, l.size));
    if (GameObject* shield = model.FindChild("purpleShield")) shield->SetActive(true);
    AddLookImages(model, holder, kBubbleScale, false);
  }
  AddWords(card, kHeight, GameInfoColourName(colour), GameInfoColourLines(colour));
}

GameInfoPage::BossEntry AddBossEntry(Stack& stack, LookBench& bench, const engine::Template& boss, std::size_t index) {
  constexpr float kHeight = 330;
  GameObject& card = stack.Card("GameInfoBoss" + std::to_string(index), kHeight);
  GameObject& model = bench.Build(boss);
  // Bosses differ in size; each is fitted to the same square.
  const float size = LookExtent(model);
  GameInfoPage::BossEntry entry{index, {}, {}, {}, {}};
  for (bool silhouette : {false, true}) {
    GameObject& holder = card.AddChild(card.name + (silhouette ? "Silhouette" : "Look"));
    holder.SetLocalPosition({-330, 0});
    AddLookImages(model, holder, kBossLookSize / size, silhouette);
    (silhouette ? entry.silhouette : entry.look) = holder.GetHandle();
  }
  auto [name, line] = AddWords(card, kHeight, "", "");
  entry.name = GameObject::HandleOf(name);
  entry.line = GameObject::HandleOf(line);
  return entry;
}

GameInfoPage::SkillEntry AddSkillEntry(Stack& stack, GameInfoSkill skill) {
  constexpr float kHeight = 272;
  const std::string name = GameInfoSkillName(skill);
  GameObject& card = stack.Card("GameInfoSkill" + std::to_string(static_cast<int>(skill)), kHeight);
  const struct {
    Color color;
    engine::ShapeKind kind;
  } icons[] = {{{255, 80, 70, 255}, engine::ShapeKind::Capsule},
               {{90, 230, 110, 255}, engine::ShapeKind::Circle},
               {{120, 200, 255, 255}, engine::ShapeKind::Ring},
               {{255, 120, 170, 255}, engine::ShapeKind::Star}};
  const auto& icon = icons[static_cast<std::size_t>(skill)];
  AddIcon(card, card.name + "Icon", {-330, 0}, icon.color, icon.kind, kPageLayer + 2, 110);
  auto [title, lines] = AddWords(card, kHeight, name, GameInfoSkillLines(skill));
  (void)title;
  return {skill, GameObject::HandleOf(lines)};
}

}  // namespace

void BuildGameInfoPage(engine::Engine& engine, GameObject& page) {
  auto& view = page.AddComponent<engine::ScrollView>();
  view.viewTop = kViewTop;
  view.viewBottom = kViewBottom;
  view.viewHalfWidth = kPanelSize.x / 2;
  GameObject& content = page.AddChild("GameInfoContent");
  view.content = content.GetHandle();
  engine::Image& thumb = engine::AddImageObject(page, "GameInfoScrollThumb", {kPanelSize.x / 2 - 14, kViewTop},
                                                {10, 100}, {140, 180, 255, 160}, kPageLayer + 2);
  view.thumb = thumb.gameObject().GetHandle();
  auto& info = page.AddComponent<GameInfoPage>();
  info.scroll = GameObject::HandleOf(&view);
  view.onSettled = [&engine, h = GameObject::HandleOf(&view)](float offset) {
    const engine::ScrollView* v = h.Get();
    Events().Write(engine, "game_info_scrolled", {{"offset", offset}, {"max", v ? v->MaxOffset() : 0.0f}});
  };

  LookBench bench;
  Stack stack(content, view);
  stack.Heading("GameInfoBubblesHeading", "Bubbles");
  for (const BubbleColourInfo& c : kBubbleColours) AddBubbleEntry(stack, bench, c.colour);
  info.colours = static_cast<int>(kBubbleColours.size());
  stack.Heading("GameInfoBossesHeading", "Bosses");
  const std::vector<engine::Template> bosses = GameBossTable();
  for (std::size_t i = 0; i < bosses.size(); ++i) info.bosses.push_back(AddBossEntry(stack, bench, bosses[i], i));
  stack.Heading("GameInfoSkillsHeading", "Skills");
  for (GameInfoSkill skill : kGameInfoSkills) info.skills.push_back(AddSkillEntry(stack, skill));
  info.Refresh();
}

}  // namespace game
