/*
 * Turns an image's settings into textured quads and triangle fans. populate binds the texture,
 * works out the tinted colour and the final rectangle, then passes both to the routine for the
 * image's type. The fill routines cut the texture coordinates along with the geometry, so a partly
 * filled bar crops its picture instead of squeezing it. The y axis points up throughout.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine::ui {

Color Graphic::drawn_color() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

void Image::set_rounded(float radius) {
  sprite = Sprite::rounded();
  type = ImageType::Sliced;
  // populate_sliced multiplies the sprite's border by this ratio, so corners drawn in the texture
  // at kRoundedRadius come out at the requested radius.
  border_scale = radius / Sprite::kRoundedRadius;
}

void Image::set_ring(float radius) {
  sprite = Sprite::ring();
  type = ImageType::Sliced;
  border_scale = radius / Sprite::kRoundedRadius;
}

Vec2 Image::preferred_size(float) {
  // A negative size means no opinion; preferred_size in layout.cpp then falls back to the
  // rectangle's current size.
  if (!sprite.texture) return {-1, -1};
  return {sprite.region.w, sprite.region.h};
}

namespace {
engine::Rect fit_aspect(const engine::Rect& r, float aspect) {
  if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
  // Too wide, so the height decides: 200 by 100 with aspect 1 gives w = 100, moved right by 50 to
  // stay centred.
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

// Maps a point of r to the matching point of uv. It divides by r's sides, so callers must rule out
// an empty rectangle first, as populate_radial does.
Vec2 uv_at(const engine::Rect& r, const engine::Rect& uv, Vec2 p) {
  return {uv.x + (p.x - r.x) / r.w * uv.w, uv.y + (p.y - r.y) / r.h * uv.h};
}
}  // namespace

void Image::populate(MeshBuilder& mesh, const engine::Rect& rect) {
  mesh.set_texture(sprite.texture.get());
  Color c = drawn_color();
  engine::Rect uv = sprite.uv();
  engine::Rect r = rect;
  if (preserve_aspect && sprite.region.h > 0) r = fit_aspect(rect, sprite.region.w / sprite.region.h);
  switch (type) {
    case ImageType::Sliced: populate_sliced(mesh, r, uv, c); break;
    case ImageType::Filled:
      if (fill_method == FillMethod::Radial)
        populate_radial(mesh, r, uv, c);
      else
        populate_filled(mesh, r, uv, c);
      break;
    case ImageType::Simple: mesh.quad(r, uv, c); break;
  }
}

void Image::populate_sliced(MeshBuilder& mesh, const engine::Rect& r, const engine::Rect& uv, const Color& c) {
  const Vec4& b = sprite.border;
  float l = b.x * border_scale, bo = b.y * border_scale, rt = b.z * border_scale, t = b.w * border_scale;
  // Corners that would overlap shrink together, so a small rounded rect becomes a pill or a circle.
  if (l + rt > r.w && l + rt > 0) {
    // Both sides shrink by one factor: borders of 30 and 30 in a width of 40 become 20 and 20,
    // leaving a middle column of zero width.
    float k = r.w / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bo + t > r.h && bo + t > 0) {
    float k = r.h / (bo + t);
    bo *= k;
    t *= k;
  }
  float sw = sprite.region.w, sh = sprite.region.h;
  float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
  float ys[4] = {r.y, r.y + bo, r.y + r.h - t, r.y + r.h};
  // The texture cuts use the unscaled border, since border_scale and the shrinking above change
  // only the drawn size of the corners.
  float us[4] = {uv.x, uv.x + uv.w * (b.x / sw), uv.x + uv.w * (1 - b.z / sw), uv.x + uv.w};
  float vs[4] = {uv.y, uv.y + uv.h * (b.y / sh), uv.y + uv.h * (1 - b.w / sh), uv.y + uv.h};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      mesh.quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
}

void Image::populate_filled(MeshBuilder& mesh, const engine::Rect& r, const engine::Rect& uv, const Color& c) {
  float f = clamp01(fill_amount);
  engine::Rect q = r, u = uv;
  if (fill_method == FillMethod::Horizontal) {
    q.w = r.w * f;
    u.w = uv.w * f;
    if (fill_reversed) {
      // The far edge stays fixed: x = 10, w = 200 and a fill of 0.25 give q.w = 50 and q.x = 160.
      q.x = r.x + r.w - q.w;
      u.x = uv.x + uv.w - u.w;
    }
  } else {
    q.h = r.h * f;
    u.h = uv.h * f;
    if (fill_reversed) {
      q.y = r.y + r.h - q.h;
      u.y = uv.y + uv.h - u.h;
    }
  }
  mesh.quad(q, u, c);
}

void Image::populate_radial(MeshBuilder& mesh, const engine::Rect& r, const engine::Rect& uv, const Color& c) {
  float f = clamp01(fill_amount);
  if (f <= 0 || r.w <= 0 || r.h <= 0) return;
  Vec2 centre = r.center();
  Vec2 half{r.w * 0.5f, r.h * 0.5f};
  float dir = fill_reversed ? -1.0f : 1.0f;
  // Angle clockwise from straight up, in degrees, to the point where that ray leaves the rectangle.
  auto edge = [&](float degrees) {
    float a = degrees * kDeg2Rad;
    Vec2 d{dir * std::sin(a), std::cos(a)};
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  float corner = std::atan2(half.x, half.y) * kRad2Deg;
  float corners[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
  float end = f * 360;
  std::vector<Vec2> points{centre, edge(0)};
  for (float a : corners)
    if (a < end) points.push_back(edge(a));
  points.push_back(edge(end));
  std::vector<Vec2> uvs;
  for (Vec2 p : points) uvs.push_back(uv_at(r, uv, p));
  mesh.fan(points, uvs, c);
}

}  // namespace engine::ui
