#pragma once
// The stretch of seafront that the intro and the main menu stand in front of: sea, sand, the wave-paved promenade,
// the avenue and a row of pastel buildings, lit by the afternoon sun.

#include "engine/scene/object.h"

namespace content {

/// Sun, sky, haze and the seafront, under a new root object.
engine::Object& build_seafront(engine::Object* parent = nullptr);

/// The afternoon light shared by every outdoor scene: a warm sun, a cool sky and haze that hides the far plane.
void set_afternoon_light(engine::Object& sun_object, float fog_end = 420.0f);

}  // namespace content
