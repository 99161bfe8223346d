#pragma once
// A self-contained police officer on foot: it runs toward the player from afar, walks and fires in a middle band,
// stands and fires when close, and reloads a magazine of 30.

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace game {

/// The stand-alone officer; nothing else refers to it.
class IAPOLICE final : public engine::Component {
 public:
  static constexpr int kMagazine = 30;
  static constexpr float kReloadSeconds = 3.09f;
  static constexpr float kWalkShotSeconds = 1.11f;  ///< Between shots while walking.
  static constexpr float kStandShotSeconds = 0.1f;  ///< Between shots while standing.
  static constexpr float kPivotHeight = 1;          ///< Metres above the officer.
  /// Metres above the player's feet: his chest, so that a shot along the pivot strikes his body.
  static constexpr float kAimPointHeight = 1.2f;
  static constexpr float kHitPoints = 2;                 ///< Taken from the player by a shot that lands.
  static constexpr float kWalkSpeed = 1, kRunSpeed = 2;  ///< Metres per second.

  engine::Ref<engine::Object> player;
  engine::Ref<engine::NavMeshAgent> nav;
  engine::Ref<engine::Animator> anim;
  float distancia = 0;                                         ///< Metres to the player.
  float DistanciaMaximoCorrer = 20, DistanciaMaximaAndar = 8;  ///< Metres: the bands' limits.
  int pente = kMagazine;                                       ///< Shots left in the magazine.
  bool reload = false;
  float tempoReload = kReloadSeconds;             ///< Seconds.
  float tempo = 0;                                ///< The shot timer, seconds.
  engine::Ref<engine::Object> gameobject;         ///< The aiming pivot.
  engine::Ref<engine::Object> pontodeReferencia;  ///< The aim point.
  engine::Ref<engine::Object> po;
  engine::Ref<engine::Object> p, hips;
  engine::Ref<engine::AudioSource> audioEmissor;
  engine::AudioClipPtr audioShoot;
  engine::Ref<engine::Object> globalobject, health, muzzle, pontoteste;  ///< Take no part in the behaviour.

 private:
  void on_start() override;
  void on_frame() override;
  void walk_and_fire(float dt);
  void run_toward();
  void stand_and_fire(float dt);
  /// One shot along the pivot; true when the ray struck something.
  bool Shot();
  void chase(float speed, bool walk, bool run);
  void reload_step(float dt);
  void flags(bool fire_idle, bool fire_walk, bool run, bool idle, bool reloading);
  void look_at_aim();
};

}  // namespace game
