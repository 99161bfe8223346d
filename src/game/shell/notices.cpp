/*
 * Shows and hides a scene's notices. Each new message cancels the pending hide and schedules its
 * own, while the dismissible notice reads its saved flag on load and writes it on closing.
 */
#include "game/shell/notices.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"

namespace game {

namespace {
constexpr const char* kDisableCall = "disablemsg";
}

void DisativarMensagem::on_load() {
  if (msgbox) msgbox->set_active(false);
}

void DisativarMensagem::ShowMessage(const std::string& message) {
  // Otherwise the earlier message's call would hide this one too soon: with 5 s, a message sent at
  // 3 s would go at 5 s instead of 8 s.
  cancel_calls(kDisableCall);
  if (msgbox) msgbox->set_active(true);
  if (msgtext) msgtext->set(message);
  call_after(kDisableCall, timeToDisable, [this] { disablemsg(); });
}

void DisativarMensagem::disablemsg() {
  if (msgbox) msgbox->set_active(false);
}

void AvisoUnico::on_load() {
  if (aviso) aviso->set_active(engine::settings().get_int(idAviso, 0) == 0);
}

void AvisoUnico::ClicouAviso() {
  if (aviso) aviso->set_active(false);
  engine::settings().set_int(idAviso, 1);
}

void Biblia::on_enable() {
  if (!Texto || Versiculos.empty()) return;
  Texto->set(Versiculos[engine::random().range(0, static_cast<int>(Versiculos.size()))]);
}

}  // namespace game
