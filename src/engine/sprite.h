#pragma once
// A procedurally drawn sprite: a shape description, a colour and a sorting order.
// There is no artwork; the backend turns the shape into triangles.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class GameObject;

enum class ShapeKind {
  Circle,      // filled disc
  Ring,        // circle outline of `thickness`
  Box,         // filled rectangle
  RoundedBox,  // rectangle with `cornerRadius`
  Polygon,     // regular polygon with `sides`
  Star,        // star with `sides` points and inner radius `innerRatio`
  Capsule,     // rectangle with round ends along its longer side
  Custom,      // `points`, a convex or star-shaped outline in unit space (-0.5 .. 0.5)
};

// Every colour of a shape is multiplied by the colour of the sprite or widget that draws it,
// so a white sprite shows the shape's own colours and its alpha fades them all.
// The fields run form, body, rim, halo, so that a look written as designated initialisers reads
// in that order: `{.kind = ShapeKind::Star, .sides = 4, .fill = ..., .glow = 0.3f, .glowColor = ...}`.
struct Shape {
  ShapeKind kind = ShapeKind::Circle;
  std::vector<Vec2> points{};  // custom
  int sides = 6;
  float innerRatio = 0.5f;    // star
  float cornerRadius = 0.2f;  // rounded box, fraction of the smaller side
  float thickness = 0.1f;     // ring, fraction of the size
  Color fill{255, 255, 255, 255};  // body colour
  bool radialGradient = false;     // centre tinted by `centerColor`
  Color centerColor{255, 255, 255, 255};
  float outlineWidth = 0.0f;  // fraction of the size; 0 for none
  Color outline{255, 255, 255, 255};
  float glow = 0.0f;  // soft halo, fraction of the size; 0 for none
  Color glowColor{255, 255, 255, 96};
  float highlight = 0.0f;  // glossy white spot at the upper left, strength 0..1
};

class Sprite : public Component {
 public:
  Sprite() = default;
  Sprite(Shape s, Vec2 sz, Color c, int order = 0) : shape(std::move(s)), size(sz), color(c), sortingOrder(order) {}

  Shape shape;
  Vec2 size{1, 1};  // world units before the object's scale
  Color color;      // multiplies the shape's colours; alpha fades the whole sprite
  int sortingOrder = 0;
  bool flipX = false;

  // Half-extents in world units, with the object's scale.
  Vec2 HalfExtents() const;
};

// A part of a drawing: a child `name` of `parent` at `at`, showing `look` `size` large in its own
// colours.
GameObject& AddSpriteChild(GameObject& parent, std::string name, const Shape& look, Vec2 size, int order,
                           Vec2 at = {});

}  // namespace engine
