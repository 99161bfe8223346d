/*
 * Seeds the first run's values, then keeps the view-distance slider and the cash texts in step
 * with the settings. Loading seeds before it reads, so the first run already shows the seeded
 * values.
 */
#include "game/shell/numero_entrados.h"

#include "engine/storage/settings.h"
#include "game/character/camera_far.h"
#include "game/shell/saved_keys.h"
#include "game/shell/setting_slider.h"

namespace game {

void NumeroEntrados::on_load() {
  auto& s = engine::settings();
  // The view distance's absence is the first-run test.
  if (!s.has_key(CameraFar::kFarKey)) {
    s.set_float(CameraFar::kFarKey, kFirstRunFar);
    s.set_int(keys::kDinheiroCash, DinheiroCash);
  }
  // Set without notifying, so that filling the slider from the settings does not run its change
  // handler.
  if (slide) slide->set_value_without_notify(s.get_float(CameraFar::kFarKey, 1.0f));
  if (slide) show_slider_value(*slide, ExibirNum.get());
  AtualizarDineiro();
}

void NumeroEntrados::AtualizarDineiro() {
  shown_ = engine::settings().get_int(keys::kDinheiroCash);
  const std::string cash = std::to_string(shown_);
  for (auto& t : ExibirDinheiro)
    if (t) t->set(cash);
}

void NumeroEntrados::on_frame() {
  // Tests against the balance last written, so the texts are rebuilt only after a change.
  if (engine::settings().get_int(keys::kDinheiroCash) != shown_) AtualizarDineiro();
}

void NumeroEntrados::AtualizarSlider() {
  if (slide) save_slider_value(*slide, CameraFar::kFarKey, ExibirNum.get());
}

void NumeroEntrados::MudarValor(float amount) { nudge_slider(slide.get(), amount); }

}  // namespace game
