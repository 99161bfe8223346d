/*
 * Keeps a gun in step with whether someone holds it. Each frame switches its colliders and body to
 * suit, then either applies the spray and starts a reload, or removes a temporary gun that lies
 * too far away. Each physics step turns BulletSpawner to the aim point, found by a camera ray for
 * a holder with OnFootControl and from the brain's target otherwise. Spray and aim meet in the
 * transforms: BulletSpray adds to two angles, and step_held writes them to bulletspawn, the child
 * of BulletSpawner.
 */
#include "game/weapons/weapon_info.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/character/on_foot_control.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/weapons/aim_pitch.h"
#include "game/weapons/combat_links.h"
#include "game/weapons/hitmark.h"
#include "game/weapons/shot.h"

namespace game {

// ---- the gun shared by both modes ----

void GunCore::BulletSpray() {
  float r1 = engine::random().value(), r2 = engine::random().value();
  if (GunUser && find_link<GunHolderBrain>(*GunUser)) {
    brain_spray(r1, r2);
    return;
  }
  // Centred on the aim, MaxSpray wide.
  float width = MinSpray + (MaxSpray - MinSpray);
  // With MaxSpray 4, a draw of 0.75 adds (0.75 - 0.5) * 4 = 1 degree and one of 0.25 takes it away
  // again.
  XRotation += (r1 - 0.5f) * width;
  YRotation += (r2 - 0.5f) * width;
}

// The wait starts on an empty pull too, so clicks keep to fireRate. AmmoLeft is not checked here:
// `loaded` must be true only while rounds remain, or the count drops below zero.
void GunCore::after_pull(float now, bool loaded, const engine::Vec3& at, float volume) {
  nextFire = now + fireRate;
  if (loaded) {
    if (gunShot) engine::play_clip_at_point(gunShot, at, volume);
    AmmoLeft -= 1;
  } else if (EmptyShot) {
    engine::play_clip_at_point(EmptyShot, at, 1);
  }
}

void GunCore::Reload() {
  AmmoLeft = Totalammo;
  if (!Infinita) megazine -= 1;
}

void GunCore::DestroyGun() { engine::world().destroy(object()); }

HealthCore* GunCore::hit_box_health(const engine::Collider& collider) const { return hitmark_health(collider); }

void GunCore::on_frame() {
  Setted();
  if (held()) {
    step_held();
  } else {
    step_lying();
  }
}

void GunCore::Setted() {
  bool lying = !held();
  if (GunCollider) GunCollider->set_enabled(lying);
  if (GunTrigger) GunTrigger->set_active(lying);
  if (auto* body = object().get<engine::Rigidbody>()) body->is_kinematic = !lying;
  if (MagazineOBJ) MagazineOBJ->set_active(AmmoLeft != 0);
}

void GunCore::step_held() {
  if (bulletspawn) bulletspawn->set_local_euler({XRotation, YRotation, 0});
  if (AmmoLeft > 0) Setreload = true;
  // Setreload is cleared once a reload is queued and set again only when rounds are back, so the
  // frames of the wait queue no second one. A gun with Totalammo 0 never reloads here, nor does
  // one without a spare magazine, even with Infinita set.
  if (megazine <= 0 || AmmoLeft > 0 || AmmoLeft == Totalammo || !Setreload) return;
  auto* holder_anim = GunUser->get<engine::Animator>();
  // Leaves Setreload set, so the attempt repeats next frame.
  if (holder_anim && !reload_may_start(*holder_anim)) return;
  if (holder_anim) holder_anim->set_trigger("Reload");
  Setreload = false;
  call_after("Reload", kReloadSeconds, [this] { Reload(); });
}

void GunCore::step_lying() {
  if (!TempGun) return;
  engine::Object* eye = engine::world().find_with_tag("MainCamera");
  if (!eye) return;
  engine::Vec3 d = object().position() - eye->position();
  if (engine::dot(d, d) > kTempGunReachSquared) DestroyGun();
}

void GunCore::on_physics_step() {
  if (!GunUser) return;
  if (GunUser->get<OnFootControl>()) {
    aim_from_camera();
  } else {
    aim_at_brain_target();
  }
}

void GunCore::aim_from_camera() {
  auto* holder = GunUser->get<OnFootControl>();
  engine::Object* view = aiming_eye(*holder);
  if (!view) return;
  engine::Object& eye = *view;
  engine::Vec3 forward = engine::normalized(eye.forward());
  engine::Vec3 from = eye.position() + eye.forward() * kAimStartAhead;
  // Cleared first, so that a miss leaves no collider from an earlier ray.
  hit = {};
  aimOnHitmark = false;
  // From a seat the chase view looks past the vehicle's own roof and doors.
  if (!cast_shot(from, forward, 1e30f, kAimLayers, hit, seated_vehicle(*holder))) {
    crosshairPoint = from + forward * kAimFallback;
  } else if (HealthCore* body = hit_box_health(*hit.collider); body && &body->object() == GunUser.get()) {
    // Aiming through one's own hit box keeps the last point.
  } else {
    aimOnHitmark = body != nullptr;
    crosshairPoint = hit.point;
  }
  if (BulletSpawner) BulletSpawner->look_at(crosshairPoint);
}

void GunCore::aim_at_brain_target() {
  auto* brain = find_link<GunHolderBrain>(*GunUser);
  if (!brain || !brain->target() || !BulletSpawner) return;
  BulletSpawner->look_at(brain->target()->position() + engine::Vec3(0, kTargetRaise, 0));
}

// ---- the single-player gun ----

void WeaponInfo::on_start() {
  if (UIManager::instance && UIManager::instance->globalObjects)
    policia = UIManager::instance->globalObjects->copManager();
}

void WeaponInfo::brain_spray(float r1, float r2) {
  auto* wanted = dynamic_cast<WantedLevelLink*>(policia.get());
  int level = wanted ? wanted->WantedLevel() : 0;
  // Whole numbers: 5, 2, 1, 1, 1 for levels 1 to 5. One-sided: it grows one way and narrows as the level rises.
  float a = level > 0 ? static_cast<float>(5 / level) : 0.0f;
  // With MinSpray 1, MaxSpray 3 and level 2, a is 2 and a draw of 0.5 adds lerp(2, 6, 0.5) = 4
  // degrees. Level 0, or a level above 5, makes a zero and adds nothing.
  XRotation += engine::lerp(MinSpray * a, MaxSpray * a, r1);
  YRotation += engine::lerp(MinSpray * a, MaxSpray * a, r2);
}

}  // namespace game
