/*
 * Switches the one shared vehicle camera on, aims its follower at Car and that car's rigid body,
 * and switches it off again on disable.
 */
#include "game/vehicle/guia_camera_veh.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/character/camera_car.h"

namespace game {

engine::Ref<engine::Object> GuiaCameraVeh::camveh;

void GuiaCameraVeh::on_enable() {
  if (!camveh) return;
  camveh->set_active(true);
  if (auto* follow = camveh->get<CameraCar>()) {
    follow->car = Car;
    follow->corpoRigido = Car ? Car->get<engine::Rigidbody>() : nullptr;
  }
}

void GuiaCameraVeh::on_disable() {
  if (camveh) camveh->set_active(false);
}

}  // namespace game
