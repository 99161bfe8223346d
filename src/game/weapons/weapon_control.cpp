/*
 * Runs a character's weapons once a frame: it settles the selected slot, sets hand and gaze
 * targets, tests for a shot and applies recoil. CurrentSlot is the request that other code
 * changes; CurrentGun is derived from it by activate_slot and stays null while unarmed. The
 * animator drives the fire test, whose shots go through Shot::firing and come back here as alarm,
 * hit_body and impact. Hand targets are rewritten each frame, first for phone, seat or empty
 * hands, then for aiming, so the later step wins. WeaponControl adds the single-player scene's
 * hub, icon, vehicle entry and camera.
 */
#include "game/weapons/weapon_control.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "game/character/camera_jogador.h"
#include "game/character/health.h"
#include "game/character/on_foot_control.h"
#include "game/shell/global_objects.h"
#include "game/weapons/combat_links.h"
#include "game/weapons/ik_control.h"
#include "game/weapons/surface.h"
#include "game/weapons/weapon_info.h"

namespace game {

namespace {

engine::Object* spawn_effect(const std::string& name, const engine::Vec3& at, const engine::Quat& rotation,
                             engine::Object* parent) {
  if (name.empty()) return nullptr;
  return engine::templates().instantiate(name, at, rotation, parent);
}

}  // namespace

// ---- slots ----

engine::Ref<engine::Object>& WeaponControlCore::slot(int number) {
  // The const overload does the lookup, and as_const keeps this from calling itself. Write only
  // through numbers 1..6: any other number yields the shared, constant kNone.
  return const_cast<engine::Ref<engine::Object>&>(std::as_const(*this).slot(number));
}

const engine::Ref<engine::Object>& WeaponControlCore::slot(int number) const {
  static const engine::Ref<engine::Object> kNone;
  switch (number) {
    case 1: return Pistol;
    case 2: return Heavy;
    case 3: return SMG;
    case 4: return Assault;
    case 5: return Sniper;
    case 6: return Launchers;
    default: return kNone;
  }
}

GunCore* WeaponControlCore::gun_in(int number) const {
  const engine::Ref<engine::Object>& gun = slot(number);
  return gun ? gun->get<GunCore>() : nullptr;
}

// There is no upper limit here: a step up from 6 leaves 7, which UpdateSlot turns into unarmed.
// From slot 2 a change of -3 gives max(0, -1), so 0.
void WeaponControlCore::SwitchWeapon(int change) {
  if (anim && anim->get_current_state_info(kFireLayerHip).is_name("AimLocomot")) return;
  if (CurrentSlot == kUnarmed && change < 0) {
    CurrentSlot = kLauncherSlot;
  } else {
    // A step below unarmed stops there.
    CurrentSlot = std::max(kUnarmed, CurrentSlot + change);
  }
}

void WeaponControlCore::T_SelectSlot(int number) {
  CurrentSlot = number >= kSlotCount ? kUnarmed : number;
  if (CurrentSlot == kUnarmed) CurrentGun = nullptr;
  // The icon follows at the next frame step.
  activate_slot();
}

void WeaponControlCore::UpdateSlot() {
  if (CurrentSlot >= kSlotCount || CurrentSlot < kUnarmed) CurrentSlot = kUnarmed;
  // The loop in activate_slot starts at slot 1 and would leave the old gun in CurrentGun, so
  // unarmed has to clear it here.
  if (CurrentSlot == kUnarmed) CurrentGun = nullptr;
  activate_slot();
  show_icon(CurrentSlot);
}

// Each call moves on by one slot at most. With guns only in 2 and 6, selecting 4 leaves 5 after
// the first call and 6 after the second, and the third takes out the gun. Until then CurrentGun is
// null and nothing fires.
void WeaponControlCore::activate_slot() {
  for (int k = 1; k < kSlotCount; ++k) {
    engine::Ref<engine::Object>& gun = slot(k);
    if (k == CurrentSlot) {
      CurrentGun = gun ? gun->get<GunCore>() : nullptr;
      if (gun) gun->set_active(true);
    } else if (gun) {
      gun->set_active(false);
    }
  }
  // An empty slot walks on, one slot a frame, to a filled one or to unarmed.
  if (CurrentSlot != kUnarmed && !CurrentGun) CurrentSlot = CurrentSlot + 1 >= kSlotCount ? kUnarmed : CurrentSlot + 1;
}

// ---- the frame step ----

void WeaponControlCore::find_companions() {
  engine::Object& me = object();
  anim = me.get<engine::Animator>();
  IK_CTRL = me.get<IKControl>();
  CTRL_s = me.get<OnFootControl>();
  health = me.get<HealthCore>();
  for (auto& c : me.components())
    if (dynamic_cast<PhoneHands*>(c.get())) Phone_SCRPT = c.get();
}

PhoneHands* WeaponControlCore::phone() const { return dynamic_cast<PhoneHands*>(Phone_SCRPT.get()); }

void WeaponControlCore::on_frame() {
  // Comes before UpdateSlot so that a gun brought back for the seat is active in the same frame.
  // GunRecoil comes last because the fire tests before it change the recoil.
  KeepGunForSeat();
  UpdateSlot();
  if (!health || health->alive) WeaponIKSetup();
  HandTargets();
  if (CurrentGun) AimTargets();
  GunRecoil();
}

void WeaponControlCore::KeepGunForSeat() {
  SeatHands* seat = seat_hands();
  bool has_seat = seat && seat->seat_vehicle();
  // Noted only in the frame the seat's vehicle appears, so putting the gun away later in the entry
  // does not overwrite it.
  if (has_seat && !had_seat_) slot_at_entry_ = CurrentSlot;
  had_seat_ = has_seat;
  if (!has_seat) {
    slot_at_entry_ = kUnarmed;
    return;
  }
  bool hands_free = !anim || anim->get_float("ForcePosition") == 0;
  if (!in_vehicle() || !hands_free || !pistol_class(slot_at_entry_)) return;
  if (slot(slot_at_entry_)) CurrentSlot = slot_at_entry_;
  // Cleared after one attempt, so the entry slot cannot override what the player selects later in
  // the ride.
  slot_at_entry_ = kUnarmed;
}

void WeaponControlCore::SprintStyleToward(float value) {
  if (anim) anim->set_float("SprintStyle", value, kSprintStyleDamp, engine::time().delta);
}

void WeaponControlCore::WeaponIKSetup() {
  if (!CurrentGun) {
    SprintStyleToward(0);
    return;
  }
  FireDetect(kFireLayerAiming);
  if (!CurrentGun) return;
  if (!(CTRL_s && CTRL_s->Aim)) SprintStyleToward(aim_pose(CurrentSlot) == AimPose::pistol ? 0.0f : 1.0f);
  PlaceGunInHand();
}

void WeaponControlCore::HandTargets() {
  if (!IK_CTRL) return;
  IKControl& ik = *IK_CTRL;
  SeatHands* seat = in_vehicle() ? seat_hands() : nullptr;
  PhoneHands* hands = phone();
  // The phone outranks the seat: its target takes the gaze and the right hand, while the left
  // keeps the vehicle's grip if there is one.
  if (hands && hands->phone_on()) {
    ik.ikActive = true;
    ik.lookObj = hands->phone_hand_target();
    SprintStyleToward(0);
    ik.leftHandObj = seat ? seat->left_grip() : nullptr;
    ik.rightHandObj = hands->phone_hand_target();
    return;
  }
  ik.lookObj = nullptr;
  SprintStyleToward(0);
  if (!seat) {
    ik.leftHandObj = ik.rightHandObj = nullptr;
    ik.ikActive = false;
    return;
  }
  // The right grip decides: a vehicle without one lets both hands go.
  ik.leftHandObj = seat->left_grip();
  ik.ikActive = ik.leftHandObj != nullptr;
  ik.rightHandObj = seat->right_grip();
  ik.ikActive = ik.rightHandObj != nullptr;
}

// Aiming overrides the targets HandTargets has just written; from the hip they stay, and only the
// fire test and the gun's place in the hand follow.
void WeaponControlCore::AimTargets() {
  if (!(CTRL_s && CTRL_s->Aim)) {
    FireDetect(kFireLayerHip);
    if (CurrentGun) PlaceGunInHand();
    return;
  }
  FireDetect(kFireLayerAiming);
  if (!IK_CTRL || !CurrentGun) return;
  IKControl& ik = *IK_CTRL;
  ik.lookObj = LookObject;
  ik.rightHandObj = aim_pose(CurrentSlot) == AimPose::pistol ? PistolAimPos : RifleAimPos;
  // A reload lets the animation have the hands: IKControl's weight drops from 1 to 0.6, 0.2 and 0,
  // then needs about 50 frames to return.
  ik.ikActive = !(anim && anim->get_current_state_info(kFireLayerAiming).is_name("Reload"));
  if (in_vehicle()) {
    SeatHands* seat = seat_hands();
    ik.leftHandObj = seat ? seat->left_grip() : nullptr;
  } else {
    ik.leftHandObj = CurrentGun->HandTarget;
  }
}

// Each call sets the targets' local x and y to 0, so a lasting offset has to come from their
// parents.
void WeaponControlCore::GunRecoil() {
  if (!CurrentGun) return;
  engine::Vec3 back{0, 0, CurrentGun->currentRecoilZPos};
  if (RifleAimPos) RifleAimPos->set_local_position(back);
  if (PistolAimPos) PistolAimPos->set_local_position(back);
}

// Needs a CurrentGun, which the callers check. The gun becomes a sibling of HandPos, not its
// child, and copies its local pose.
void WeaponControlCore::PlaceGunInHand() {
  if (!HandPos) return;
  engine::Object& gun = CurrentGun->object();
  if (gun.parent() != HandPos->parent()) gun.set_parent(HandPos->parent(), false);
  gun.set_local_position(HandPos->local_position());
  gun.set_local_rotation(HandPos->local_rotation());
  CurrentGun->GunUser = &object();
}

// ---- firing ----

void WeaponControlCore::FireDetect(int layer) {
  if (!anim || !CurrentGun) return;
  GunCore& gun = *CurrentGun;
  stateInfo = anim->get_current_state_info(layer);
  const float now = static_cast<float>(engine::time().now);
  if (!stateInfo.is_name("Shoot")) {
    gun.XRotation = gun.YRotation = 0;
  } else if (now > gun.nextFire) {
    // An empty gun still reaches after_pull, with `loaded` false, but fires no shot and gains no
    // recoil.
    const bool loaded = gun.AmmoLeft >= 1;
    if (loaded) {
      firing(gun, CurrentSlot);
      // Recoil builds on what is left of the last kick: with -0.04 remaining and a recoilAmount of
      // 0.1 it becomes -0.14.
      gun.currentRecoilZPos -= gun.recoilAmount;
      gun.BulletSpray();
      shake_camera();
    }
    gun.after_pull(now, loaded, object().position(), AudioVolume);
  }
  // Runs whether or not "Shoot" is playing, so the gun keeps settling toward 0 after the last
  // shot.
  gun.currentRecoilZPos = engine::smooth_damp(gun.currentRecoilZPos, 0, gun.currentRecoilZPosV, gun.recoilRecoverTime,
                                              engine::time().delta);
}

// Requires in_vehicle, not just a seat, so the vehicle still stops the character's shots while
// they are getting in.
const engine::Object* WeaponControlCore::cover() const {
  SeatHands* seat = in_vehicle() ? seat_hands() : nullptr;
  return seat ? seat->seat_vehicle() : nullptr;
}

// Witnesses are sought around the point of impact, not around the shooter. Police raise the wanted
// level only from 0 to 1; without a copManager that call does nothing, yet other witnesses still
// flee.
void WeaponControlCore::alarm(const engine::RaycastHit& hit) {
  auto* police = dynamic_cast<WantedLevelLink*>(copManager.get());
  auto call_police = [police] {
    if (police && police->notorietyLevel() == 0) police->EscolherNivel(1);
  };
  if (find_link<PoliceCarMark>(hit.collider->object())) call_police();
  for (engine::Collider* near : engine::Physics::overlap_sphere(hit.point, static_cast<float>(DistanciaReacaoTiro)))
    if (auto* witness = find_link<ShotWitness>(near->object())) {
      if (witness->police()) {
        call_police();
      } else {
        witness->flee();
      }
    }
}

void WeaponControlCore::hit_body(HealthCore& victim, const engine::RaycastHit& hit, GunCore& gun) {
  if (&victim.object() == &object()) return;
  spawn_effect(hitEffect, hit.point, object().rotation(), &hit.collider->object());
  // Comes after the effect, so a dead body still shows the hit but takes no damage.
  if (!victim.alive) return;
  damage = gun.Damage;
  // Compared before Takedamage, while health is still the value from before the hit: 30 health
  // against 30 damage shows the kill mark, 31 does not.
  if (victim.health <= damage && Global_Script && Global_Script->Crosshair)
    if (auto* mark = Global_Script->Crosshair->get<engine::Animator>()) mark->set_trigger("KMark");
  victim.Takedamage(damage, &object());
}

std::string WeaponControlCore::impact_effect(const engine::Collider& collider) const {
  std::optional<Surface> surface = surface_of(collider);
  if (!surface) return missEffect;
  switch (*surface) {
    case Surface::brick: return BrickEffect;
    case Surface::metal: return MetalEffect;
    case Surface::wood: return woodEffect;
    case Surface::water: return waterEffect;
    case Surface::glass: return glassEffect;
    case Surface::dirt: return dirtEffect;
  }
  // Reached when a SurfaceType holds a number outside the six named surfaces.
  return missEffect;
}

void WeaponControlCore::impact(const engine::RaycastHit& hit) {
  // Parented to the struck object so that the mark moves with it. An empty template name gives
  // null, hence the test before the timed destroy.
  engine::Object* mark = spawn_effect(impact_effect(*hit.collider), hit.point + hit.normal * kSurfaceOffset,
                                      engine::look_rotation(hit.normal), &hit.collider->object());
  if (mark) engine::world().destroy(*mark, missEffectDestroyTime);
}

// ---- the single-player weapons ----

void WeaponControl::on_load() {
  // A hub or icon that is not found leaves its reference as it was; the code that uses these
  // references checks them for null.
  if (engine::Object* hub = engine::world().find_with_tag("GlobalManager")) {
    Global_Script = hub->get<GlobalObjects>();
    for (auto& c : hub->components())
      if (dynamic_cast<WantedLevelLink*>(c.get())) copManager = c.get();
  }
  if (engine::Object* icon = engine::world().find("IconWeaponFind"))
    imageCurrentWeapon = icon->get<engine::ui::Image>();
}

void WeaponControl::on_start() {
  find_companions();
  for (auto& c : object().components())
    if (dynamic_cast<SeatHands*>(c.get())) actionCar = c.get();
}

bool WeaponControl::in_vehicle() const { return CTRL_s && CTRL_s->InCar; }

SeatHands* WeaponControl::seat_hands() const { return dynamic_cast<SeatHands*>(actionCar.get()); }

void WeaponControl::show_icon(int number) {
  // The index is not checked here: UpdateSlot passes a slot already brought within 0..6.
  if (imageCurrentWeapon) imageCurrentWeapon->sprite = weaponsEquipedIcon[number];
}

void WeaponControl::shake_camera() {
  // The rig sits apart from the character in our scenes: the one that follows it counts as its own.
  auto* rig = object().get_in_parent<CameraJogador>();
  if (!rig)
    for (CameraJogador* any : engine::world().find_all<CameraJogador>())
      if (any->player && &any->player->object() == &object()) rig = any;
  if (!rig) return;
  // Set, not added: a shot during a shake restarts the 0.1 seconds instead of lengthening them.
  rig->ShakeTimer = kShakeSeconds;
  rig->ShakeAmount = kShakeAmount;
}

}  // namespace game
