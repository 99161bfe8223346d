#pragma once
// The phone's GPS: buttons that set a destination, the triggers that end the guidance on arrival, and the
// full-screen map, panned with one finger and zoomed with two.

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/selectable.h"
#include "game/city/map_view.h"

namespace game {

class Navigator;

/// A destination button: guides to a fixed place, or to the nearest of several places of one kind.
class BotaoDestino final : public engine::Component {
 public:
  engine::Ref<Navigator> navigator;
  engine::Ref<engine::Object> destino;                      ///< May be empty: a fixed destination.
  std::vector<engine::Ref<engine::Object>> possibilidades;  ///< May be empty: candidates of one kind.

  void DefinirDestino();
  /// The candidate nearest the player in a straight line; the earlier one on a tie. Null without candidates.
  engine::Object* GetClosestDestiny() const;

 private:
  /// The button's click calls DefinirDestino only: listeners set when the screen was built are dropped.
  void on_start() override;
};

/// The trigger volume of a destination: the player, or a vehicle with a fuel tank, arriving at the destination
/// being guided to ends the guidance.
class Destino final : public engine::Component {
 public:
  engine::Ref<Navigator> navigator;

 private:
  void on_trigger_enter(engine::Collider& other) override;
};

/// The GPS's full-screen map: opened from the phone, unzoomed and centred each time. One finger pans it and two
/// zoom it; at a desk, a drag with the mouse pans it and the wheel zooms it.
class MapaGps final : public engine::Component {
 public:
  static constexpr float kPinchZoomPerUnit = 0.007f;  ///< Zoom per canvas unit that the fingers spread.
  static constexpr float kWheelZoomStep = 0.25f;      ///< Zoom per wheel step.

  /// The scene's GPS map, shown or not.
  static MapaGps* find();

  engine::Ref<engine::ui::Rect> mapContainerTransform;  ///< The map's container, panned and scaled.
  engine::Vec2 mapImageSize{807, 804};                  ///< Canvas units: the map at zoom 1.
  float zoomValue = 1;
  float maxZoomValue = 3;
  /// The container's scale on every axis; its size is the map's size times this.
  float containerScale = 1;
  engine::Ref<MapView> view;  ///< Drawn over the container.
  /// A drag that starts over this rectangle, such as the list of destinations, does not pan the map.
  engine::Ref<engine::ui::Rect> controls;

  /// Shows the map over the game, which waits behind it.
  void Abrir();
  void Fechar();

  void HandleInput();
  void Zoom();
  void MapPositionChange(engine::Vec2 delta);

 private:
  void on_enable() override;
  void on_frame() override;
  void set_scale(float scale);
  void mouse_input();
  /// Screen points in canvas units of the map's canvas.
  float units_per_point() const;
  void frame_view();

  bool dragging_ = false;  ///< A mouse drag that began over the map.
};

}  // namespace game
