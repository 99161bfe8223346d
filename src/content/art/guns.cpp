// The guns: two pistols, a pump shotgun, a compact sub-machine gun, two assault rifles, a scoped rifle and a rocket
// launcher, in bevelled boxes, tubes and extruded profiles.

#include "content/art/guns.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"

namespace content::art {

namespace {

Color hex(unsigned rgb) { return Color::rgb(rgb); }

constexpr unsigned kGunmetal = 0x2b2f33, kBlued = 0x1c2126, kSteel = 0x8a9096, kWalnut = 0x7a4a26, kPolymer = 0x24272a,
                   kOlive = 0x4f5a33, kTan = 0xb59a6a, kBrass = 0xc8a040, kRed = 0xb0302a;

/// The materials every gun paints with.
struct Paint {
  // Must stay the first member: members are initialised in the order they are declared, and the
  // four material numbers below come from this builder. Those numbers belong to this builder only,
  // so a part added to another Paint must use that Paint's own.
  MeshBuilder b;
  int metal, wood, polymer, lens;
  explicit Paint(const char* name)
      : b(name),
        metal(b.material(materials::metal())),
        wood(b.material(materials::wood())),
        polymer(b.material(materials::paint())),
        lens(b.material(materials::glass())) {}
  /// A box centred at `at`.
  void block(Vec3 size, Vec3 at, unsigned color, int material, float bevel = 0.004f, Vec3 turn = Vec3(0)) {
    // The turn is in degrees about the box's own centre, so `at` stays the middle of the part
    // however it leans.
    b.add(box(size, bevel, 1), place(at, turn), hex(color), material);
  }
  /// A tube along +z from `from`.
  void barrel(float radius, float length, Vec3 from, unsigned color, int material, int sides = 12) {
    // The cylinder stands on its base along +y, and the quarter turn about x lays it along +z. So
    // `from` is the rear end and the front is at from.z + length: the shotgun's 0.5 barrel from
    // 0.13 ends at 0.63.
    b.add(cylinder(radius, length, sides, radius * 0.2f, 1), place(from, {90, 0, 0}), hex(color), material);
  }
  /// A side profile (z forward, y up) pushed `width` across x.
  void profile(const std::vector<Vec2>& zy, float width, unsigned color, int material) {
    // Every outline passed in here runs clockwise as seen with z to the right and y up: down the
    // front edge, back along the underside, up the rear and forward along the top. Keep that order
    // in new ones.
    std::vector<Vec2> outline;
    for (Vec2 p : zy) outline.push_back({p.x, p.y});
    // Extruded in xy along z, then turned so that its x runs along the gun and its depth across it.
    b.add(extrude(outline, width), place({0, 0, 0}, {0, -90, 0}), hex(color), material);
  }
};

// The origin is the middle of the magazine's top and the body hangs below it, so `magazine_at` in
// each gun is where the top goes. With a height of 0.16 the box is centred at -0.08 and the foot
// plate at -0.156, which leaves the plate 2 mm below the box. The tilt turns only the box about
// its centre; the plate stays level.
Model magazine_box(Vec3 size, unsigned color, float tilt = 0) {
  Paint p("magazine");
  p.block(size, {0, -size.y * 0.5f, 0}, color, p.metal, 0.004f, {tilt, 0, 0});
  p.block({size.x * 1.15f, 0.012f, size.z * 1.1f}, {0, -size.y + 0.004f, 0}, kPolymer, p.polymer);
  return p.b.build();
}

// The slide runs from z = -0.035 to 0.155, and the barrel stub starts exactly at its front face.
// The slide's top is at y = 0.069, where the two sights stand, so moving or resizing the slide
// means moving all of these.
GunArt pistol() {
  Paint p("pistol");
  p.block({0.03f, 0.034f, 0.19f}, {0, 0.052f, 0.06f}, kGunmetal, p.metal, 0.005f);  // slide
  // The grooves are 2 mm wider than the slide, so they show 1 mm proud on each side instead of
  // sharing its faces.
  for (int k = 0; k < 5; ++k) p.block({0.032f, 0.026f, 0.003f}, {0, 0.054f, -0.02f + k * 0.007f}, kBlued, p.metal, 0);
  p.block({0.027f, 0.022f, 0.15f}, {0, 0.026f, 0.05f}, kPolymer, p.polymer);                          // frame
  p.block({0.028f, 0.105f, 0.046f}, {0, -0.02f, -0.004f}, kPolymer, p.polymer, 0.008f, {-14, 0, 0});  // grip
  p.b.add(tube({{0, 0.012f, 0.02f}, {0, -0.008f, 0.03f}, {0, -0.012f, 0.06f}, {0, 0.012f, 0.075f}}, 0.004f, 6), Mat4(1),
          hex(kPolymer), p.polymer);  // trigger guard
  p.barrel(0.006f, 0.01f, {0, 0.056f, 0.155f}, kBlued, p.metal, 8);
  p.block({0.006f, 0.008f, 0.008f}, {0, 0.073f, 0.14f}, kBlued, p.metal, 0);  // sights
  p.block({0.02f, 0.008f, 0.008f}, {0, 0.073f, -0.025f}, kBlued, p.metal, 0);
  // The points and the box below are typed in by hand, not measured from the mesh, so they must be
  // changed along with the parts. The muzzle point here lies 5 mm ahead of the barrel's end at
  // 0.165.
  GunArt a;
  a.body = p.b.build();
  // Only 12 mm tall, because the rest would be hidden in the grip: this is the foot that shows at
  // the grip's lower end.
  a.magazine = magazine_box({0.022f, 0.012f, 0.038f}, kPolymer);
  a.magazine_at = {0, -0.068f, -0.016f};
  a.muzzle = {0, 0.056f, 0.17f};
  a.left_grip = {-0.02f, -0.04f, -0.02f};
  a.shell_port = {0.02f, 0.06f, 0.05f};
  a.size = {0.04f, 0.15f, 0.2f};
  a.centre = {0, 0.01f, 0.06f};
  return a;
}

// No magazine is set for this gun, so those fields keep the defaults of GunArt. The shotgun does
// the same.
GunArt revolver() {
  Paint p("revolver");
  p.barrel(0.011f, 0.16f, {0, 0.05f, 0.045f}, kSteel, p.metal);
  p.block({0.012f, 0.01f, 0.15f}, {0, 0.064f, 0.12f}, kSteel, p.metal, 0.003f);                // rib
  // The drum ends at z = 0.044, 1 mm short of the barrel's rear. Its radius of 0.024 against the
  // frame's half width of 0.013 makes it bulge 11 mm out on each side.
  p.barrel(0.024f, 0.046f, {0, 0.044f, -0.002f}, kSteel, p.metal, 8);                          // drum
  p.block({0.026f, 0.05f, 0.07f}, {0, 0.04f, 0.005f}, kSteel, p.metal, 0.006f);                // frame
  p.block({0.03f, 0.1f, 0.045f}, {0, -0.02f, -0.03f}, kWalnut, p.wood, 0.012f, {-22, 0, 0});   // grip
  p.block({0.008f, 0.02f, 0.012f}, {0, 0.07f, -0.035f}, kSteel, p.metal, 0.002f, {30, 0, 0});  // hammer
  p.b.add(tube({{0, 0.018f, 0.0f}, {0, -0.004f, 0.01f}, {0, -0.006f, 0.04f}, {0, 0.018f, 0.045f}}, 0.004f, 6), Mat4(1),
          hex(kSteel), p.metal);
  GunArt a;
  a.body = p.b.build();
  a.muzzle = {0, 0.05f, 0.21f};
  a.left_grip = {-0.02f, -0.04f, -0.02f};
  a.shell_port = {0.02f, 0.05f, 0.0f};
  a.size = {0.05f, 0.15f, 0.25f};
  a.centre = {0, 0.01f, 0.06f};
  return a;
}

GunArt shotgun() {
  Paint p("shotgun");
  // The barrel and the tube under it start at z = 0.13, 1 cm inside the receiver, whose front is
  // at 0.14, so no gap shows at the joint.
  p.barrel(0.012f, 0.5f, {0, 0.045f, 0.13f}, kBlued, p.metal);
  p.barrel(0.011f, 0.4f, {0, 0.02f, 0.13f}, kBlued, p.metal);                      // magazine tube
  p.block({0.04f, 0.055f, 0.2f}, {0, 0.035f, 0.04f}, kGunmetal, p.metal, 0.006f);  // receiver
  p.block({0.046f, 0.042f, 0.17f}, {0, 0.02f, 0.32f}, kWalnut, p.wood, 0.01f);     // pump
  // Six ribs across the pump, from z = 0.25 to 0.375. They stand 3 mm above its top and 1 mm out
  // at each side.
  for (int k = 0; k < 6; ++k) p.block({0.048f, 0.004f, 0.012f}, {0, 0.042f, 0.25f + k * 0.025f}, kBlued, p.wood, 0);
  // The front edge starts at z = -0.06, the receiver's rear face. The rear edge, from y = -0.1 to
  // 0.05, is exactly as tall as the butt pad, which overlaps it by 5 mm.
  p.profile({{-0.06f, 0.05f}, {-0.06f, 0.0f}, {-0.02f, -0.09f}, {-0.3f, -0.1f}, {-0.3f, 0.05f}, {-0.12f, 0.04f}}, 0.04f,
            kWalnut, p.wood);                                                           // stock and grip
  p.block({0.044f, 0.15f, 0.02f}, {0, -0.025f, -0.305f}, kPolymer, p.polymer, 0.006f);  // butt pad
  p.block({0.006f, 0.006f, 0.006f}, {0, 0.06f, 0.62f}, kBrass, p.metal, 0);             // bead
  GunArt a;
  a.body = p.b.build();
  a.muzzle = {0, 0.045f, 0.64f};
  a.left_grip = {-0.02f, -0.02f, 0.2f};
  a.shell_port = {0.025f, 0.04f, 0.06f};
  a.size = {0.06f, 0.18f, 1.05f};
  a.centre = {0, 0.0f, 0.12f};
  return a;
}

GunArt smg() {
  Paint p("smg");
  p.block({0.04f, 0.06f, 0.26f}, {0, 0.04f, 0.06f}, kPolymer, p.polymer, 0.008f);  // body
  p.barrel(0.01f, 0.06f, {0, 0.045f, 0.19f}, kBlued, p.metal);
  // Covers the first 3 cm of the 6 cm barrel, so both start at the front of the body, z = 0.19.
  p.barrel(0.016f, 0.03f, {0, 0.045f, 0.19f}, kGunmetal, p.metal);                                  // muzzle nut
  p.block({0.032f, 0.095f, 0.04f}, {0, -0.03f, -0.01f}, kPolymer, p.polymer, 0.008f, {-10, 0, 0});  // grip
  p.b.add(tube({{0, 0.01f, 0.015f}, {0, -0.01f, 0.025f}, {0, -0.01f, 0.06f}, {0, 0.01f, 0.065f}}, 0.004f, 6), Mat4(1),
          hex(kPolymer), p.polymer);
  // One of two mirrored rails at x = 0.015 and -0.015. Each starts 1 cm inside the body, runs back
  // and bends down to y = -0.02, where the small block below joins them as a butt.
  p.b.add(tube({{0.015f, 0.05f, -0.06f}, {0.015f, 0.04f, -0.24f}, {0.015f, -0.02f, -0.24f}}, 0.005f, 6), Mat4(1),
          hex(kSteel), p.metal);  // folding stock
  p.b.add(tube({{-0.015f, 0.05f, -0.06f}, {-0.015f, 0.04f, -0.24f}, {-0.015f, -0.02f, -0.24f}}, 0.005f, 6), Mat4(1),
          hex(kSteel), p.metal);
  p.block({0.04f, 0.014f, 0.02f}, {0, -0.025f, -0.24f}, kPolymer, p.polymer);
  p.block({0.012f, 0.014f, 0.05f}, {0, 0.077f, 0.0f}, kBlued, p.metal, 0.003f);  // sight
  GunArt a;
  a.body = p.b.build();
  a.magazine = magazine_box({0.024f, 0.16f, 0.034f}, kGunmetal);
  // Puts the magazine's top 2 mm above the body's underside at y = 0.01, so that no slit shows
  // between them.
  a.magazine_at = {0, 0.012f, 0.1f};
  a.muzzle = {0, 0.045f, 0.25f};
  a.left_grip = {-0.01f, -0.06f, 0.07f};
  a.shell_port = {0.025f, 0.06f, 0.06f};
  a.size = {0.06f, 0.24f, 0.5f};
  a.centre = {0, -0.01f, 0.0f};
  return a;
}

GunArt assault_rifle() {
  Paint p("assault rifle");
  p.block({0.045f, 0.07f, 0.3f}, {0, 0.035f, 0.05f}, kGunmetal, p.metal, 0.006f);  // receiver
  p.block({0.05f, 0.05f, 0.22f}, {0, 0.035f, 0.31f}, kWalnut, p.wood, 0.012f);     // handguard
  p.barrel(0.009f, 0.27f, {0, 0.045f, 0.41f}, kBlued, p.metal);
  // Lies 3 mm clear above the handguard, whose top is at y = 0.06, and ends level with its front
  // at z = 0.42.
  p.barrel(0.007f, 0.2f, {0, 0.07f, 0.22f}, kBlued, p.metal, 8);                                          // gas tube
  p.block({0.006f, 0.05f, 0.012f}, {0, 0.075f, 0.63f}, kBlued, p.metal, 0);                               // front sight
  p.block({0.03f, 0.1f, 0.04f}, {0, -0.035f, -0.01f}, kWalnut, p.wood, 0.01f, {-16, 0, 0});               // grip
  p.profile({{-0.1f, 0.07f}, {-0.1f, -0.01f}, {-0.3f, -0.08f}, {-0.3f, 0.06f}}, 0.04f, kWalnut, p.wood);  // stock
  p.b.add(tube({{0, 0.0f, 0.02f}, {0, -0.02f, 0.03f}, {0, -0.02f, 0.07f}, {0, 0.0f, 0.075f}}, 0.004f, 6), Mat4(1),
          hex(kGunmetal), p.metal);
  GunArt a;
  a.body = p.b.build();
  // The curved magazine, in steps that bend forwards as they go down.
  Paint m("assault magazine");
  // Each step goes 36 mm down with a block 40 mm tall, so neighbours overlap by 4 mm and the bend
  // leaves no gaps. The forward shift is 0.004 * (k * k + k), which gives 0, 0.008, 0.024, 0.048
  // and 0.08, while the turn grows by 6 degrees a step to 24 at the bottom. Changing the step, the
  // shift or the turn alone can open the joints.
  for (int k = 0; k < 5; ++k)
    m.block({0.026f, 0.04f, 0.05f}, {0, -0.02f - k * 0.036f, 0.008f * k * k * 0.5f + 0.004f * k}, kGunmetal, m.metal,
            0.003f, {-6.0f * k, 0, 0});
  a.magazine = m.b.build();
  a.magazine_at = {0, 0.0f, 0.12f};
  a.muzzle = {0, 0.045f, 0.68f};
  a.left_grip = {-0.02f, -0.03f, 0.17f};
  a.shell_port = {0.025f, 0.05f, 0.07f};
  a.size = {0.06f, 0.3f, 1.15f};
  a.centre = {0, -0.03f, 0.11f};
  return a;
}

GunArt carbine() {
  Paint p("carbine");
  p.block({0.04f, 0.07f, 0.28f}, {0, 0.035f, 0.05f}, kTan, p.polymer, 0.006f);   // receiver
  p.block({0.02f, 0.012f, 0.5f}, {0, 0.076f, 0.2f}, kPolymer, p.metal, 0.002f);  // top rail
  // Sixteen teeth, 3 cm apart, from z = -0.02 to 0.43. They rest on the rail's top at y = 0.082
  // and are 2 mm wider than it.
  for (int k = 0; k < 16; ++k) p.block({0.022f, 0.004f, 0.01f}, {0, 0.084f, -0.02f + k * 0.03f}, kPolymer, p.metal, 0);
  p.block({0.05f, 0.055f, 0.26f}, {0, 0.04f, 0.33f}, kTan, p.polymer, 0.012f);  // handguard
  p.barrel(0.009f, 0.18f, {0, 0.045f, 0.46f}, kBlued, p.metal);
  // Overlaps the last 4 cm of the barrel and reaches 1 cm past it to z = 0.65, which is why the
  // muzzle point is there and not at the barrel's own end.
  p.barrel(0.016f, 0.05f, {0, 0.045f, 0.6f}, kPolymer, p.metal, 8);  // flash hider
  p.block({0.03f, 0.1f, 0.04f}, {0, -0.035f, -0.01f}, kPolymer, p.polymer, 0.01f, {-16, 0, 0});
  // Bridges the receiver and the stock: it starts 1 cm inside the receiver's rear at z = -0.09 and
  // runs back to -0.28, well into the stock, which begins at -0.18.
  p.block({0.035f, 0.03f, 0.2f}, {0, 0.05f, -0.18f}, kPolymer, p.polymer, 0.006f);  // buffer tube
  p.profile({{-0.18f, 0.075f}, {-0.18f, 0.0f}, {-0.3f, -0.07f}, {-0.3f, 0.075f}}, 0.045f, kTan, p.polymer);
  p.block({0.02f, 0.03f, 0.05f}, {0, 0.105f, 0.05f}, kPolymer, p.metal, 0.004f);  // red-dot sight
  // Centred 1 mm ahead of the sight's front face at z = 0.075, so the pane is sunk into it but
  // still shows.
  p.block({0.016f, 0.016f, 0.004f}, {0, 0.108f, 0.076f}, kRed, p.lens, 0);
  GunArt a;
  a.body = p.b.build();
  a.magazine = magazine_box({0.026f, 0.15f, 0.06f}, kPolymer, 8);
  a.magazine_at = {0, 0.005f, 0.13f};
  a.muzzle = {0, 0.045f, 0.65f};
  a.left_grip = {-0.02f, -0.03f, 0.18f};
  a.shell_port = {0.025f, 0.05f, 0.07f};
  a.size = {0.06f, 0.27f, 1.02f};
  a.centre = {0, -0.01f, 0.14f};
  return a;
}

GunArt sniper_rifle() {
  Paint p("sniper rifle");
  p.barrel(0.011f, 0.62f, {0, 0.045f, 0.2f}, kBlued, p.metal);
  p.barrel(0.017f, 0.08f, {0, 0.045f, 0.8f}, kBlued, p.metal, 8);                 // brake
  p.block({0.04f, 0.05f, 0.24f}, {0, 0.04f, 0.06f}, kGunmetal, p.metal, 0.008f);  // action
  // One outline for fore-end, grip and butt. It goes from the tip at z = 0.38 back along the
  // underside, down to the grip's foot at y = -0.1, up to the wrist at -0.03 and out to the butt
  // at z = -0.32. The closing edge runs forward under the barrel.
  p.profile({{0.38f, 0.04f},
             {0.38f, 0.0f},
             {0.05f, -0.02f},
             {-0.02f, -0.1f},
             {-0.1f, -0.1f},
             {-0.1f, -0.03f},
             {-0.32f, -0.11f},
             {-0.32f, 0.06f},
             {-0.1f, 0.03f}},
            0.05f, kOlive, p.polymer);                                                                         // stock
  p.b.add(tube({{0.025f, 0.05f, -0.02f}, {0.05f, 0.05f, -0.02f}}, 0.004f, 6), Mat4(1), hex(kSteel), p.metal);  // bolt
  p.b.add(sphere(0.009f, 8, 6), place({0.055f, 0.05f, -0.02f}), hex(kSteel), p.metal);
  // The scope: a tube with a bell at each end, on two rings.
  p.barrel(0.016f, 0.3f, {0, 0.11f, -0.06f}, kPolymer, p.metal);
  // A cone's first radius is at its base, here the rear, so the narrow end meets the tube's front
  // at z = 0.24 and the bell opens to 0.31. The next cone is the other way round: wide at z =
  // -0.11, narrow where it meets the tube at -0.06.
  p.b.add(cone(0.017f, 0.026f, 0.07f, 16), place({0, 0.11f, 0.24f}, {90, 0, 0}), hex(kPolymer), p.metal);
  p.b.add(cone(0.022f, 0.017f, 0.05f, 16), place({0, 0.11f, -0.11f}, {90, 0, 0}), hex(kPolymer), p.metal);
  // Slightly narrower than the bell's rim and 2 mm past it at the front, so the lens is seen
  // inside the rim.
  p.b.add(cylinder(0.024f, 0.004f, 16), place({0, 0.11f, 0.308f}, {90, 0, 0}), hex(0x3a78a8), p.lens);
  // The rings reach from y = 0.055, inside the action, to 0.105, inside the scope tube, so both
  // ends are buried.
  p.block({0.02f, 0.05f, 0.02f}, {0, 0.08f, 0.02f}, kBlued, p.metal, 0.004f);
  p.block({0.02f, 0.05f, 0.02f}, {0, 0.08f, 0.16f}, kBlued, p.metal, 0.004f);
  p.block({0.014f, 0.022f, 0.02f}, {0, 0.135f, 0.06f}, kPolymer, p.metal, 0.004f);  // turret
  GunArt a;
  a.body = p.b.build();
  a.magazine = magazine_box({0.026f, 0.05f, 0.07f}, kGunmetal);
  a.magazine_at = {0, 0.012f, 0.08f};
  a.muzzle = {0, 0.045f, 0.88f};
  a.left_grip = {-0.02f, -0.03f, 0.17f};
  a.shell_port = {0.025f, 0.05f, 0.05f};
  a.size = {0.07f, 0.25f, 1.4f};
  a.centre = {0, 0.0f, 0.18f};
  // This is the only gun here that sets the flag.
  a.scope = true;
  return a;
}

GunArt launcher() {
  Paint p("launcher");
  p.barrel(0.05f, 0.95f, {0, 0.11f, -0.45f}, kOlive, p.polymer, 16);
  p.barrel(0.058f, 0.1f, {0, 0.11f, 0.4f}, kGunmetal, p.metal, 16);                           // front ring
  p.barrel(0.062f, 0.08f, {0, 0.11f, -0.49f}, kGunmetal, p.metal, 16);                        // back flare
  p.block({0.03f, 0.1f, 0.045f}, {0, -0.0f, 0.0f}, kPolymer, p.polymer, 0.01f, {-10, 0, 0});  // grip
  p.block({0.03f, 0.09f, 0.04f}, {0, 0.0f, 0.19f}, kPolymer, p.polymer, 0.01f, {-5, 0, 0});   // fore grip
  p.block({0.03f, 0.06f, 0.06f}, {0.0f, 0.05f, 0.14f}, kGunmetal, p.metal, 0.005f);
  // Off to the -x side, beside the tube and not on top of it. The pane below must move with it.
  p.block({0.02f, 0.05f, 0.08f}, {-0.065f, 0.15f, 0.05f}, kPolymer, p.metal, 0.005f);  // sight box
  p.block({0.016f, 0.016f, 0.004f}, {-0.065f, 0.16f, 0.092f}, 0x3a78a8, p.lens, 0);
  GunArt a;
  a.body = p.b.build();
  // The rocket's head sticks out of the tube while it is loaded.
  Paint r("rocket");
  // Modelled with the rear of the rocket at the origin and its nose 0.24 ahead. Placed at z =
  // 0.45, it has 5 cm in the tube, which ends at 0.5, and its tip at 0.69, just behind the muzzle
  // point. The radius of 0.045 stays within the tube's 0.05.
  r.b.add(cylinder(0.035f, 0.08f, 14), place({0, 0, 0}, {90, 0, 0}), hex(kOlive), r.polymer);
  r.b.add(cone(0.045f, 0.0f, 0.16f, 14), place({0, 0, 0.08f}, {90, 0, 0}), hex(0x6b7040), r.metal);
  r.b.add(cone(0.045f, 0.045f, 0.02f, 14), place({0, 0, 0.075f}, {90, 0, 0}), hex(kRed), r.polymer);
  a.magazine = r.b.build();
  a.magazine_at = {0, 0.11f, 0.45f};
  a.muzzle = {0, 0.11f, 0.72f};
  a.left_grip = {-0.02f, -0.03f, 0.19f};
  // On the tube's axis, 1 cm behind the flare at the back, and not at the side as on the other
  // guns.
  a.shell_port = {0, 0.11f, -0.5f};
  a.size = {0.13f, 0.22f, 1.2f};
  a.centre = {0, 0.06f, 0.05f};
  return a;
}

// The table is built on the first call and then shared, so lookups need no set-up order between
// source files.
const std::map<std::string, std::function<GunArt()>>& makers() {
  static const std::map<std::string, std::function<GunArt()>> m{
      {"pistol", pistol},   {"revolver", revolver},           {"shotgun", shotgun},           {"smg", smg},
      {"carbine", carbine}, {"assault_rifle", assault_rifle}, {"sniper_rifle", sniper_rifle}, {"launcher", launcher}};
  return m;
}

}  // namespace

// Builds the whole model anew on each call and keeps nothing, so a caller that needs it often
// should hold on to the result. An unknown name throws and never gives an empty gun.
GunArt gun_art(const std::string& kind) {
  auto it = makers().find(kind);
  if (it == makers().end()) throw std::out_of_range("no gun model named " + kind);
  return it->second();
}

// A separate list because the map sorts its keys by name, while this one keeps its own order. The
// two must name the same guns: a kind listed here but absent from the map makes gun_art throw.
const std::vector<std::string>& gun_kinds() {
  static const std::vector<std::string> kinds{"pistol",        "revolver", "shotgun",      "smg",
                                              "assault_rifle", "carbine",  "sniper_rifle", "launcher"};
  return kinds;
}

}  // namespace content::art
