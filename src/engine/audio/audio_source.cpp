/*
 * Keeps the record of what a source plays and leaves the output to the shared mixer. There is one
 * main playback, which can be paused and moved in time, and a list of one-shots that overlap
 * freely. Starting either kind registers the source with the mixer, and disabling the source
 * finishes both.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {

// Repeats the call in on_destroy, so the source is untracked even if that hook never ran.
AudioSource::~AudioSource() { mixer().untrack(*this); }

void AudioSource::track() { mixer().track(*this); }

void AudioSource::play() {
  if (!clip || !active_and_enabled()) return;
  // Release the old playback before the assignment overwrites its record.
  if (main_) mixer().release(*main_);
  main_ = Playback{clip, 1.0f, 0.0, loop};
  track();
}

void AudioSource::stop() {
  if (!main_) return;
  mixer().release(*main_);
  // The record stays but counts as ended: time() reads 0, and pause() and set_time() do nothing.
  main_->finished = true;
}

void AudioSource::pause() {
  if (!main_ || main_->paused || main_->finished) return;
  main_->paused = true;
  mixer().pause(*main_);
}

void AudioSource::unpause() {
  if (!main_ || !main_->paused) return;
  main_->paused = false;
  mixer().resume(*main_);
}

void AudioSource::play_one_shot(AudioClipPtr one_shot, float volume_scale) {
  if (!one_shot || !active_and_enabled()) return;
  one_shots_.push_back(Playback{std::move(one_shot), volume_scale});
  track();
}

bool AudioSource::is_playing() const {
  if (main_ && !main_->paused && !main_->finished) return true;
  // Pausing touches only the main playback, so this can still be true after pause().
  return std::any_of(one_shots_.begin(), one_shots_.end(), [](const Playback& p) { return !p.finished; });
}

float AudioSource::time() const { return main_ && !main_->finished ? static_cast<float>(main_->position) : 0.0f; }

void AudioSource::set_time(float seconds) {
  if (!main_ || main_->finished) return;
  main_->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_->clip->length()));
  mixer().seek(*main_);
}

float AudioSource::rolloff_gain(float distance) const {
  // Raising far to at least near keeps the clamp's range valid.
  float near = std::max(min_distance, 0.0f), far = std::max(max_distance, near);
  float d = std::clamp(distance, near, far);
  switch (rolloff) {
    // With near 1, a distance of 4 gives 0.25; anything inside near gives 1.
    case Rolloff::Logarithmic: return d > 0 ? near / d : 1.0f;
    // With near 2 and far 10, a distance of 4 gives 1 - 2/8 = 0.75.
    case Rolloff::Linear: return far > near ? 1.0f - (d - near) / (far - near) : 1.0f;
    case Rolloff::Custom: {
      if (custom_rolloff.empty()) return 1.0f;
      // The curve's x is the distance as a fraction of far; min_distance does not flatten it.
      float x = far > 0 ? std::min(distance, far) / far : 0.0f;
      if (x <= custom_rolloff.front().x) return clamp01(custom_rolloff.front().y);
      for (size_t i = 1; i < custom_rolloff.size(); ++i) {
        const Vec2 &a = custom_rolloff[i - 1], &b = custom_rolloff[i];
        // Takes the first segment that ends at or beyond x, so points must be in ascending x.
        // Between (0, 1) and (0.5, 0.2), x = 0.25 gives 0.6.
        if (x <= b.x) return clamp01(b.x > a.x ? lerp(a.y, b.y, (x - a.x) / (b.x - a.x)) : b.y);
      }
      return clamp01(custom_rolloff.back().y);
    }
  }
  return 1.0f;
}

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

void AudioSource::on_disable() {
  stop();
  // stop() ends only the main playback, so the one-shots are ended here.
  for (auto& p : one_shots_) {
    mixer().release(p);
    p.finished = true;
  }
}

void AudioSource::on_destroy() { mixer().untrack(*this); }

void play_clip_at_point(AudioClipPtr clip, const Vec3& position, float volume) {
  if (!clip) return;
  Object& holder = world().create("One shot audio");
  holder.set_position(position);
  auto& source = holder.add<AudioSource>();
  // play() copies the clip into the playback, so it has to be set by then.
  source.clip = std::move(clip);
  source.volume = volume;
  source.spatial_blend = 1.0f;
  source.destroy_when_done_ = true;
  // Inside a scene build the source starts with the build; otherwise now.
  if (source.active_and_enabled()) source.play();
}

}  // namespace engine
