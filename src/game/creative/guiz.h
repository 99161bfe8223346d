#pragma once
// The edit mode's touch gizmo and its free flying camera, and the distance culling of placed objects.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/touchscreen.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game::creative {

class Construir;

/// The edit camera: flies on the joystick kit's "Horizontal" and "Vertical" axes, looks on "Mouse X" and
/// "Mouse Y", and rises or sinks on the up and down buttons.
class PlayerMovement final : public engine::Component {
 public:
  float Horizontal = 0, Vertical = 0;
  float Up = 0;                    ///< -1, 0 or 1 from the up and down buttons.
  float velocidadeMove = 0.5f;     ///< Metres a frame.
  float velocidadePadrao = 0.5f;   ///< Metres a frame.
  float fatorVelocidadeTempo = 6;  ///< Seconds for the speed to grow by one metre a frame.
  float Sensibilidade = 90;        ///< Degrees a second for a full look axis.
  bool block = false;              ///< Frozen while the gizmo is dragged.

  void MoveCimaBaixo(int direction) { Up = static_cast<float>(direction); }

 private:
  void on_start() override { velocidadePadrao = velocidadeMove; }
  void on_frame() override;
};

/// Move, rotate and scale handles round the selection; dragging a handle changes the inspector's fields.
class Guiz final : public engine::Component {
 public:
  engine::Ref<engine::Object> Position, Rotation, Scale;
  engine::MaterialPtr MaterialX, MaterialY, MaterialZ;
  uint32_t layer = ~0u;  ///< Layer mask of the handle ray.
  engine::Ref<engine::Object> player;
  float escala = 0.2f;  ///< Handle size per metre of distance from `player`.
  engine::Ref<Construir> construir;
  engine::Ref<engine::Object> Objetoselect;
  bool PositionBool = true, RotationBool = false, ScaleBool = false;
  bool Clicando = false;
  bool X = false, Y = false, Z = false;
  float MouseX = 0, MouseY = 0;
  engine::input::Touch touch;
  engine::Ref<PlayerMovement> cam;

  void PositionGuiz();
  void RotationGuiz();
  void ScaleGUIz();
  /// Moves the active handle set onto the selection.
  void follow_selection();

 private:
  void on_start() override;
  void on_frame() override;
  /// The handles go with the edit camera when play begins.
  void on_disable() override;
  void set_mode(bool move, bool rotate, bool scale);
  void grab(const std::string& axis);
  void release();
  void idle_colours();
  void drag();
  engine::Object* active_set() const;
};

/// Shows a placed object only while it is within `distancia` of this object, finding the placements by their tag.
class Otimizacao final : public engine::Component {
 public:
  std::vector<engine::Object*> objetos;  ///< The placements found this frame.
  float distancia = 300;                 ///< Metres.

 private:
  void on_frame() override;
};

/// Shows a placed object only while it is within `distancia` of this object (the edit camera).
class otmi final : public engine::Component {
 public:
  engine::Ref<Construir> construir;
  float distancia = 300;  ///< Metres.

 private:
  void on_start() override;
  void on_frame() override;
  void on_disable() override;
};

}  // namespace game::creative
