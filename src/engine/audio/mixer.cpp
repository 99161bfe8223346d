/*
 * Runs the sound library's device and keeps its voices in step with the tracked sources. One
 * update() a frame places the listener, works out each source's gain, pitch and direction, moves
 * the playbacks' clocks on, shares out the voices, sends the results to the library and drops what
 * has ended. Sources and device meet in Playback::voice, an index into the device's voices or -1;
 * with -1 a playback runs on by dt alone, so it can later gain a voice at the right moment.
 * Sources are held as raw pointers, so one must be untracked before it dies.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kMaxVoices = 128;
constexpr float kSpeedOfSound = 343.0f;  ///< Metres a second.
constexpr float kMaxDopplerShift = 4.0f;
constexpr float kMinPitch = 0.01f;
constexpr int kFramesBetweenBufferSweeps = 300;

/// Engine space is left-handed with z forward; the sound library's is right-handed with z backward.
Vec3 mirrored(const Vec3& v) { return {v.x, v.y, -v.z}; }

/// Runs fn with standard error sent nowhere: the sound libraries report their probing of absent cards there, and
/// the game says it in one line of its own.
template <typename F>
auto quietly(F fn) {
  // Flushed before the switch so that text already waiting still reaches the real stream. The
  // switch is on descriptor 2 and so holds for the whole process: what other threads write there
  // while fn runs is lost too.
  std::fflush(stderr);
  int saved = ::dup(2);
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, 2);
    ::close(null);
  }
  auto result = fn();
  std::fflush(stderr);
  if (saved >= 0) {
    ::dup2(saved, 2);
    ::close(saved);
  }
  return result;
}

}  // namespace

struct Mixer::Device {
  struct Voice {
    ALuint source = 0;
    AudioClipPtr clip;  ///< Keeps the clip, and so its buffer, alive while the voice plays it.
    bool busy = false;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  LPALDEFERUPDATESSOFT defer_updates = nullptr;
  LPALPROCESSUPDATESSOFT process_updates = nullptr;
  bool float_buffers = false;
  std::vector<Voice> voices;
  // Keyed by the clip's address, which may be reused once a clip dies; the weak pointer beside the
  // buffer tells the old clip from the new one.
  std::unordered_map<const AudioClip*, Buffer> buffers;
  int frames_since_sweep = 0;

  Device() = default;
  Device(const Device&) = delete;
  ~Device() {
    if (context) {
      // The order matters: the library refuses to delete a buffer that a source still holds, so
      // voices are stopped and emptied first, and both kinds of object need the context that goes
      // after them.
      for (Voice& v : voices) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
      }
      for (auto& [key, b] : buffers) alDeleteBuffers(1, &b.buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  /// Makes the context and as many voices as the library gives, up to kMaxVoices.
  bool start(std::vector<ALCint> attributes, std::string& why) {
    // The library's limiter keeps a loud mix of many sources from clipping.
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter"))
      attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    // The library reads name and value pairs up to a zero, so it goes in after the optional ones.
    // With no other attributes the list is limiter, true, 0.
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
      why = "cannot make a sound context";
      return false;
    }
    // Distance and Doppler are worked out per source by the mixer; the library only pans and mixes.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    float_buffers = alIsExtensionPresent("AL_EXT_FLOAT32");
    if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
      defer_updates = reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
      process_updates = reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
    }
    alGetError();
    while (static_cast<int>(voices.size()) < kMaxVoices) {
      ALuint source = 0;
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) break;
      alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
      voices.push_back({source, nullptr, false});
    }
    if (voices.empty()) why = "the sound device gives no voices";
    return !voices.empty();
  }

  // Gives the library's copy of a clip, uploading it at first use; 0 when the upload fails. It
  // needs a current context. The cached buffer is shared by the voices that play the same clip.
  ALuint buffer_for(const AudioClipPtr& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) {
      if (it->second.clip.lock() == clip) return it->second.buffer;
      alDeleteBuffers(1, &it->second.buffer);  // a clip that died, its address now reused
      buffers.erase(it);
    }
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const auto& samples = clip->samples();
    auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
    bool stereo = clip->channels() == 2;
    if (float_buffers) {
      alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(), bytes,
                   clip->sample_rate());
    } else {
      std::vector<int16_t> pcm(samples.size());
      // The clamp keeps the product inside 16 bits: 0.5 becomes 16384, and anything beyond 1 stays
      // at 32767.
      for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
      alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                   static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->sample_rate());
    }
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      log_warning("the sound {} cannot be loaded into the sound device", clip->name());
      return 0;
    }
    buffers[clip.get()] = {clip, buffer};
    return buffer;
  }

  /// Gives back the buffers of clips that nobody holds any more.
  void sweep_buffers() {
    // Counts passes, so the table is walked on one call in 300, about every five seconds at 60
    // frames a second. A voice holds its clip as a shared pointer until release() has emptied it,
    // so an expired clip's buffer is on no voice and can be deleted.
    if (++frames_since_sweep < kFramesBetweenBufferSweeps) return;
    frames_since_sweep = 0;
    for (auto it = buffers.begin(); it != buffers.end();) {
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }

  int free_voice() const {
    for (size_t i = 0; i < voices.size(); ++i)
      if (!voices[i].busy) return static_cast<int>(i);
    return -1;
  }
};

/// Where the sound is heard from this frame.
struct Mixer::Listener {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 velocity{0};  ///< Metres a second.
};

/// A playback that wants to be heard, with what the frame worked out for it.
struct Mixer::Wanted {
  AudioSource* source;
  AudioSource::Playback* playback;
  float gain;
  float pitch;
  bool relative;
  Vec3 position;  ///< In the library's space.
  bool starts = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::open_device(std::string& why) {
  close();
  auto device = std::make_unique<Device>();
  device->device = quietly([] { return alcOpenDevice(nullptr); });
  if (!device->device) {
    why = "no sound device can be opened";
    return false;
  }
  if (!device->start({}, why)) return false;
  const ALCchar* name = alcGetString(device->device, ALC_DEVICE_SPECIFIER);
  log_info("sound plays on {}", name ? name : "the default device");
  device_ = std::move(device);
  return true;
}

bool Mixer::open_loopback(int sample_rate, std::string& why) {
  close();
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    why = "the sound library has no loopback device";
    return false;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto device = std::make_unique<Device>();
  device->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  device->device = open ? open(nullptr) : nullptr;
  if (!device->device || !device->render) {
    why = "cannot open a loopback sound device";
    return false;
  }
  std::vector<ALCint> attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sample_rate};
  // Plain stereo panning, the same on every machine.
  if (alcIsExtensionPresent(device->device, "ALC_SOFT_HRTF"))
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
  if (!device->start(std::move(attributes), why)) return false;
  device_ = std::move(device);
  return true;
}

void Mixer::close() {
  // Voice numbers belong to the device that is going; left in place they would index the next
  // one's voices. Positions stay, so the next device picks each sound up where its clock has got
  // to.
  for (AudioSource* s : sources_) {
    if (s->main_) s->main_->voice = -1;
    for (auto& p : s->one_shots_) p.voice = -1;
  }
  device_.reset();
}

bool Mixer::has_device() const { return device_ != nullptr; }

std::vector<float> Mixer::render(int frames) {
  if (!device_ || !device_->render || frames <= 0) return {};
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  device_->render(device_->device, out.data(), frames);
  return out;
}

void Mixer::track(AudioSource& source) {
  if (source.tracked_) return;
  source.tracked_ = true;
  // Starts the speed measurement from here, so the first pass doesn't take the way from an old
  // position for motion.
  source.last_position_ = source.object().position();
  sources_.push_back(&source);
}

void Mixer::untrack(AudioSource& source) {
  if (!source.tracked_) return;
  if (source.main_) release(*source.main_);
  for (auto& p : source.one_shots_) release(p);
  source.tracked_ = false;
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

// Emptying the voice lets its buffer be deleted later, and dropping the clip lets sweep_buffers()
// see when nobody holds it. With no voice it does no more than reset the number, so it can be
// called twice.
void Mixer::release(AudioSource::Playback& playback) {
  if (playback.voice >= 0 && device_) {
    Device::Voice& v = device_->voices[static_cast<size_t>(playback.voice)];
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.busy = false;
    v.clip.reset();
  }
  playback.voice = -1;
}

void Mixer::pause(AudioSource::Playback& playback) {
  if (playback.voice >= 0 && device_) alSourcePause(device_->voices[static_cast<size_t>(playback.voice)].source);
}

void Mixer::resume(AudioSource::Playback& playback) {
  if (playback.voice >= 0 && device_) alSourcePlay(device_->voices[static_cast<size_t>(playback.voice)].source);
}

void Mixer::seek(AudioSource::Playback& playback) {
  if (playback.voice >= 0 && device_)
    alSourcef(device_->voices[static_cast<size_t>(playback.voice)].source, AL_SEC_OFFSET,
              static_cast<float>(playback.position));
}

Mixer::Listener Mixer::place_listener(float dt) {
  Listener l;
  if (auto* ears = world().find_first<AudioListener>()) {
    l.position = ears->object().position();
    l.rotation = ears->object().rotation();
  }
  // Speed comes from the distance covered since the last pass; with dt of 0 it stays zero rather
  // than dividing by it. With no listener in the world the ears are at the origin, facing forward.
  if (dt > 0) l.velocity = (l.position - last_listener_position_) / dt;
  last_listener_position_ = l.position;
  if (!device_) return l;
  Vec3 p = mirrored(l.position), at = mirrored(l.rotation * kForward), up = mirrored(l.rotation * kUp);
  ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, std::clamp(master_volume, 0.0f, 1.0f));
  return l;
}

// Moves a playback's clock on. With a voice, the library's own offset is taken and dt is ignored;
// without one, dt times rate is added. For example 0.5 s at rate 2 takes a 3 s clip from 2.5 to
// 3.5, which wraps to 0.5 if looping and ends it otherwise.
void Mixer::advance(AudioSource::Playback& p, float dt, float rate) {
  if (p.paused || p.finished) return;
  if (p.clip->frames() == 0) {
    p.finished = true;
    return;
  }
  if (p.voice >= 0 && device_) {
    ALuint voice = device_->voices[static_cast<size_t>(p.voice)].source;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
      p.finished = true;
      return;
    }
    ALfloat offset = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &offset);
    p.position = offset;
    return;
  }
  double length = p.clip->length();
  p.position += static_cast<double>(dt) * rate;
  if (p.position < length) return;
  if (p.looping && length > 0)
    p.position = std::fmod(p.position, length);
  else
    p.finished = true;
}

void Mixer::assign_voices(std::vector<Wanted>& wanted) {
  if (!device_) return;
  size_t capacity = device_->voices.size();
  if (wanted.size() > capacity) {
    // More sounds than voices: the most important keep theirs (then the loudest), the rest play on unheard.
    std::stable_sort(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) {
      // A lower number wins whatever the gain: a quiet sound of priority 10 beats a loud one of
      // 128. The stable sort keeps equals in order, so they don't trade voices from frame to
      // frame.
      if (a.source->priority != b.source->priority) return a.source->priority < b.source->priority;
      return a.gain > b.gain;
    });
    for (size_t i = capacity; i < wanted.size(); ++i) release(*wanted[i].playback);
    wanted.resize(capacity);
  }
  for (Wanted& w : wanted) {
    if (w.playback->voice >= 0 || w.playback->paused) continue;
    int voice = device_->free_voice();
    if (voice < 0) break;
    Device::Voice& v = device_->voices[static_cast<size_t>(voice)];
    v.busy = true;
    v.clip = w.playback->clip;
    w.playback->voice = voice;
    w.starts = true;
  }
}

/// How a source is heard this frame, before each playback's own volume.
struct Mixer::Placement {
  float gain;
  float pitch;
  bool relative;  ///< Placed around the listener rather than in the world.
  Vec3 position;  ///< In the library's space.
};

Mixer::Placement Mixer::place(AudioSource& source, const Listener& listener, float dt) {
  Vec3 position = source.object().position();
  Vec3 velocity = dt > 0 ? (position - source.last_position_) / dt : Vec3(0);
  source.last_position_ = position;
  Vec3 offset = position - listener.position;
  float distance = length(offset);
  float blend = clamp01(source.spatial_blend);

  float level = source.doppler_level * blend;
  float shift = 1.0f;
  if (level > 0 && distance > 1e-4f) {
    Vec3 towards_listener = -offset / distance;
    // Caps the speeds so that the divisor below can't reach zero: level times speed is at most
    // 339.57 of 343. A positive listener speed means moving away from the source, and lowers the
    // pitch; a source closing in at 34.3 m/s with level 1 gives 343 / 308.7, about 1.11.
    float limit = 0.99f * kSpeedOfSound / level;
    float listener_speed = std::min(dot(listener.velocity, towards_listener), limit);
    float source_speed = std::min(dot(velocity, towards_listener), limit);
    shift = std::clamp((kSpeedOfSound - level * listener_speed) / (kSpeedOfSound - level * source_speed),
                       1.0f / kMaxDopplerShift, kMaxDopplerShift);
  }

  Placement out{0.0f, std::max(source.pitch, kMinPitch) * shift, blend < 1.0f, Vec3(0)};
  if (!out.relative) {
    out.position = mirrored(position);
  } else if (blend > 0 && distance > 1e-4f) {
    // Partly placed: the direction leans from straight ahead towards the source as the blend grows.
    Vec3 local = glm::inverse(listener.rotation) * (offset / distance);
    // The direction is in the listener's own axes: a source straight to the side at blend 0.5 is
    // heard 45 degrees off ahead.
    out.position = mirrored(normalized(lerp(kForward, local, blend)));
  }
  if (!source.mute) {
    // The blend also weakens the fading: a rolloff gain of 0.25 at blend 0.5 leaves 0.625. A muted
    // source skips this and keeps gain 0, yet its playbacks go on being advanced.
    float attenuation = lerp(1.0f, source.rolloff_gain(distance), blend);
    out.gain = clamp01(source.volume) * attenuation * clamp01(group_volumes[static_cast<int>(source.group)]);
  }
  return out;
}

void Mixer::update(float dt) {
  dt = std::max(dt, 0.0f);
  Listener listener = place_listener(dt);
  std::vector<Wanted> wanted;
  for (AudioSource* source : sources_) {
    Placement placement = place(*source, listener, dt);
    auto consider = [&](AudioSource::Playback& p) {
      // The rate includes the Doppler shift, as the voice's pitch does, so a silent playback keeps
      // the time it would keep aloud. Ended ones free their voices here, before assign_voices()
      // looks for free ones.
      advance(p, dt, placement.pitch);
      if (p.finished) return release(p);
      float gain = std::clamp(placement.gain * p.volume_scale, 0.0f, 1.0f);
      wanted.push_back({source, &p, gain, placement.pitch, placement.relative, placement.position});
    };
    if (source->main_) {
      // Copied each pass, so clearing loop while the clip plays lets the current round finish and
      // then ends it.
      source->main_->looping = source->loop;
      consider(*source->main_);
    }
    for (auto& p : source->one_shots_) consider(p);
  }
  assign_voices(wanted);
  if (device_) {
    if (device_->defer_updates) device_->defer_updates();
    for (const Wanted& w : wanted) apply(w);
    if (device_->process_updates) device_->process_updates();
    device_->sweep_buffers();
  }
  forget_finished();
}

void Mixer::apply(const Wanted& w) {
  if (w.playback->voice < 0) return;
  ALuint voice = device_->voices[static_cast<size_t>(w.playback->voice)].source;
  if (w.starts) {
    ALuint buffer = device_->buffer_for(w.playback->clip);
    if (!buffer) return release(*w.playback);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  }
  alSourcef(voice, AL_GAIN, w.gain);
  alSourcef(voice, AL_PITCH, w.pitch);
  alSourcei(voice, AL_SOURCE_RELATIVE, w.relative ? AL_TRUE : AL_FALSE);
  alSource3f(voice, AL_POSITION, w.position.x, w.position.y, w.position.z);
  alSourcei(voice, AL_LOOPING, w.playback->looping ? AL_TRUE : AL_FALSE);
  if (w.starts) {
    // Set before the start, so a sound that got its voice late comes in at its clock's position
    // rather than at the clip's beginning.
    alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(w.playback->position));
    alSourcePlay(voice);
  }
}

void Mixer::forget_finished() {
  auto done = [](const AudioSource::Playback& p) { return p.finished; };
  for (size_t i = 0; i < sources_.size();) {
    AudioSource& s = *sources_[i];
    if (s.main_ && s.main_->finished) s.main_.reset();
    std::erase_if(s.one_shots_, done);
    if (s.main_ || !s.one_shots_.empty()) {
      ++i;
      continue;
    }
    // Taken off the list before destroy(), so that an untrack() coming from it returns at once
    // instead of erasing while this loop runs. The index stays, since the next source has moved
    // into its place.
    s.tracked_ = false;
    sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(i));
    if (s.destroy_when_done_) world().destroy(s.object());
  }
}

Mixer& mixer() {
  static Mixer instance;
  return instance;
}

void set_master_volume(float volume) { mixer().master_volume = clamp01(volume); }
float master_volume() { return mixer().master_volume; }
void set_group_volume(AudioGroup group, float volume) {
  // The group's number is the index, so AudioGroup's values must stay 0 and 1 unless the array
  // grows.
  mixer().group_volumes[static_cast<int>(group)] = clamp01(volume);
}
float group_volume(AudioGroup group) { return mixer().group_volumes[static_cast<int>(group)]; }
bool has_sound_device() { return mixer().has_device(); }

bool open_loopback_output(int sample_rate, std::string& error) { return mixer().open_loopback(sample_rate, error); }
std::vector<float> render_loopback(int frames) { return mixer().render(frames); }

}  // namespace engine
