#pragma once
// The traffic lights at the avenues' crossings: a pole on the kerb with an arm that reaches over the lanes, a head
// hanging from the arm and a repeater on the pole, each with red, amber and green lenses; and the lit lamps that
// switch on over those lenses. Front faces -z, towards the traffic it stops; the arm reaches out over -x, the
// drivers' left.

#include "content/art/model.h"

namespace content::art {

/// The share of the arm's length, out from the pole, at which the hanging head sits.
inline constexpr float kTrafficLightHeadOut = 0.72f;

/// One of a head's three lamps, top to bottom.
enum class Signal { red, amber, green };

/// A pole with its arm `arm_length` metres long, both heads and their unlit lenses.
Model traffic_light(float arm_length);
/// The lit lenses of one colour on both heads of the pole of that arm length.
Model traffic_lamp(Signal signal, float arm_length);

}  // namespace content::art
