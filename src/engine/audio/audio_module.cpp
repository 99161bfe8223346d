#include "engine/audio/audio_module.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

class AudioModule final : public Module {
 public:
  const char* name() const override { return "audio"; }

  bool start(const EngineConfig& config, std::string& error) override {
    // The dedicated server opens no device at all; a game without one plays on silently.
    if (config.headless || !config.audio) return true;
    std::string why;
    if (!mixer().open_device(why)) log_warning("{}: the game runs without sound", why);
    return true;
  }

  // After the frame's moves and before drawing, so the ears and sources are where the picture shows them.
  void before_draw() override { mixer().update(time().unscaled_delta); }

  void shutdown() override { mixer().close(); }
};

}  // namespace

std::unique_ptr<Module> make_audio_module() { return std::make_unique<AudioModule>(); }
}  // namespace engine
