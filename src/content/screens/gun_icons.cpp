/*
 * Draws a gun's 3D model into a small side-view picture on the CPU and keeps the finished sprite
 * for later calls. gun_icon looks a kind up under a lock and calls render_gun when it has no
 * picture yet. render_gun sizes one frame around body and magazine, then has draw_side rasterise
 * both parts into the same texture and depth buffer, so that whichever is nearer covers the other.
 * slot_icons takes its pictures through the same store.
 */
#include "content/screens/gun_icons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "content/art/guns.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::Vec3;

constexpr int kWidth = 256, kHeight = 128;
constexpr float kMargin = 0.08f;  ///< Share of the picture left clear around the gun.
constexpr float kLift = 0.45f;    ///< Share of white mixed into the model's colours.

/// The sRGB byte of a linear value.
uint8_t srgb(float linear) {
  // Clamped first so that the byte stays in range; a linear 0.5, for example, takes the power
  // branch, gives about 0.735 and ends as 188.
  float c = std::clamp(linear, 0.0f, 1.0f);
  c = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
  return static_cast<uint8_t>(std::lround(c * 255));
}

/// Rasterises the model's triangles seen along -x (the gun's right side), nearest first, flat shaded.
void draw_side(const art::Model& model, const engine::Bounds& frame, ui::Texture& out, std::vector<float>& depth) {
  const engine::Mesh& mesh = *model.mesh;
  const Vec3 size = frame.max - frame.min;
  // One scale serves both axes, which keeps the gun's proportions, and the tighter axis decides: a
  // gun 0.8 long and 0.2 high allows 268.8 across and 537.6 up, so 268.8 wins. The 1e-4 floor
  // avoids a division by zero on a flat model.
  const float scale = std::min(kWidth * (1 - 2 * kMargin) / std::max(size.z, 1e-4f),
                               kHeight * (1 - 2 * kMargin) / std::max(size.y, 1e-4f));
  const float ox = (kWidth - size.z * scale) / 2, oy = (kHeight - size.y * scale) / 2;
  auto to_pixel = [&](const Vec3& p) {
    return engine::Vec2(ox + (p.z - frame.min.z) * scale, oy + (p.y - frame.min.y) * scale);
  };
  const Vec3 light = engine::normalized(Vec3(0.4f, 0.8f, 0.3f));
  for (const auto& triangles : mesh.submeshes)
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      const uint32_t i[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
      const Vec3 p0 = mesh.positions[i[0]], p1 = mesh.positions[i[1]], p2 = mesh.positions[i[2]];
      Vec3 n = glm::cross(p1 - p0, p2 - p0);
      if (engine::length(n) < 1e-12f) continue;
      n = engine::normalized(n);
      engine::Vec4 c = mesh.colors.empty() ? engine::Vec4(0.2f, 0.2f, 0.2f, 1) : mesh.colors[i[0]];
      // abs lights both faces of a triangle alike, so its winding does not matter; the shade runs
      // from 0.45 to 1.
      float shade = 0.45f + 0.55f * std::max(0.0f, std::abs(glm::dot(n, light)));
      engine::Vec2 a = to_pixel(p0), b = to_pixel(p1), d = to_pixel(p2);
      // Twice the signed area. Dividing by it keeps the weights positive inside the triangle for
      // either winding; triangles seen edge-on are dropped before that division.
      float area = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
      if (std::abs(area) < 1e-6f) continue;
      int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, d.x})))),
          x1 = std::min(kWidth - 1, int(std::max({a.x, b.x, d.x})));
      int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, d.y})))),
          y1 = std::min(kHeight - 1, int(std::max({a.y, b.y, d.y})));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          engine::Vec2 q(x + 0.5f, y + 0.5f);
          float w0 = ((b.x - q.x) * (d.y - q.y) - (d.x - q.x) * (b.y - q.y)) / area;
          float w1 = ((d.x - q.x) * (a.y - q.y) - (a.x - q.x) * (d.y - q.y)) / area;
          float w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          float nearness = w0 * p0.x + w1 * p1.x + w2 * p2.x;  // the right side faces the viewer
          float& z = depth[size_t(y) * kWidth + x];
          if (nearness <= z) continue;
          z = nearness;
          uint8_t* px = &out.rgba[(size_t(y) * kWidth + x) * 4];
          // Lifted towards white, so that dark steel reads on the display's dark panels.
          px[0] = srgb(engine::lerp(c.x, 1.0f, kLift) * shade);
          px[1] = srgb(engine::lerp(c.y, 1.0f, kLift) * shade);
          px[2] = srgb(engine::lerp(c.z, 1.0f, kLift) * shade);
          px[3] = 255;
        }
    }
}

ui::Sprite render_gun(const std::string& kind) {
  art::GunArt gun = art::gun_art(kind);
  auto texture = std::make_shared<ui::Texture>();
  texture->width = kWidth;
  texture->height = kHeight;
  texture->rgba.assign(size_t(kWidth) * kHeight * 4, 0);
  std::vector<float> depth(size_t(kWidth) * kHeight, -1e9f);
  engine::Bounds frame = gun.body.mesh->bounds;
  if (gun.magazine.mesh) {
    engine::Bounds m = gun.magazine.mesh->bounds;
    frame.encapsulate(m.min + gun.magazine_at);
    frame.encapsulate(m.max + gun.magazine_at);
  }
  draw_side(gun.body, frame, *texture, depth);
  if (gun.magazine.mesh) {
    art::Model shifted = gun.magazine;
    // The positions are shifted in a copy, which leaves the model's own mesh as it was. draw_side
    // frames by the bounds passed to it, so the copy's bounds need no update.
    auto moved = std::make_shared<engine::Mesh>(*gun.magazine.mesh);
    for (Vec3& p : moved->positions) p += gun.magazine_at;
    shifted.mesh = moved;
    draw_side(shifted, frame, *texture, depth);
  }
  return ui::Sprite::of(texture);
}

}  // namespace

ui::Sprite gun_icon(const std::string& kind) {
  static std::mutex lock;
  static std::map<std::string, ui::Sprite> made;
  std::lock_guard<std::mutex> guard(lock);
  // A new kind gets an empty sprite here, and its missing texture is what asks for rendering. The
  // lock is held throughout, so two threads cannot draw the same gun twice.
  auto& sprite = made[kind];
  if (!sprite.texture) sprite = render_gun(kind);
  return sprite;
}

std::array<ui::Sprite, 7> slot_icons() {
  return {ui::Sprite{},        gun_icon("pistol"),        gun_icon("shotgun"),
          gun_icon("smg"),     gun_icon("assault_rifle"), gun_icon("sniper_rifle"),
          gun_icon("launcher")};
}

}  // namespace content::screens
