#pragma once
// The mark of a mission point in the street: a lit ring on the ground and a lit diamond floating over it, in the
// colour of the kind of mission.

#include "content/art/model.h"

namespace content::art {

/// A marker of `radius` metres, its colour from a hex value.
Model mission_marker(unsigned color, float radius);

}  // namespace content::art
