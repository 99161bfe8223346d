#pragma once
// A clip: key poses for bones over time, float curves that the game reads back, and events.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/core/math.h"

namespace engine {

enum class Interpolation {
  linear,  ///< Straight between keys (rotations by slerp).
  smooth,  ///< Eases in and out of every key, so that key poses hold for a moment.
};

template <typename T>
struct Key {
  float time = 0;  ///< Seconds from the clip's start.
  T value{};
};

/// One bone's keys. The bone is found by role when the track has one, else by name or path under the animator.
struct BoneTrack {
  std::string bone;  ///< A name, or a path of names separated by '/'.
  std::optional<HumanBone> role;
  Interpolation interpolation = Interpolation::linear;
  std::vector<Key<Vec3>> position;  ///< Local position, metres; empty: not animated.
  std::vector<Key<Quat>> rotation;  ///< Local rotation; empty: not animated.
  std::vector<Key<Vec3>> scale;     ///< Local scale; empty: not animated.

  Vec3 sample_position(float t) const;
  Quat sample_rotation(float t) const;
  Vec3 sample_scale(float t) const;
};

/// A named value over time; the animator publishes it through the float parameter of the same name.
struct FloatCurve {
  std::string name;
  Interpolation interpolation = Interpolation::linear;
  std::vector<Key<float>> keys;

  float evaluate(float t) const;
};

/// A call made to the animator's object when playback passes this time.
struct AnimationEvent {
  float time = 0;  ///< Seconds from the clip's start.
  std::string function;
  float float_arg = 0;
  int int_arg = 0;
  std::string string_arg;
};

/// How a clip's root track turns into motion of the animated object.
struct RootMotionSettings {
  bool enabled = true;         ///< The clip carries motion at all.
  std::string bone;            ///< The track to read; empty: the hips track.
  bool bake_y = true;          ///< Keep vertical movement in the pose instead of moving the object up and down.
  bool bake_rotation = false;  ///< Keep the turn in the pose instead of turning the object.
};

/// A clip of key poses, curves and events, shared by every animator that plays it.
class AnimationClip {
 public:
  std::string name;
  float length = 1;  ///< Seconds.
  bool loop = false;
  std::vector<BoneTrack> tracks;
  std::vector<FloatCurve> curves;
  std::vector<AnimationEvent> events;  ///< Kept sorted by time by add_event.
  RootMotionSettings root_motion;

  BoneTrack& track(std::string bone);
  BoneTrack& track(HumanBone role);
  FloatCurve& curve(std::string curve_name);
  void add_event(AnimationEvent event);

  /// Clip time for a state's playing time in seconds: wraps when looping, else holds at the ends.
  float wrap(float seconds) const;
};

}  // namespace engine
