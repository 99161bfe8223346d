#pragma once
// Hit points of the player's character and of every body on foot: the one damage entry of the game, the player's
// regeneration, death, and the paid respawn at the nearest hospital.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class HubCore;
class WantedLevelLink;

/// The own brain of a body that is not the player, as its health tells it of the body's death and return.
class BodyLife {
 public:
  virtual ~BodyLife() = default;
  /// The body stands up again after a death: it stops fleeing and starts its route again.
  virtual void revived() = 0;
  /// The body died for good and will be removed.
  virtual void died_for_good() = 0;
};

/// What the single-player health and its networked twin share.
class HealthCore : public engine::Component {
 public:
  static constexpr float kFullHealth = 500;
  static constexpr float kPlayerRespawnSeconds = 5;
  static constexpr float kBodyRespawnSeconds = 20;
  static constexpr float kFadeSeconds = 1;
  static constexpr int kHospitalFee = 500;
  static constexpr float kRemainsSeconds = 15;  ///< A dead body without respawn, and dropped cash, go after this.
  static constexpr float kHurtVolume = 0.7f;
  static constexpr float kRevivedHealth = 100;

  float health = kFullHealth;  ///< Hit points; dead below 1.
  bool Invincible = false;
  bool alive = true;
  bool canRespawn = false;
  engine::Ref<engine::Object> RespawnPosition;
  engine::Ref<engine::Animator> anim;
  engine::AudioClipPtr hurtSFX;
  engine::Ref<engine::Object> DeathScreenUI;
  engine::Ref<engine::Object> LastShooter;
  engine::Ref<HubCore> GameManager;
  engine::Ref<engine::Component> copManager;  ///< The wanted level's component.
  std::string moneyOBJ;                       ///< Template of the cash dropped by the dead body; may be empty.
  bool faded = false;
  bool respawned = false;
  bool droppedMoney = false;
  bool PersonagemPrincipal = false;
  float time = 0;                  ///< Seconds since the last damage.
  float TempoParaRegenerar = 5;    ///< Seconds after the last damage before regeneration starts.
  float VelocidadeRegenerar = 10;  ///< Points per second.
  bool Delay = false;

  virtual void Takedamage(float damage, engine::Object* Shooter);
  void ReactDamage();
  /// Damage from the survival needs: damage points per second of frame time.
  void TakeDamageStatus(float damage);

  void Respawn();
  void FadedRespawn();

 protected:
  void on_start() override;
  void on_frame() override;

  WantedLevelLink* wanted() const;
  void regenerate();
  void schedule_respawn();
  void lay_body_to_rest();
  void drop_money();
  /// Capsule and navigation off and the body kinematic, or all of it back.
  void set_body_inert(bool inert);
  void fade_out();
  /// The single-player body refills its needs at the respawn; the twin has none.
  virtual void refill_needs() {}
  /// Before the respawn place is chosen (the twin clears the wanted level here).
  virtual void before_respawn() {}
  /// After the fee (the single-player wanted level hears of the death).
  virtual void after_fee() {}
  /// As the player's respawn fades out (the single-player rider stands up again and leaves the seat).
  virtual void reset_rider() {}

  bool laid_to_rest_ = false;
};

/// Hit points of a body in a single-player scene.
class Health final : public HealthCore {
 private:
  void refill_needs() override;
  void after_fee() override;
  void reset_rider() override;
};

}  // namespace game
