#pragma once
// A sound that plays from an object: in both ears alike (2D) or placed in the world (3D), looped or once, at a
// pitch, plus any number of one-shot sounds on top.

#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// How a placed sound fades with distance between min_distance and max_distance.
enum class Rolloff {
  Logarithmic,  ///< min_distance / distance, like real sound; it stops fading at max_distance.
  Linear,       ///< Straight down to silence at max_distance.
  Custom,       ///< The curve in custom_rolloff.
};

/// Plays clips from its object. Sound keeps going, silently and on time, when there is no sound device.
class AudioSource final : public Component {
 public:
  ~AudioSource() override;
  AudioClipPtr clip;
  float volume = 1.0f;  ///< 0..1; more is heard as 1.
  float pitch = 1.0f;   ///< Playback rate: 2 sounds an octave higher and ends twice as soon.
  bool loop = false;
  bool play_on_awake = true;  ///< Plays the clip whenever the source is enabled.
  bool mute = false;          ///< Silent, yet still playing on.
  /// 0 the same in both ears (2D) … 1 placed at the object (3D). Only mono clips are placed; stereo ones keep
  /// their own left and right, fading with distance all the same.
  float spatial_blend = 0.0f;
  float min_distance = 1.0f;    ///< Metres: full volume up to here.
  float max_distance = 500.0f;  ///< Metres: the fading ends here.
  Rolloff rolloff = Rolloff::Logarithmic;
  /// For Rolloff::Custom: points of (distance / max_distance, volume), in rising distance; linear between them.
  std::vector<Vec2> custom_rolloff{{0.0f, 1.0f}, {1.0f, 0.0f}};
  float doppler_level = 0.0f;  ///< 0 no pitch shift from motion; 1 as in air.
  int priority = 128;          ///< 0 most important … 256 least: who keeps a voice when every voice is taken.
  AudioGroup group = AudioGroup::Effects;

  /// Plays the clip from its start (or restarts it).
  void play();
  void stop();
  void pause();
  void unpause();
  /// Plays a clip once on top of whatever plays, with this source's placement; volume_scale multiplies volume.
  void play_one_shot(AudioClipPtr clip, float volume_scale = 1.0f);
  /// The clip or a one-shot is playing (a paused clip is not).
  bool is_playing() const;
  /// Seconds into the clip.
  float time() const;
  void set_time(float seconds);

  /// The volume that distance leaves of a placed sound, 0..1.
  float rolloff_gain(float distance) const;

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class Mixer;
  /// One sound in flight: the clip, or a one-shot.
  struct Playback {
    AudioClipPtr clip;
    float volume_scale = 1.0f;
    double position = 0.0;  ///< Seconds into the clip.
    bool looping = false;
    bool paused = false;
    bool finished = false;
    int voice = -1;  ///< The output's voice, or -1 while inaudible (no device, or every voice taken).
  };
  void track();

  std::optional<Playback> main_;
  std::vector<Playback> one_shots_;
  Vec3 last_position_{0};  ///< Where the object was at the last pass, for its speed.
  bool tracked_ = false;
  bool destroy_when_done_ = false;
  friend void play_clip_at_point(AudioClipPtr clip, const Vec3& position, float volume);
};

/// Plays a clip once at a point in the world (3D) from an object made for it, which is destroyed when it ends.
void play_clip_at_point(AudioClipPtr clip, const Vec3& position, float volume = 1.0f);

}  // namespace engine
