/*
 * Keeps tyre marks as numbered sections in a fixed ring and turns them into one mesh of quads. In
 * the physics steps each wheel's emitter measures its sideways slip and passes a point to
 * AddSkidMark, then keeps the returned number so that its next section links back to this one.
 * Once the ring is full, a new section overwrites the oldest. The mesh is rebuilt at the end of a
 * frame, and only if a section was added.
 */
#include "game/vehicle/skidmarks.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

using engine::Vec3;

namespace {

/// A section's slot in the ring; section numbers only grow.
int slot(int number, int ring) { return ((number % ring) + ring) % ring; }

}  // namespace

void Skidmarks::on_load() {
  // slot divides by maxMarks, so a ring of zero sections must not get through.
  maxMarks = std::max(1, maxMarks);
  skidmarks.assign(static_cast<size_t>(maxMarks), markSection{});
  auto* renderer = get<engine::MeshRenderer>();
  if (renderer && renderer->mesh) {
    mesh_ = renderer->mesh;
  } else {
    mesh_ = std::make_shared<engine::Mesh>();
    mesh_->name = "Skidmarks";
    if (renderer) renderer->mesh = mesh_;
  }
  mesh_->dynamic = true;
}

void Skidmarks::on_start() {
  // The marks are built in world coordinates, so the mesh must not be moved.
  Vec3 p = object().position();
  if (engine::dot(p, p) >= 1e-10f) object().set_position(Vec3(0));
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
  intensity = std::min(intensity, 1.0f);
  if (intensity < 0 || skidmarks.empty()) return -1;
  markSection& cur = skidmarks[static_cast<size_t>(slot(numMarks, maxMarks))];
  cur.pos = pos + normal * groundOffset;
  cur.normal = normal;
  cur.intensity = intensity;
  cur.lastIndex = lastIndex;
  if (lastIndex != -1) {
    markSection& last = skidmarks[static_cast<size_t>(slot(lastIndex, maxMarks))];
    Vec3 d = cur.pos - last.pos;
    Vec3 across = engine::cross(d, normal);
    // With no movement, or movement straight along the normal, there is no sideways direction to
    // normalize; the zero vector gives a section of no width instead. Otherwise each edge lies
    // half of markWidth from the centre: 0.1375 m for 0.275.
    Vec3 x = engine::length(across) < 1e-5f ? Vec3(0) : engine::normalized(across);
    Vec3 half = x * markWidth * 0.5f;
    cur.posl = cur.pos + half;
    cur.posr = cur.pos - half;
    cur.tangent = engine::Vec4(x, 1);
    if (last.lastIndex == -1) {
      // The first section of a trail takes its edges from the second, which knows the direction.
      last.tangent = cur.tangent;
      last.posl = cur.pos + half;
      last.posr = cur.pos - half;
    }
  }
  ++numMarks;
  updated = true;
  // The number, not the slot: the caller hands it back as lastIndex, and rebuild needs it to tell
  // how old the link is.
  return numMarks - 1;
}

void Skidmarks::after_frame() {
  if (!skidmake) attach_emitters();
  if (!updated) return;
  updated = false;
  rebuild();
}

void Skidmarks::attach_emitters() {
  // One pass over the wheel colliders that exist at the end of the first frame; a collider created
  // later gets no emitter here while skidmake stays set.
  for (auto* wheel : engine::world().find_all<engine::WheelCollider>(true))
    if (!wheel->get<WheelSkidmarks>()) wheel->object().add<WheelSkidmarks>();
  skidmake = true;
}

void Skidmarks::rebuild() {
  engine::Mesh& m = *mesh_;
  m.clear();
  m.submeshes.assign(1, {});
  std::vector<uint32_t>& triangles = m.submeshes[0];
  for (const markSection& cur : skidmarks) {
    // With 1030 sections added to a ring of 1024, numbers 6 to 1029 are held and links to 6 or
    // lower are skipped. Slots not yet written hold -1 and are skipped too.
    if (cur.lastIndex == -1 || cur.lastIndex <= numMarks - maxMarks) continue;  // its predecessor was overwritten
    const markSection& last = skidmarks[static_cast<size_t>(slot(cur.lastIndex, maxMarks))];
    auto base = static_cast<uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {last.posl, last.posr, cur.posl, cur.posr});
    m.normals.insert(m.normals.end(), {last.normal, last.normal, cur.normal, cur.normal});
    m.colors.insert(
        m.colors.end(),
        {{0, 0, 0, last.intensity}, {0, 0, 0, last.intensity}, {0, 0, 0, cur.intensity}, {0, 0, 0, cur.intensity}});
    m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Vertices run last left, last right, current left, current right; both triangles share the
    // diagonal from 1 to 2 and wind the same way.
    triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
  }
  m.recalculate_bounds();
  m.mark_changed();
}

void WheelSkidmarks::on_start() {
  skidCaller = object().root();
  wheel_col = get<engine::WheelCollider>();
  skidmarks = engine::world().find_first<Skidmarks>();
  if (!skidmarks) engine::log_info("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::on_physics_step() {
  if (!skidmarks || !wheel_col) return;
  engine::WheelHit hit;
  float slide = wheel_col->get_ground_hit(hit) ? std::abs(hit.sideways_slip) : 0;
  // No ground contact counts as zero slip, so a jump ends the trail just as regained grip does.
  if (slide <= startSlipValue) {
    lastSkidmark = -1;
    return;
  }
  Vec3 velocity{0};
  if (skidCaller)
    if (auto* body = skidCaller->get<engine::Rigidbody>()) velocity = body->velocity();
  // Places the mark two steps of travel ahead of the contact: at 20 m/s and a delta of 0.02 s, 0.8
  // m. Without a body on the root the contact point is used as it is.
  Vec3 at = hit.point + 2.0f * velocity * engine::time().delta;
  // Slip just above 0.4 gives an opacity of about 0.2, and 2 or more gives full black.
  lastSkidmark = skidmarks->AddSkidMark(at, hit.normal, slide * 0.5f, lastSkidmark);
}

}  // namespace game
