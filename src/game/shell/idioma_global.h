#pragma once
// The game's nine languages: the current one, the menu's language buttons, and the texts that follow it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace game {

/// The languages, in the order of every translation list.
enum class Idiomas : int32_t {
  Portugues = 0,
  Ingles = 1,
  Chinês = 2,
  Hindi = 3,
  Espanhol = 4,
  Francês = 5,
  Árabe = 6,
  Bengali = 7,
  Russo = 8,
};
inline constexpr int kIdiomasCount = 9;

/// Holds the current language; in the main menu its buttons choose it. Loading one re-reads the saved language
/// and retranslates the scene.
class IdiomaGlobal final : public engine::Component {
 public:
  static constexpr const char* kIdiomaKey = "IdiomaAtual";
  /// The current language, read by every text that picks a translation.
  static inline Idiomas IdiomaAtual = Idiomas::Portugues;

  std::vector<engine::Ref<engine::ui::Image>> IdiomasBotoes;  ///< In Idiomas order.
  engine::ui::Sprite ToggleOff, ToggleOn;

  /// Whether the current language is written right to left, so that rows of controls run that way too.
  static bool right_to_left() { return IdiomaAtual == Idiomas::Árabe; }
  /// The saved language; a value outside the nine reads as Portuguese.
  static Idiomas saved_language();
  /// Saves and applies a language, lights its button and retranslates the scene.
  void SelecionarIdioma(int Index);
  /// Retranslates every translated text of the scene.
  void Traduzir();

 private:
  void on_load() override;
};

/// The nine translations of one text, written to the object's text whenever it is enabled or the language changes.
class TraduzirTxt final : public engine::Component {
 public:
  std::string TextoPortugues, TextoIngles, TextoChinês, TextoHindi, TextoEspanhol, TextoFrancês, TextoÁrabe,
      TextoBengali, TextoRusso;

  /// Sets all nine at once, in Idiomas order.
  void set_texts(const std::array<std::string, kIdiomasCount>& texts);
  /// Writes the current language's string to the object's text; a language outside the nine writes nothing.
  void Traduzir();

 private:
  void on_enable() override { Traduzir(); }
};

}  // namespace game
