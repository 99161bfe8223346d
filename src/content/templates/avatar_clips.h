#pragma once
// The clips of a person on the human rig: locomotion, parkour, ladders, water, seats and beds, vehicles, weapons and
// fists, made as key poses and blended by the avatar's animator.
//
// Obstacles are built to the heights the moves are posed for: a step of kStepHeight, a wall to vault of
// kVaultHeight, a wall to climb of kClimbHeight. Ladder rungs are kRungSpacing apart and the ladder stands
// kLadderReach in front of the line the body climbs on. Seated in a car the near foot rests kCarSitPoint from the
// animated object, on a motorbike the right foot kBikeSitPoint; the vehicle entry puts the seat's sit point there.

#include <map>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"

namespace content::templates {

using ClipPtr = std::shared_ptr<const engine::AnimationClip>;

// Travel of the gaits for a body of reference height, metres per second; they scale with the body.
inline constexpr float kWalkSpeed = 1.35f;
inline constexpr float kJogSpeed = 3.2f;
inline constexpr float kSprintSpeed = 5.6f;
inline constexpr float kCrouchSpeed = 0.9f;
inline constexpr float kStrafeSpeed = 1.1f;
inline constexpr float kSwimSpeed = 1.1f;
inline constexpr float kLadderSpeed = 0.6f;  ///< Metres climbed per second at "SPD" 1.

inline constexpr float kStepHeight = 0.45f;  ///< Metres.
inline constexpr float kVaultHeight = 1.0f;  ///< Metres.
inline constexpr float kClimbHeight = 2.0f;  ///< Metres.
inline constexpr float kRungSpacing = 0.3f;  ///< Metres.
inline constexpr float kLadderReach = 0.3f;  ///< Metres.
/// Metres from the animated object: the vehicle entry holds the object this far from a seat's sit point, negated.
inline constexpr engine::Vec3 kCarSitPoint{0, 0.37f, 0.88f};
inline constexpr engine::Vec3 kBikeSitPoint{0, 0.22f, -0.16f};
inline constexpr float kBikeStepOff = 0.6f;  ///< Metres the body moves aside as it gets off a motorbike.

/// Every clip of one body, by name.
struct AvatarClips {
  std::map<std::string, ClipPtr> all;
  /// The clip of that name; a missing name is a fault of this file and fails loudly.
  ClipPtr operator[](const std::string& name) const;
};

/// The clips for a body `height` metres tall.
AvatarClips avatar_clips(float height = 1.75f);

/// The climb's rise in metres by frame since the move began, for the code that lifts the body while it climbs
/// (the move's own pose does not rise).
engine::FloatCurve climb_height_curve();

}  // namespace content::templates
