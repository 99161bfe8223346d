#pragma once
// The on-foot avatar's brain: input to flags, body turning, parkour, ground and ladder steps, animator parameters.

#include <cstdint>
#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/character/avatar_links.h"

namespace game {

class CapsuleFitter;

/// Turns the player's input into the avatar's state and drives its animator; the body itself moves by the clips'
/// root motion and by its rigid body's gravity. The single-player and networked controllers share this pass.
class OnFootControl : public engine::Component {
 public:
  // Target-matching windows, in normalised time of the playing move.
  static constexpr float m_VaultMatchTargetStart = 0.06f, m_VaultMatchTargetStop = 0.47f;
  static constexpr float m_ClimbMatchTargetStart = 0.18f, m_ClimbMatchTargetStop = 0.35f;
  static constexpr float m_StepMatchTargetStart = 0.05f, m_StepMatchTargetStop = 0.3f;
  static constexpr float m_LadderSMatchTargetStart = 0.05f, m_LadderSMatchTargetStop = 0.4f;
  static constexpr float m_LadderMatchTargetStart = 0.3f, m_LadderMatchTargetStop = 0.7f;

  CameraMode ViewPoint = CameraMode::TPS;
  engine::Ref<engine::Animator> anim;
  engine::Ref<CapsuleFitter> CH_SCRPT;
  engine::AnimatorStateInfo stateInfo;
  /// Weapons, phone, vehicle entry and health; shared with the capsule fitter.
  std::shared_ptr<AvatarLinks> links = std::make_shared<AvatarLinks>();
  MovementInput input;

  bool GetInput = false;  ///< Written every frame by the hub: false while a modal menu is open.
  bool InMenu = false;    ///< The phone is open.
  float Speed = 0;        ///< Sent as "SPD".
  float Dir = 0;          ///< Sent as "DIR".
  float Turn = 0;         ///< Degrees from the body's facing to the wanted move direction.
  float TurnInt = 0;      ///< Degrees from the body's facing to the camera's right-forward diagonal.
  float ParkourID = 0;    ///< 0 none, 1 step up, 2 vault, 3 dense vault, 4 climb.
  bool Aim = false;
  bool Attack = false;
  bool Agressive = false;
  bool Sprint = false;
  bool Swim = false;
  bool Sitting = false;
  bool Sleeping = false;
  bool Pissing = false;
  bool Parkour = false;  ///< Jump request.
  bool jog = false;
  bool Crouch = false;
  bool InCar = false;
  bool Falling = false;
  bool Ladder = false;
  bool Cam2 = false;
  bool DisableSprint = false;  ///< Something is right in front.
  float LadderStart = 0;       ///< 0 from the bottom, 1 from the top.
  engine::Ref<engine::Object> LadderPos, LadderHandPos, LadderFootPos;
  float allDir = 0;  ///< Gait: 0 idle, 1 walk, 2 jog, 3 sprint.
  engine::Vec3 cross{0}, crossInt{0};
  OtherSettings other;
  engine::Ref<engine::Object> cam;
  engine::Ref<engine::Camera> Mcamera;
  engine::Ref<engine::Object> FPSCamPos;
  engine::Ref<engine::Object> WaterSplash;

  // Parkour, ground and gravity.
  bool PHigh = false, PLow = false, PStep = false, PDense = false;
  engine::Ref<engine::Object> ParkourDetector, ParkourDetectorTop, ParkourDetectorDense, ParkourDetectorStep,
      ParkourDetectorJump;
  float prkrdtector = 0.4f;    ///< Metres: reach of the forward probes.
  float VerticalVelocity = 0;  ///< Metres a second: this frame's downward term, or 0 on a ladder, in water or a seat.
  float gravity = 20;          ///< Metres a second squared, for the controller's own downward term.
  engine::Vec3 m_Target{0};    ///< World point that the chosen move's hand or foot must reach.
  engine::Ray VaultRay, ClimbRay, DenseRay, StepRay;
  /// The last probes' hits; their collider pointers hold only until the end of the frame of the probe.
  engine::RaycastHit VaultHit, ClimbHit, DenseHit, StepHit;
  engine::Vec3 previous{0};
  float velocity = 0;            ///< Metres a second, measured while in the air.
  engine::FloatCurve Parkour4Y;  ///< Climb height offset, metres, by frame count.
  float auxT = 0, auxY = 0;

  engine::Ref<engine::Object> AutoTarget;
  uint32_t TPS = engine::kAllLayers, FPS = engine::kAllLayers;  ///< Camera culling masks of the two views.
  engine::Vec2 movement{0};
  bool fireButtonPressed = false;
  bool aimButtonPressed = false;

  // Button entry points.
  void T_SetAim(int unused);
  void T_MeleeAttack(bool pressed);
  void T_Sprint();
  void T_Jump();
  void T_Crouch();
  void T_SwitchCam();

 protected:
  OnFootControl() = default;
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

 private:
  engine::Routine MeleeAtack();
  engine::Routine ParkourAction();
  void AttackDelay() { Attack = fireButtonPressed; }
  void UnAggressive() { Agressive = false; }

  void InputControls();
  void AutoAimMelee();
  void CombatStep();
  void AbleToAim();
  void AbleToShoot();
  void AbleToMelee();
  void CharacterLook();
  void MoveTurn();
  void TurnToward(const engine::Quat& rotation);
  void DetectRotationX();
  void ApplyStates();
  void ApplyRootMotion();

  // Ground and obstacles.
  void ParkourDetect();
  void ParkourSystem();
  void ChooseMove();
  void ProcessMatchTarget();
  void GroundedCheck();
  void ScriptClimbHeight();
  void ProbeGround();
  void LadderSystem();

  bool RefreshState(const char* state);
  float AnimFloat(const char* name) const;
  int CurrentSlot() const { return links->current_slot(); }

  engine::Ref<engine::CharacterController> capsule_;
  engine::Ref<engine::Rigidbody> body_;
  engine::Vec3 low_top_{0}, high_top_{0}, step_top_{0};  // tops of what the low, top and step probes last struck
};

}  // namespace game
