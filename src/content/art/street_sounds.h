#pragma once
// The small sounds of the street, synthesised: a sole on paving, a hand taking something up.

#include "engine/audio/audio_clip.h"

namespace content::art {

/// A soft scuff of a shoe on the ground, about 0.1 s.
engine::AudioClipPtr footstep_sound();
/// A short bright click and rustle of something taken in the hand.
engine::AudioClipPtr pickup_sound();

}  // namespace content::art
