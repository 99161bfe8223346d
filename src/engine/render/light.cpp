/*
 * Reads a light's direction from its object on each call.
 */
#include "engine/render/light.h"

#include "engine/scene/object.h"

namespace engine {

Vec3 Light::direction() const { return object().forward(); }

}  // namespace engine
