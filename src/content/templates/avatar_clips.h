#pragma once
// The clips of a person on the human rig: locomotion, parkour, ladders, water, seats and beds, vehicles, weapons and
// fists, made as key poses and blended by the avatar's animator.
//
// Obstacles are built to the heights the moves are posed for: a step of kStepHeight, a wall to vault of
// kVaultHeight, a wall to climb of kClimbHeight. Ladder rungs are kRungSpacing apart and the ladder stands
// kLadderReach in front of the line the body climbs on. A car's seat lies kSeatSideways to the inner side of the
// point where the body stands at its door, and kSeatHeight above it.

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

inline constexpr float kStepHeight = 0.45f;    ///< Metres.
inline constexpr float kVaultHeight = 1.0f;    ///< Metres.
inline constexpr float kClimbHeight = 2.0f;    ///< Metres.
inline constexpr float kRungSpacing = 0.3f;    ///< Metres.
inline constexpr float kLadderReach = 0.3f;    ///< Metres.
inline constexpr float kSeatSideways = 0.45f;  ///< Metres.
inline constexpr float kSeatHeight = 0.45f;    ///< Metres.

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
