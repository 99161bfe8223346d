#pragma once
// The sound output as a whole: whether a device plays it, the overall volumes, and the loopback device that hands
// the mixed samples to a test or an offline render instead of a sound card.

#include <string>
#include <vector>

namespace engine {

/// Which volume control a source answers to, besides the master volume.
enum class AudioGroup { Effects, Music };

/// Overall volume, 0..1.
void set_master_volume(float volume);
float master_volume();
void set_group_volume(AudioGroup group, float volume);
float group_volume(AudioGroup group);

/// Whether sound reaches a device. Without one every source still plays, silently and on time.
bool has_sound_device();

/// Replaces the output with a loopback device mixing at sample_rate into stereo floats. False, with the reason,
/// when the sound library cannot make one.
bool open_loopback_output(int sample_rate, std::string& error);
/// Mixes the next frames of sound from the loopback device: frames × 2 floats, left then right. Empty without one.
std::vector<float> render_loopback(int frames);

}  // namespace engine
