#pragma once
// The wanted level: the player's crimes as a notoriety count, the wanted level it gives, the stars, the minimap's
// flag, the chase music, the count's decay while the player keeps quiet and the lock after the player's death.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/shell/global_objects.h"

namespace game {

class Garagem;

/// The wanted level 0..5 of a notoriety count 0..25.
int wanted_level_of(int notoriety);

/// The police's view of the player, on the hub object tagged "GlobalManager" beside the hub.
class Policia final : public engine::Component, public WantedLevelLink {
 public:
  static constexpr int kMaxNotoriety = 25;
  static constexpr float kDeathLockSeconds = 5;

  int TempoReduzirNivel = 30;                        ///< Seconds without a change before the count drops by 1.
  float time = 0;                                    ///< Seconds left before the next drop.
  bool BlockCop = false;                             ///< Changes of the count are ignored.
  bool LeaveMeAlone = false;                         ///< The wanted level stays 0 whatever the count.
  engine::Ref<engine::Object> WantedLevelUI;         ///< The star display, shown while wanted.
  std::vector<engine::Ref<engine::Object>> Wlevels;  ///< Entry i is shown exactly at level i + 1.
  engine::Ref<engine::Animator> MiniMapa;            ///< The minimap; its bool "Procurado" follows the count.
  engine::AudioClipPtr WantedMusic;
  engine::Ref<Garagem> garagem;
  engine::Ref<GlobalObjects> globalMaganer;

  int WantedLevel() const override { return wanted_level_; }
  int notorietyLevel() const override { return notoriety_; }
  /// Sets the count: clamped to 0..25, the level and the stars follow, and the decay timer restarts.
  void EscolherNivel(int level) override;
  /// The player has respawned: the count goes to 0 and stays there for a few seconds.
  void PLayerMorreu() override;
  void UnBlock() { BlockCop = false; }

 private:
  void on_start() override;
  void on_frame() override;

  void set_wanted_level();
  void show_stars();
  void set_minimap_flag(bool on);
  void put_cars_away();
  void step_music();
  void step_decay();

  int wanted_level_ = 0;
  int notoriety_ = 0;
};

}  // namespace game
