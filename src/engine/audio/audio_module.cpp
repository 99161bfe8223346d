#include "engine/audio/audio_module.h"

namespace engine {
namespace {
class AudioModule final : public Module {
 public:
  const char* name() const override { return "audio"; }
};
}  // namespace

std::unique_ptr<Module> make_audio_module() { return std::make_unique<AudioModule>(); }
}  // namespace engine
