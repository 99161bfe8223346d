#pragma once
// The vehicles' synthesised sounds: engine loops that take pitch, gear changes, the rev cut, nitro, crashes, and
// the tyres on each kind of ground. Each is made once and shared.

#include "engine/audio/audio_clip.h"

namespace content::templates {

/// One engine's three loops (idle, low and high revs) and its one-shots.
struct EngineSoundSet {
  engine::AudioClipPtr idle, low, high;
  engine::AudioClipPtr gear_change, rev_cut, nitro, crash;
};

/// A small single-cylinder engine (motorbikes) or a bigger one (cars), or a diesel (buses and trucks).
enum class EngineVoice { single, four, diesel };
const EngineSoundSet& engine_sounds(EngineVoice voice);

/// A tyre squealing on asphalt, and rolling on loose ground.
engine::AudioClipPtr tyre_skid();
engine::AudioClipPtr gravel_roll();

}  // namespace content::templates
