#pragma once
// A police car's light bar and siren: red and blue lamps flashing in turn while the siren wails.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// Which lamps a step of the light bar's cycle lights, or leaves as they are.
enum class LightBarStep { Red, Blue, Dark, Keep };
/// The light bar's cycle of twelve steps, counted from 1: red at 1 and 3, blue at 5 and 7, dark between, unchanged
/// from 9 to 12.
LightBarStep light_bar_step(int step);

/// On a police car: flashes the light bar and sounds the siren while activeLight is set.
class PoliceLights final : public engine::Component {
 public:
  static constexpr int kCycleSteps = 12;

  bool activeLight = true;
  float time = 20;  ///< Steps of the cycle a second.
  std::vector<engine::Ref<engine::Object>> redLights, blueLights;
  engine::Ref<engine::AudioSource> siren;
  std::vector<engine::AudioClipPtr> sirenClips;  ///< One is picked at random for each spell of the siren.

 private:
  void on_load() override;
  void on_frame() override;

  void pick_clip();
  void show(bool red, bool blue);
  void next_step();

  float timer_ = 1;
  int step_ = 0;
};

}  // namespace game
