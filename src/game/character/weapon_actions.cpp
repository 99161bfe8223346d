#include "game/character/weapon_actions.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/legacy_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/character/action_phone.h"
#include "game/character/on_foot_control.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"

namespace game {

// ---- taking a gun from the ground ----

void PickupCore::on_trigger_stay(engine::Collider& other) {
  auto* weapons = other.object().get<WeaponControlCore>();
  HubCore* h = hub();
  if (!weapons || !h || h->player.get() != &other.object() || !pulse()) return;
  GunCore* lying = gun();
  if (!lying || !gun_slot(lying->SlotID)) return;
  engine::Ref<engine::Object>& slot = weapons->slot(lying->SlotID);
  if (slot) return;  // a gun of that kind is carried already: this one stays where it lies
  if (PickupSFX) engine::play_clip_at_point(PickupSFX, object().position(), 1);
  engine::Object& body = lying->object();
  slot = &body;
  body.set_parent(&other.object());
}

void Action_Pickup::on_start() {
  WP_Info = object().get_in_parent<WeaponInfo>();
  if (UIManager::instance) Global_Script = UIManager::instance->globalObjects;
}

GunCore* Action_Pickup::gun() const { return WP_Info.get(); }
HubCore* Action_Pickup::hub() const { return Global_Script.get(); }
bool Action_Pickup::pulse() const { return UIManager::instance && UIManager::instance->interactTrigger; }

// ---- dropping the gun in hand ----

void DropWeaponCore::on_start() {
  WP_Script = get<WeaponControlCore>();
  CTRL_Script = get<OnFootControl>();
}

void DropWeaponCore::on_frame() {
  if (engine::input::get_button_down("ThrowInt")) Drop();
}

void DropWeaponCore::Drop() {
  if (!WP_Script || !CTRL_Script || CTRL_Script->InCar || !WP_Script->CurrentGun) return;
  GunCore& gun = *WP_Script->CurrentGun;
  // Without a holder the gun takes back its own pickup volume and its weight.
  gun.GunUser = nullptr;
  gun.object().set_parent(nullptr);
  WP_Script->CurrentGun = nullptr;
  if (gun_slot(WP_Script->CurrentSlot)) WP_Script->slot(WP_Script->CurrentSlot) = nullptr;
}

// ---- the aim's compass ----

void CompassCore::on_frame() {
  refresh_camera();
  if (Weap_Script) Weap_Script->BlockedAim = AimBlock;  // last frame's probe
  bool aiming = CTRL_S && CTRL_S->Aim;
  if (aiming && AimBlockracker) {
    engine::Object& probe = *AimBlockracker;
    AimBlock = engine::Physics::raycast(probe.position(), engine::normalized(probe.forward()), AimTrackDistance);
  } else {
    AimBlock = false;
  }
  bool photographing = Phone_Script && Phone_Script->TakingPicture;
  if (!(aiming || photographing) || !Mcamera || !Mcamera->parent()) return;
  engine::Object& pivot = *Mcamera->parent();
  engine::Vec3 target = pivot.position() + pivot.forward() * other.lookDistance;
  engine::Vec3 to = target - object().position();
  if (engine::length(to) < 1e-4f) return;
  // All three axes turn: the object pitches with the camera.
  engine::Quat from = object().rotation(), look = engine::look_rotation(to);
  if (glm::dot(from, look) < 0) look = -look;
  float t = engine::clamp01(engine::time().delta * other.lookSpeed);
  object().set_rotation(glm::normalize(from + (look - from) * t));
}

void CompassDirectioninf::on_start() {
  if (!CTRL_S) CTRL_S = object().get_in_parent<OnFootControl>();
  refresh_camera();
}

void CompassDirectioninf::refresh_camera() {
  // Taken once; the controller may be lent its camera only after this starts.
  if (!Mcamera && CTRL_S && CTRL_S->Mcamera) Mcamera = &CTRL_S->Mcamera->object();
}

}  // namespace game
