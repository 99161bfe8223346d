// Traffic lights and their lamps.

#include "content/art/traffic_lights.h"

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"

namespace content::art {

namespace {

Color hex(unsigned rgb) { return Color::rgb(rgb); }

const Occlusion kPoleOcclusion{.rays = 16, .distance = 1.0f, .strength = 0.5f};

constexpr float kPoleHeight = 5.8f;      // metres
constexpr float kArmHeight = 5.5f;       // metres, the arm's axis
constexpr float kHeadDrop = 0.65f;       // metres from the arm down to the head's middle
constexpr float kRepeaterHeight = 2.7f;  // metres, the repeater's middle
constexpr float kLensSpacing = 0.3f;     // metres between lens centres
constexpr float kLensRadius = 0.11f;     // metres
constexpr float kHeadDepth = 0.26f;      // metres, front to back

const unsigned kLit[] = {0xff3b2a, 0xffb21f, 0x38f07a};
const unsigned kUnlit[] = {0x3a1512, 0x3a2c10, 0x10301c};

/// The middles of a head's three lenses, top to bottom, on the head's front face.
struct Head {
  Vec3 centre;
  Vec3 lens(int i) const { return centre + Vec3(0, kLensSpacing * float(1 - i), -kHeadDepth / 2); }
};

Head main_head(float arm) { return {{-arm * kTrafficLightHeadOut, kArmHeight - kHeadDrop, 0}}; }
Head repeater() { return {{0, kRepeaterHeight, -0.2f}}; }

void add_head(MeshBuilder& b, const Head& head, int paint, int glass) {
  const Color body = hex(0x1d2124), plate = hex(0xf0c419);
  // The housing, a yellow backing plate that makes it read against the sky, and a visor over each lens.
  b.add(box({0.38f, 1.0f, kHeadDepth}, 0.04f, 2), place(head.centre), body, paint);
  b.add(box({0.56f, 1.18f, 0.02f}, 0.03f, 1), place(head.centre + Vec3(0, 0, kHeadDepth / 2 + 0.01f)), plate, paint);
  for (int i = 0; i < 3; ++i) {
    const Vec3 lens = head.lens(i);
    b.add(cylinder(kLensRadius, 0.02f, 16), place(lens + Vec3(0, 0, -0.005f), {90, 0, 0}), hex(kUnlit[i]), glass);
    Shape visor = cylinder(kLensRadius + 0.03f, 0.14f, 12, 0, 1);
    b.add(visor, place(lens + Vec3(0, 0.03f, -0.08f), {90, 0, 0}, {1, 1, 0.55f}), body, paint);
  }
}

}  // namespace

Model traffic_light(float arm) {
  MeshBuilder b("traffic light");
  int paint = b.material(materials::paint()), glass = b.material(materials::glass());
  const Color metal = hex(0x2e3a36);
  b.add(lathe({{0, 0}, {0.2f, 0}, {0.2f, 0.1f}, {0.13f, 0.18f}, {0.11f, 0.6f}, {0, 0.6f}}, 12), Mat4(1), metal, paint);
  b.add(cone(0.1f, 0.075f, kPoleHeight, 10), place({0, 0.5f, 0}), metal, paint);
  b.add(tube({{0, kArmHeight, 0}, {-arm * 0.5f, kArmHeight + 0.08f, 0}, {-arm, kArmHeight + 0.12f, 0}}, 0.06f, 8),
        Mat4(1), metal, paint);
  // The brace from the pole up to the arm.
  b.add(tube({{0, kArmHeight - 0.9f, 0}, {-1.1f, kArmHeight, 0}}, 0.03f, 6), Mat4(1), metal, paint);
  const Head top = main_head(arm);
  b.add(cylinder(0.025f, kHeadDrop - 0.5f, 6), place(top.centre + Vec3(0, 0.5f, 0)), metal, paint);
  add_head(b, top, paint, glass);
  add_head(b, repeater(), paint, glass);
  b.add(box({0.12f, 0.3f, 0.14f}), place({0, kRepeaterHeight, -0.1f}), metal, paint);  // the repeater's bracket
  return b.build(&kPoleOcclusion);
}

Model traffic_lamp(Signal signal, float arm) {
  MeshBuilder b("traffic lamp");
  int light = b.material(materials::light());
  const int i = static_cast<int>(signal);
  for (const Head& head : {main_head(arm), repeater()})
    b.add(cylinder(kLensRadius * 0.95f, 0.02f, 16), place(head.lens(i) + Vec3(0, 0, -0.012f), {90, 0, 0}), hex(kLit[i]),
          light);
  return b.build();
}

}  // namespace content::art
