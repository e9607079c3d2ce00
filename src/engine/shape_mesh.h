#pragma once
// Turns a shape description into coloured triangles for any drawing backend.

#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

struct MeshVertex {
  Vec2 position;
  Color color;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // a triangle list into `vertices`
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // The smallest and largest vertex coordinates; zeros for an empty mesh.
  struct Bounds {
    Vec2 min, max;
  };
  Bounds VertexBounds() const;
};

// Maps shape space (centre origin, y up, in the units of the shape's size) to output pixels:
// out.x = xx*x + xy*y + tx, out.y = yx*x + yy*y + ty.
struct Affine2 {
  float xx = 1, xy = 0, yx = 0, yy = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {xx * p.x + xy * p.y + tx, yx * p.x + yy * p.y + ty}; }
  // How many output pixels one shape unit covers (the mean of the two axes).
  float Scale() const;
};

Color Multiply(Color a, Color b);

// The closed outline of a shape of `size` in shape space, counter-clockwise. `pixelsPerUnit`
// picks how finely curves are divided. Rings give their outer edge.
std::vector<Vec2> ShapeOutline(const Shape& shape, Vec2 size, float pixelsPerUnit);

// The parts of a shape, as bits: a backend that composes a shape off screen draws the halo and
// body (side by side) apart from the parts laid over the body.
enum ShapePart : unsigned {
  kShapeGlow = 1,
  kShapeBody = 2,
  kShapeOutline = 4,
  kShapeHighlight = 8,
  kShapeAllParts = 15,
};

struct ShapeMeshOptions {
  unsigned parts = kShapeAllParts;
  // How finely curves are divided; 0: by the scale of `toOutput`.
  float pixelsPerUnit = 0;
};

// Appends the triangles of `shape` drawn at `size`: glow halo, body (with its gradient),
// outline band and highlight spot, in that order. Every colour is multiplied by `tint`.
// `fillAmount` below 1 keeps only the left part of the shape (slider fills).
void AppendShape(Mesh& out, const Shape& shape, Vec2 size, Color tint, const Affine2& toOutput,
                 float fillAmount = 1.0f, const ShapeMeshOptions& options = {});

}  // namespace engine
