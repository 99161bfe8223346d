#pragma once
// The accessories worn in a gameplay scene: the pieces that each accessory switches on on the character, and the
// loader that reads the character's file and shows what it wears.

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/character/accessory_record.h"

namespace engine {
class Object;
}

namespace game {

/// What the in-game character knows of its accessories, shared by the single-player loader and its online twin.
class AcessoriosDoPersonagem : public engine::Component {
 public:
  /// The pieces of one accessory on the character, hidden in the template.
  struct Accesorio {
    int id = 0;  ///< The shop entry's id.
    engine::Ref<engine::Object> Acessorio;
    engine::Ref<engine::Object> Acessorio2;  ///< Optional.
  };
  /// The accessories of each slot.
  struct Accesorios {
    std::vector<Accesorio> Cabeca, Rosto, Bracos, Peito, Pes, Boca;
    std::vector<Accesorio>& slot(int slot);
  };

  /// The line logged when the character has no file yet.
  static constexpr const char* kSemSave =
      "Não tem save de acessorios, inicie pelo menu para criar um automatico aqui: ";

  std::string NomePersonagem;  ///< Names the file; the same name as in the shop.
  Accesorios Acessorios;
  std::string filePath;
  DataBaseAcessorios dataBase;

 protected:
  /// Reads the character's file into dataBase: a fresh record when it is missing or unreadable.
  void read_file();
  /// Every accessory of the slot with that id shows its pieces.
  void show(int slot, int id);
};

/// Shows the saved accessories on the single-player character once, when it starts.
class LoadAcessorios final : public AcessoriosDoPersonagem {
 private:
  void on_start() override;
};

}  // namespace game
