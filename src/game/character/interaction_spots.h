#pragma once
// The spots in the town that the player uses with the interact button: the prompt that shows the button, seats
// and beds that put the body into a pose, a corner to relieve oneself in, and a television to switch on and off.

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Controller;
class GlobalObjects;
class UIManager;

/// Shows the display's interact button, with the icon of what is there, while someone tagged "Player" is inside.
class ColisaoInteracao final : public engine::Component {
 public:
  /// The icon shown, by its index into the display's interact icons.
  enum class Tipo { ENTRAR_CARRO = 0, LOJA_DE_ARMAS = 1, CASA = 2, PEGAR = 3, ENTRAR_MOTO = 4 };

  engine::Ref<UIManager> ui;
  Tipo tipo = Tipo::ENTRAR_CARRO;

 private:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};

/// What a seat and a bed share: interact inside asks the body into the pose, the body is guided onto the spot while
/// it gets in, the button stays shown while it rests, and interact again gets it up.
class PoseSpotCore : public engine::Component {
 public:
  engine::Ref<GlobalObjects> GameMan;
  bool sitTaken = false;                    ///< The body has reached the resting state.
  engine::Ref<engine::Object> SitPlayer;    ///< The body using the spot, or none.
  engine::Ref<engine::Object> SitPosition;  ///< Where the right foot ends up, facing the way the body rests.
  engine::AnimatorStateInfo stateInfo;
  bool canSit = true;

 protected:
  /// The animator's names and the guiding numbers of one kind of spot.
  struct Pose {
    const char* trigger;            ///< Asks the body into the pose.
    const char* getting_in;         ///< The state that carries the body onto the spot.
    const char* resting;            ///< The state the body rests in.
    float turn_per_frame;           ///< Interpolation factor toward the spot's facing, per frame.
    float match_start, match_stop;  ///< Normalised time of the getting-in state over which the foot is guided.
  };

  void on_start() override;
  void on_trigger_stay(engine::Collider& other) override;
  void on_frame() override;

  virtual const Pose& pose() const = 0;
  /// The controller's flag for this pose (Sitting or Sleeping).
  virtual void set_flag(Controller& controller, bool on) const = 0;

 private:
  void match_step(engine::Object& player);
  void stand_up(UIManager& ui);

  /// The body stood up during this press: neither its pulse nor the release's, which pulses again, may sit it
  /// back down.
  bool stood_up_ = false;
  double stood_up_at_ = -1e9;  ///< Game time of the last getting up, seconds.
};

/// A seat to sit on: a bench, a sofa.
class SitTrigger final : public PoseSpotCore {
 public:
  static constexpr float m_sitMatchTargetStart = 0.08f, m_sitMatchTargetStop = 0.8f;

 private:
  const Pose& pose() const override;
  void set_flag(Controller& controller, bool on) const override;
};

/// A bed to lie down and sleep on.
class SleepTrigger final : public PoseSpotCore {
 public:
  static constexpr float m_sleepMatchTargetStart = 0.1f, m_sleepMatchTargetStop = 0.3f;

  engine::Ref<engine::Object>& SleepPlayer = SitPlayer;
  engine::Ref<engine::Object>& SleepPosition = SitPosition;

 private:
  const Pose& pose() const override;
  void set_flag(Controller& controller, bool on) const override;
};

/// A corner to relieve oneself in: the body is stood on the spot and is busy for a few seconds.
class PissTrigger final : public engine::Component {
 public:
  static constexpr float kSeconds = 7;

  engine::Ref<GlobalObjects> GameMan;
  engine::Ref<engine::Object> SitPosition;
  engine::Ref<Controller> SitPlayer;  ///< The controller using the spot, or none.

  void StopPiss();

 private:
  void on_start() override;
  void on_trigger_stay(engine::Collider& other) override;
};

/// A television's screen: drawn only while it is on.
class TV_Display final : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> r;
  bool TV_On = false;

 private:
  void on_start() override;
  void on_frame() override;
};

/// The spot in front of a television where interact switches it on or off, once a press.
class TVTrigger final : public engine::Component {
 public:
  static constexpr float kSwitchDelaySeconds = 0.5f;

  engine::Ref<GlobalObjects> GameMan;
  engine::Ref<TV_Display> TV;

  void SwitchTV();

 private:
  void on_start() override;
  void on_physics_step() override;
  void on_trigger_stay(engine::Collider& other) override;

  bool press_used_ = false;  ///< This interact pulse has already queued its switch.
};

}  // namespace game
