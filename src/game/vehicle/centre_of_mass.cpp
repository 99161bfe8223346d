/*
 * The position is read once at start, so moving the marker later changes nothing.
 */
#include "game/vehicle/centre_of_mass.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace game {

void COM::on_start() {
  if (auto* body = object().get_in_parent<engine::Rigidbody>()) body->set_center_of_mass(object().local_position());
}

}  // namespace game
