#pragma once
// The radar on the heads-up display: the map under the player, turned with the view, with the route and the places;
// and the flag that shows while the police want the player.

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "game/city/map_view.h"

namespace game {

/// Scrolls and turns its map view under the player every frame: the camera's forward points up, and the map draws
/// nearer on foot than at the wheel. Its animator's bool "Procurado", which the wanted level sets, shows the
/// "wanted" flag and flashes the frame.
class Radar final : public engine::Component {
 public:
  static constexpr float kFootUnitsPerMetre = 1.7f;   ///< Canvas units.
  static constexpr float kDriveUnitsPerMetre = 0.9f;  ///< Canvas units: the view reaches further at the wheel.
  static constexpr float kZoomSeconds = 0.8f;         ///< Time to ease between the two.
  static constexpr float kFlashSeconds = 0.5f;        ///< Half a cycle of the wanted flash.

  engine::Ref<MapView> view;
  engine::Ref<engine::Animator> MiniMapa;  ///< Carries the bool "Procurado".
  engine::Ref<engine::Object> flag;        ///< Shown while wanted.
  engine::Ref<engine::ui::Image> frame;    ///< Flashes red and blue while wanted.
  engine::Color frame_color{1, 1, 1, 1};

  bool Procurado() const;

 private:
  void on_start() override;
  void on_frame() override;
  void follow_player();
  void show_wanted();

  float flash_ = 0;  ///< Seconds into the wanted flash.
};

}  // namespace game
