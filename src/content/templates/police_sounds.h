#pragma once
// The police's synthesised sounds: the sirens of the light bar and the music of a chase. Each is made once and
// shared.

#include <vector>

#include "engine/audio/audio_clip.h"

namespace content::templates {

/// The siren's voices, each a seamless loop: a slow wail and a fast yelp.
const std::vector<engine::AudioClipPtr>& siren_clips();
/// A tense driving loop that plays while the player is wanted.
engine::AudioClipPtr wanted_music();

}  // namespace content::templates
