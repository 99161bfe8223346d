#pragma once
// The guns' sounds, synthesised: a shot for each gun's calibre, the dry click of an empty gun, and the blast.

#include <string>

#include "engine/audio/audio_clip.h"

namespace content::art {

/// How a shot sounds.
struct ShotSound {
  float crack = 1;       ///< 0..1: the sharp high part of the report.
  float boom = 0.5f;     ///< 0..1: the low thump.
  float length = 0.35f;  ///< Seconds of tail.
  float pitch = 1;       ///< Scales the thump's frequency.
  unsigned seed = 1;
};

/// A shot's report, made once per name and shared.
engine::AudioClipPtr shot_sound(const std::string& name, const ShotSound& sound);
/// The hammer falling on an empty chamber.
engine::AudioClipPtr empty_click_sound();
/// An explosion: a crack, a deep roar and falling debris.
engine::AudioClipPtr explosion_sound();

}  // namespace content::art
