#include "content/art/mission_marker.h"

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/shape.h"

namespace content::art {

namespace {

constexpr float kRingWidth = 0.35f;     ///< Metres.
constexpr float kRingHeight = 0.06f;    ///< Metres above the ground, clear of the paving.
constexpr float kDiamondHeight = 2.4f;  ///< Metres from the ground to the diamond's middle.
constexpr float kDiamondSize = 0.45f;   ///< Metres from the middle to a tip.

}  // namespace

Model mission_marker(unsigned color, float radius) {
  MeshBuilder b("Marcador");
  b.material(materials::light());
  const engine::Color c = engine::Color::rgb(color);
  // A flat ring: a lathe of a thin band from the inner to the outer radius.
  Shape ring = lathe({{radius - kRingWidth, 0},
                      {radius, 0},
                      {radius, kRingHeight},
                      {radius - kRingWidth, kRingHeight},
                      {radius - kRingWidth, 0}},
                     48);
  b.add(ring.flat(), place({0, 0.02f, 0}), c);
  // A diamond of two cones tip to tip.
  Shape top = cone(kDiamondSize * 0.6f, 0, kDiamondSize, 4);
  Shape bottom = cone(0, kDiamondSize * 0.6f, kDiamondSize, 4);
  b.add(top.flat(), place({0, kDiamondHeight, 0}), c);
  b.add(bottom.flat(), place({0, kDiamondHeight - kDiamondSize, 0}), c);
  return b.build();
}

}  // namespace content::art
