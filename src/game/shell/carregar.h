#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace game {

/// The loading screen: every single-player scene change goes through Cena, which loads the scene over several
/// frames behind a panel with a slide show, a spinner and the progress in percent.
class Carregar final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> TextoProgresso;
  std::string textoOriginal;
  int progresso = 0;  ///< Percent.
  engine::Ref<engine::Object> BoladeCarregamento;
  float velocidadeRotate = 5;  ///< Degrees per frame, not per second.
  bool Carregando = false;
  engine::Ref<engine::ui::Image> Fundo;
  int TempoEntreImagens = 5;  ///< Seconds between slides.
  std::vector<engine::ui::Sprite> Sprites;
  int Index = 0;

  /// Loads the named scene behind the loading screen.
  void Cena(const std::string& cena);
  /// Shows the next slide.
  void TrocarSprite();

  // Link buttons: each opens one configured external link, or nothing when it is not configured.
  void AbrirYoutube();
  void AbrirDiscord();
  void AbrirInsta();
  void AbrirOutroApp(int number);  ///< 1 to 7.

 private:
  void on_start() override;
  void on_frame() override;
  engine::Routine load(std::string cena);
  engine::Object* panel() const;
};

}  // namespace game
