/*
 * Ties the input code to the engine's module calls: start and shutdown open and close the devices,
 * and each frame refreshes them before anything that reads them.
 */
#include "engine/input/input_module.h"

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "engine/input/input_system.h"
#include "engine/input/legacy_input.h"
#include "engine/input/player_input.h"
#include "engine/input/virtual_controls.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
class InputModule final : public Module {
 public:
  const char* name() const override { return "input"; }
  bool start(const EngineConfig& config, std::string& error) override {
    input::start_devices(display().has_window);
    input::rest_axes();
    input::reset_virtual_controls();
    return true;
  }
  void shutdown() override { input::stop_devices(); }
  void begin_frame() override {
    input::update_devices();
    input::update_axes(time().unscaled_delta);
    // Runs after the devices are refreshed, so players follow what was used in this frame, and
    // before the actions are updated.
    for (auto* player : world().find_all<input::PlayerInput>()) player->follow_used_device();
    input::update_actions(time().unscaled_now);
  }
};
}  // namespace

std::unique_ptr<Module> make_input_module() { return std::make_unique<InputModule>(); }
}  // namespace engine
