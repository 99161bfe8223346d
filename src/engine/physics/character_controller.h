#pragma once
// The character capsule: moved by code with collide-and-slide, climbing steps and stopped by steep slopes.

#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

/// Which sides of the capsule touched something during a move, combined with |.
enum CollisionFlags : uint32_t { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

/// An upright capsule that walks: it slides along walls, climbs steps up to `step_offset`, stands on slopes up to
/// `slope_limit` without sliding and treats steeper ones as walls. Bodies bump into it; it pushes none of them.
/// Triggers report it like any collider.
class CharacterController final : public Collider {
 public:
  Vec3 center{0};                    ///< Local to the object, metres.
  float radius = 0.5f;               ///< Metres.
  float height = 2.0f;               ///< Metres, end to end.
  float step_offset = 0.3f;          ///< Metres.
  float slope_limit = 45;            ///< Degrees.
  float skin_width = 0.02f;          ///< Metres kept between the capsule and what it touches.
  float min_move_distance = 0.001f;  ///< Metres; shorter moves are skipped.

  /// Moves by `motion` metres; returns CollisionFlags.
  uint32_t move(const Vec3& motion);
  /// Walks at `speed` metres a second (its y ignored) for this frame, with gravity; true when grounded.
  bool simple_move(const Vec3& speed);

  bool is_grounded() const { return (flags_ & kCollidedBelow) != 0; }
  uint32_t collision_flags() const { return flags_; }
  /// Metres a second over the last move.
  Vec3 velocity() const { return velocity_; }

  Bounds bounds() const override;
  Vec3 closest_point(const Vec3& p) const override;

 private:
  struct Sweep;
  Vec3 slide(Vec3 from, Vec3 motion, uint32_t& flags, bool vertical);
  bool step_down(Vec3& position, float distance, uint32_t& flags);
  Vec3 depenetrate(Vec3 position);
  bool sweep(const Vec3& from, const Vec3& to, Sweep& hit) const;
  bool walkable(const Vec3& normal) const;
  bool stands_on(const Vec3& capsule_centre, const Sweep& hit) const;
  void sync_capsule(const Vec3& feet);

  uint32_t flags_ = 0;
  Vec3 velocity_{0};
  float fall_speed_ = 0;
};

}  // namespace engine
