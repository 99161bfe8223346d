#pragma once
// Lights and the glows that bright ones leave on the lens.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class ShadowMode { None, Hard, Soft };

/// A light on its object: the sun (directional, shining along the object's forward), a point or a spot.
class Light final : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::rgb(0xffffff);
  float intensity = 1.0f;
  float range = 10.0f;                    ///< Metres (point and spot).
  float spot_angle = 30.0f;               ///< Full cone, degrees.
  ShadowMode shadows = ShadowMode::None;  ///< Only the sun casts shadows, and only as the quality settings allow.
  float shadow_strength = 0.8f;           ///< 0..1.
  bool flare = false;                     ///< A lens glow at the light while it is in view.
  float flare_brightness = 1.0f;

  Light() = default;
  explicit Light(LightType t) : type(t) {}
  Vec3 direction() const;  ///< Where the light shines.
};

/// A glow drawn over the screen where its object stands while nothing hides it from the camera (headlights,
/// lamps, the sun). Whether it is hidden is known up to two frames late.
class LensFlare final : public Component {
 public:
  Color color = Color::rgb(0xfff2d6);
  float brightness = 1.0f;       ///< Scales the glow's size.
  float fade_distance = 120.0f;  ///< Metres at which the glow has faded out.
};

}  // namespace engine
