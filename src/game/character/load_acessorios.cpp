/*
 * Reads the character's accessory record at start and switches on the pieces of what it wears,
 * slot by slot.
 */
#include "game/character/load_acessorios.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace game {

std::vector<AcessoriosDoPersonagem::Accesorio>& AcessoriosDoPersonagem::Accesorios::slot(int slot) {
  // The order is the slot numbering: 0 is Cabeca, 3 is Peito, 5 is Boca. The index is not checked,
  // so it must lie between 0 and kSlotsAcessorios - 1.
  static constexpr std::array<std::vector<Accesorio> Accesorios::*, kSlotsAcessorios> kSlots{
      &Accesorios::Cabeca, &Accesorios::Rosto, &Accesorios::Bracos,
      &Accesorios::Peito,  &Accesorios::Pes,   &Accesorios::Boca};
  return this->*kSlots[slot];
}

void AcessoriosDoPersonagem::read_file() {
  filePath = acessorios_path(NomePersonagem);
  AcessoriosCarregados loaded = load_acessorios_file(filePath);
  if (loaded.origem == AcessoriosOrigem::Ausente) engine::log_error("{}{}", kSemSave, filePath);
  // The record is taken over even when the file is absent; that case is only logged.
  dataBase = loaded.record;
}

void AcessoriosDoPersonagem::show(int slot, int id) {
  for (Accesorio& a : Acessorios.slot(slot)) {
    // The loop goes on after a match, so entries sharing an id are all shown.
    if (a.id != id) continue;
    if (a.Acessorio) a.Acessorio->set_active(true);
    if (a.Acessorio2) a.Acessorio2->set_active(true);
  }
}

void LoadAcessorios::on_start() {
  read_file();
  for (int s = 0; s < kSlotsAcessorios; ++s)
    if (dataBase.worn_id(s) >= 0) show(s, dataBase.worn_id(s));
}

}  // namespace game
