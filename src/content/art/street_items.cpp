/*
 * Builds small static models out of boxes, flat panels and a cylinder. Each function opens a local
 * MeshBuilder, registers its materials and keeps the indices it gets back, then adds shapes with a
 * placement, a colour and one of those indices, and returns the built model. No state passes
 * between calls. Boxes are placed by their centre, so one whose y is half its height rests on the
 * ground.
 */
#include "content/art/street_items.h"

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/shape.h"

namespace content::art {

namespace {
using engine::Color;
using engine::Vec3;
Color hex(unsigned rgb) { return Color::rgb(rgb); }
}  // namespace

Model bed() {
  MeshBuilder b("cama");
  int wood = b.material(materials::wood()), fabric = b.material(materials::fabric());
  b.add(box({0.95f, 0.3f, 2.0f}, 0.02f, 1).box_uv(0.5f), place({0, 0.15f, 0}), hex(colors::kWoodBrown), wood);
  // Centred at y 0.4 and 0.2 m high, the mattress spans 0.3 to 0.5: it rests on the 0.3 m frame
  // and its top meets kBedTop, so the two must change together.
  b.add(box({0.9f, 0.2f, 1.95f}, 0.05f, 2), place({0, 0.4f, 0}), hex(0xf4f2ec), fabric);
  b.add(box({0.92f, 0.06f, 1.3f}, 0.02f, 1), place({0, 0.47f, -0.32f}), hex(0x2f6fa8), fabric);
  b.add(box({0.6f, 0.1f, 0.35f}, 0.04f, 2), place({0, 0.53f, 0.75f}), hex(0xffffff), fabric);
  b.add(box({1.0f, 0.9f, 0.06f}, 0.02f, 1).box_uv(0.5f), place({0, 0.45f, 1.0f}), hex(colors::kWoodBrown), wood);
  return b.build();
}

Model television() {
  MeshBuilder b("televisao");
  int wood = b.material(materials::wood()), paint = b.material(materials::paint());
  b.add(box({1.2f, 0.5f, 0.45f}, 0.02f, 1).box_uv(0.5f), place({0, 0.25f, 0}), hex(0x6b4a2e), wood);
  b.add(box({0.3f, 0.04f, 0.2f}), place({0, 0.52f, 0}), hex(colors::kDarkMetal), paint);
  b.add(box({0.06f, 0.12f, 0.04f}), place({0, 0.58f, 0.02f}), hex(colors::kDarkMetal), paint);
  b.add(box({1.1f, 0.65f, 0.06f}, 0.015f, 1), place({0, 0.96f, 0.02f}), hex(0x15171a), paint);
  return b.build();
}

Model television_picture() {
  MeshBuilder b("imagem");
  int light = b.material(materials::light());
  // A match on the pitch: grass, a white line, a sky of stands.
  b.add(panel(1.02f, 0.33f), place({0, 0.8f, -0.013f}), hex(0x3aa845), light);
  b.add(panel(1.02f, 0.24f), place({0, 1.085f, -0.013f}), hex(0x6fb8e8), light);
  // The layers are 1 mm apart so that they do not flicker: the screen's front face is at z -0.01,
  // grass and sky at -0.013, this line at -0.014 and the ball at -0.015.
  b.add(panel(0.02f, 0.33f), place({0, 0.8f, -0.014f}), hex(0xf4f4f0), light);
  b.add(panel(0.05f, 0.05f), place({0.2f, 0.85f, -0.015f}), hex(0xffffff), light);
  return b.build();
}

Model small_room() {
  MeshBuilder b("quarto");
  int plaster = b.material(materials::plaster()), concrete = b.material(materials::concrete());
  int wood = b.material(materials::wood()), fabric = b.material(materials::fabric());
  const float w = kRoomWidth, d = kRoomDepth, h = 2.8f;
  b.add(box({w, 0.12f, d}).box_uv(0.5f), place({0, 0.06f, 0}), hex(0xd8c8a8), wood);
  b.add(box({w, h, 0.15f}).box_uv(0.4f), place({0, h / 2, d / 2}), hex(colors::kPastelMint), plaster);
  for (float x : {-w / 2, w / 2})
    b.add(box({0.15f, h, d}).box_uv(0.4f), place({x, h / 2, 0}), hex(colors::kPastelMint), plaster);
  // The walls are centred on the room's edges, so their outer faces lie at x = 2.5 + 0.075. The
  // extra 0.3 m brings the roof to 2.65 and lets it cover them.
  b.add(box({w + 0.3f, 0.18f, d + 0.3f}, 0.03f, 1).box_uv(0.4f), place({0, h + 0.09f, 0}), hex(0xeeeae0), concrete);
  // A striped awning over the open front.
  for (int i = 0; i < 6; ++i) {
    float x = -w / 2 + w / 6 * (float(i) + 0.5f);
    // Six strips of w / 6 fill the width exactly, with centres from x -2.08 to 2.08. The tilt of
    // -15 degrees lowers the outer edge, so the awning slopes away from the room.
    b.add(box({w / 6, 0.04f, 1.0f}), place({x, h - 0.2f, -d / 2 - 0.45f}, {-15, 0, 0}),
          i % 2 ? hex(0xf4f2ec) : hex(0xe0523c), fabric);
  }
  // A rug on the floor.
  b.add(box({1.6f, 0.01f, 1.1f}), place({0.6f, 0.125f, -0.3f}), hex(0xc8a04a), fabric);
  return b.build();
}

Model toilet_booth() {
  MeshBuilder b("banheiro");
  int paint = b.material(materials::paint()), metal = b.material(materials::metal());
  const Color blue = hex(0x2f7fd0), white = hex(0xf4f4f0);
  const float w = 1.2f, d = 1.2f, h = 2.3f;
  b.add(box({w, 0.1f, d}), place({0, 0.05f, 0}), hex(0x9aa4ac), paint);
  b.add(box({w, h, 0.06f}), place({0, h / 2, d / 2}), blue, paint);
  for (float x : {-w / 2, w / 2}) b.add(box({0.06f, h, d}), place({x, h / 2, 0}), blue, paint);
  b.add(box({w + 0.1f, 0.12f, d + 0.1f}, 0.03f, 1), place({0, h + 0.06f, 0}), white, paint);
  // The door stands wide open from its hinge at the front of the right wall, a little past square, so that it
  // closes off neither the way in nor the view in; a vent strip runs under the roof.
  constexpr float kDoorWidth = 0.9f, kDoorOpenPast = 15;  // metres; degrees past square to the front
  const float past = glm::radians(kDoorOpenPast);
  const Vec3 hinge{w / 2 + 0.03f, 1.0f, -d / 2};
  // The door's centre lies half its width from the hinge along the opened direction: (0.26, 0,
  // -0.97) * 0.45 from the hinge gives x 0.75, z -1.03. The turn about y must use the same angle
  // with the opposite sign, or the door's edge leaves the hinge.
  b.add(box({0.05f, 1.9f, kDoorWidth}),
        place(hinge + Vec3(std::sin(past), 0, -std::cos(past)) * (kDoorWidth / 2), {0, -kDoorOpenPast, 0}), blue,
        paint);
  b.add(box({w, 0.1f, 0.07f}), place({0, h - 0.15f, -d / 2}), white, paint);
  // The urinal on the back wall.
  b.add(box({0.4f, 0.55f, 0.3f}, 0.08f, 3), place({0, 0.75f, d / 2 - 0.2f}), white, paint);
  b.add(cylinder(0.02f, 0.25f, 8), place({0, 1.05f, d / 2 - 0.05f}), hex(0xb8c0c8), metal);
  return b.build();
}

Model cash_notes() {
  MeshBuilder b("dinheiro");
  int paint = b.material(materials::paint());
  const Color notes[] = {hex(0x5aa86a), hex(0x4a9a5e), hex(0xd8a84a)};
  // Each note is 8 mm thick and the step is 9 mm, so turned notes never share a face. The count
  // must match the colours in notes.
  for (int i = 0; i < 3; ++i)
    b.add(box({0.16f, 0.008f, 0.075f}),
          place({0.01f * float(i), 0.006f + 0.009f * float(i), 0.01f * float(i)}, {0, float(i) * 25.0f, 0}), notes[i],
          paint);
  return b.build();
}

}  // namespace content::art
