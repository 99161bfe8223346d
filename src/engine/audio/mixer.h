#pragma once
// The bridge between the sources of the scene and the sound library: the device, its voices and clip buffers,
// the listener, and the per-frame pass that keeps every playing source in step. Only the sound module's code uses
// it; game code talks to AudioSource and the functions of audio.h.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace engine {

/// Keeps the sound device's voices in step with the playing sources, one pass a frame.
class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// The system's default sound device. False, with the reason, when there is none.
  bool open_device(std::string& why);
  bool open_loopback(int sample_rate, std::string& why);
  /// Closes the device; playing sources carry on silently.
  void close();
  bool has_device() const;
  std::vector<float> render(int frames);

  /// Follows a source while it has something playing.
  void track(AudioSource& source);
  void untrack(AudioSource& source);
  /// Stops a playback's voice and gives it back.
  void release(AudioSource::Playback& playback);
  void pause(AudioSource::Playback& playback);
  void resume(AudioSource::Playback& playback);
  void seek(AudioSource::Playback& playback);

  /// The frame's pass, dt seconds of real time after the last: clocks, listener, voices.
  void update(float dt);

  float master_volume = 1.0f;
  float group_volumes[2] = {1.0f, 1.0f};

 private:
  struct Device;
  struct Listener;
  struct Wanted;
  struct Placement;
  Listener place_listener(float dt);
  Placement place(AudioSource& source, const Listener& listener, float dt);
  void advance(AudioSource::Playback& p, float dt, float rate);
  void assign_voices(std::vector<Wanted>& wanted);
  void apply(const Wanted& w);
  void forget_finished();

  std::unique_ptr<Device> device_;
  std::vector<AudioSource*> sources_;
  Vec3 last_listener_position_{0};
};

Mixer& mixer();

}  // namespace engine
