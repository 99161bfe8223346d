#pragma once
// A gun: its stats, ammunition and automatic reload, the spray of a burst, the aim ray that points its muzzle, and
// whether it is held or lies in the world for someone to pick up. The same gun serves the player and the city's
// armed people.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/ui/texture.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class HealthCore;

/// What the single-player gun and its networked twin share: every field and step of a gun.
class GunCore : public engine::Component {
 public:
  static constexpr float kReloadSeconds = 1.5f;
  static constexpr float kTempGunReachSquared = 2500;  ///< 50 m from the main camera.
  static constexpr float kAimStartAhead = 3;           ///< Metres ahead of the camera that the aim ray starts.
  static constexpr float kAimFallback = 100;           ///< Metres: the aim point when the aim ray meets nothing.
  static constexpr float kTargetRaise = 1;             ///< Metres above a brain's target that it aims at.
  /// What the aim ray sees: the ordinary layers and the one the hit boxes lie on, which other casts skip.
  static constexpr uint32_t kAimLayers = engine::kAllLayers;

  bool Infinita = false;  ///< Reloading uses up no magazine.
  int SlotID = 1;         ///< Slot class 1..6.
  std::string GunName;
  bool hasScope = false;
  bool TempGun = false;                                            ///< Removed when it lies far from the camera.
  engine::Ref<engine::ParticleSystem> Muzzle, Trail, EjectBullet;  ///< Trail may be empty.
  engine::Ref<engine::BoxCollider> GunCollider;                    ///< Solid while the gun lies.
  engine::Ref<engine::Object> GunTrigger;                          ///< The pickup volume.
  engine::ui::Sprite Icon;
  engine::Ref<engine::Object> HandTarget;     ///< The left hand's grip.
  engine::Ref<engine::Object> GunUser;        ///< The holder, or none while the gun lies.
  float Damage = 0;                           ///< Hit points per hit.
  engine::Ref<engine::Object> bulletspawn;    ///< Origin and direction of the shot; takes the spray.
  engine::Ref<engine::Object> BulletSpawner;  ///< Parent of bulletspawn; looks at the aim point.
  int AmmoLeft = 30;                          ///< Rounds in the magazine.
  int Totalammo = 30;                         ///< Magazine size.
  int megazine = 0;                           ///< Spare magazines.
  engine::AudioClipPtr gunShot, EmptyShot;
  bool Setreload = false;                   ///< A round has been in the magazine since the last reload.
  float nextFire = 0;                       ///< Seconds of game time.
  float fireRate = 0.7f;                    ///< Seconds between shots.
  engine::Ref<engine::Object> MagazineOBJ;  ///< Shown while rounds remain.
  float recoilAmount = 0;                   ///< Metres the aim pose moves back per shot.
  float recoilRecoverTime = 0.1f;           ///< Seconds of smoothing back.
  float currentRecoilZPos = 0, currentRecoilZPosV = 0;
  float MinSpray = 0, MaxSpray = 0;    ///< Degrees.
  float XRotation = 0, YRotation = 0;  ///< Degrees of spray of the current burst.
  engine::Vec3 crosshairPoint{0};
  engine::RaycastHit hit;     ///< The last aim ray's result; its pointers hold until the end of that frame.
  bool aimOnHitmark = false;  ///< The last aim ray stopped on a hit box.

  /// Adds one shot's spray.
  void BulletSpray();
  /// After a pull of the trigger at game time `now`: the next shot waits fireRate, and a loaded gun spends a round
  /// with its report at `at`, at `volume`, while an empty one clicks there.
  void after_pull(float now, bool loaded, const engine::Vec3& at, float volume);
  /// Target of the delayed call "Reload": a full magazine.
  void Reload();
  virtual void DestroyGun();
  /// Held: the holder is set.
  bool held() const { return static_cast<bool>(GunUser); }

 protected:
  void on_frame() override;
  void on_physics_step() override;

  /// The spray factor for a holder whose own brain aims (a pedestrian or an officer).
  virtual void brain_spray(float r1, float r2) = 0;
  /// Whether the automatic reload may start now (the twin waits for the holder's hands).
  virtual bool reload_may_start(engine::Animator&) const { return true; }
  /// The body that a hit box names, if the collider is one of this gun's kind of hit box.
  virtual HealthCore* hit_box_health(const engine::Collider& collider) const;

 private:
  void Setted();
  void step_held();
  void step_lying();
  void aim_from_camera();
  void aim_at_brain_target();
};

/// A gun in a single-player scene.
class WeaponInfo final : public GunCore {
 public:
  engine::Ref<engine::Component> policia;  ///< The wanted level's component on the hub's object.

 private:
  void on_start() override;
  void brain_spray(float r1, float r2) override;
};

}  // namespace game
