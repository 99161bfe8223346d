/*
 * Turns a notoriety count into a wanted level and passes changes on to the stars, the minimap flag
 * and the garage. EscolherNivel is the path by which the count changes, including the decay, which
 * calls it with one less and so restarts its own timer. The music instead compares the level with
 * the player's state each frame.
 */
#include "game/city/policia.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/city/garagem.h"

namespace game {

int wanted_level_of(int notoriety) {
  // Tested from the highest threshold down, so the first match wins: 14 fails 21 and 15, passes 9
  // and gives 3.
  if (notoriety >= 21) return 5;
  if (notoriety >= 15) return 4;
  if (notoriety >= 9) return 3;
  if (notoriety >= 5) return 2;
  if (notoriety >= 1) return 1;
  return 0;
}

void Policia::on_start() {
  globalMaganer = object().get<GlobalObjects>();
  garagem = engine::world().find_first<Garagem>(true);
  show_stars();
}

void Policia::EscolherNivel(int level) {
  if (BlockCop) return;
  notoriety_ = std::clamp(level, 0, kMaxNotoriety);
  if (notoriety_ > 0) {
    set_minimap_flag(true);
  } else {
    wanted_level_ = 0;
    if (garagem) garagem->Atualizar();
    put_cars_away();
    set_minimap_flag(false);
  }
  time = static_cast<float>(TempoReduzirNivel);
  set_wanted_level();
  show_stars();
}

void Policia::set_wanted_level() {
  if (LeaveMeAlone) {
    // The count is kept and still decays; only the level derived from it is held at 0.
    wanted_level_ = 0;
    put_cars_away();
    return;
  }
  wanted_level_ = wanted_level_of(notoriety_);
  if (wanted_level_ == 0) put_cars_away();
  if (garagem) garagem->Atualizar();
}

void Policia::show_stars() {
  if (WantedLevelUI) WantedLevelUI->set_active(wanted_level_ > 0);
  // At level 0 the comparison is with -1, which matches no entry, so all are hidden.
  for (size_t i = 0; i < Wlevels.size(); ++i)
    if (Wlevels[i]) Wlevels[i]->set_active(static_cast<int>(i) == wanted_level_ - 1);
}

void Policia::set_minimap_flag(bool on) {
  if (MiniMapa) MiniMapa->set_bool("Procurado", on);
}

void Policia::put_cars_away() {
  if (garagem) garagem->GuardarTudo();
}

void Policia::PLayerMorreu() {
  // Must come before the lock, because EscolherNivel returns at once while BlockCop is set.
  EscolherNivel(0);
  BlockCop = true;
  call_after("UnBlock", kDeathLockSeconds, [this] { UnBlock(); });
}

void Policia::on_frame() {
  step_music();
  step_decay();
}

void Policia::step_music() {
  if (!WantedMusic || !globalMaganer || !globalMaganer->MP3PLAYA) return;
  engine::AudioSource& player = *globalMaganer->MP3PLAYA;
  if (globalMaganer->PlayingMP3) return;
  if (wanted_level_ > 0 && !player.is_playing()) {
    player.clip = WantedMusic;
    player.play();
  } else if (wanted_level_ == 0 && player.is_playing()) {
    player.stop();
  }
}

void Policia::step_decay() {
  if (notoriety_ <= 0) return;
  time -= engine::time().delta;
  if (time <= 0) EscolherNivel(notoriety_ - 1);
}

}  // namespace game
