#pragma once
// The workshop: paint, headlight colour, suspension travel and wheels of the player's owned vehicles.

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/vehicle/vehicle_keys.h"

namespace engine {
class WheelCollider;
}

namespace game {

class VeiculoLoja;
class LoadRodas;
struct RodasSO;

/// The workshop's main panel: the owned vehicles of each category on the turntable, the paint and headlight
/// panels, and the way into the suspension and wheel panels.
class Custom final : public engine::Component {
 public:
  /// One vehicle of a workshop list.
  struct VeiculoOficina {
    std::string template_name;           ///< The workshop template.
    engine::Ref<engine::Object> prefab;  ///< For an owned vehicle, its copy on the turntable.
    bool Pintura = true;                 ///< It may be painted.
  };

  float speed = 2;  ///< Turntable degrees per frame per slider unit.
  engine::Ref<engine::ui::Slider> slide;
  engine::Ref<engine::ui::Text> dinheirocash;
  engine::Ref<engine::Object> textosemveiculo;
  engine::Ref<engine::AudioSource> emissor;
  std::vector<VeiculoOficina> carrosA, motosA, onibusA, caminhoesA;
  std::vector<VeiculoOficina> carroscompradosA, motoscompradosA, onibuscompradosA, caminhoescompradosA;
  engine::Ref<engine::Object> MenuOficina, Pintura, CorFarol, SuspensaoCanvas, Personalizacao;
  engine::Ref<engine::ui::Button> btnSuspensao, btnRodas, btnPintura;
  int valueselect = 0;
  std::string Carro_Moto;
  int ValorCor = 0;  ///< Coins.
  engine::Ref<engine::ui::Text> Valortext;
  std::vector<engine::MaterialPtr> corDosCarros, corDasMotos, corDosOnibus, corDosCaminhoes;
  std::vector<engine::MaterialPtr> corDosCarroscomprados, corDasMotoscomprados, corDosOnibuscomprados,
      corDosCaminhoescomprados;
  engine::Ref<engine::Object> ComprarBtn, AnuncioBtn, AvisoPintura;
  engine::Ref<engine::ui::Slider> CorR, CorG, CorB;
  engine::Color UltimaCor{1, 1, 1, 1};
  int ValorCorFarol = 0;  ///< Coins.
  engine::Ref<engine::ui::Text> ValortextFarol;
  std::vector<engine::Ref<engine::LensFlare>> FaroisAtuais;
  engine::Ref<engine::ui::Slider> CorRFarol, CorGFarol, CorBFarol;
  engine::Color UltimaCorFarol{1, 1, 1, 1};
  engine::Ref<engine::Object> ComprarBtnFarol, AnuncioBtnFarol;
  std::string nameCar;
  /// The suspension panel's component, on `SuspensaoCanvas`.
  engine::Ref<class Suspensao> suspensao;

  void Veiculo(const std::string& category);
  void Selecionar(int step);
  void MudarVeiculos(float value);
  void VoltarCustom();
  void Cor();
  void MudarCor();
  void AtivarBotoes();
  void ComprarCor();
  void ConfirmarCor();
  void CancelarCor();
  void SalvarUltimaCor();
  void CoresFarol();
  void MudarCorFarol();
  void AtivarBotoesFarois();
  void ComprarCorFarol();
  void ConfirmarCorFarol();
  void CancelarCorFarol();
  void SalvarUltimaCorFarol();
  void Suspensao();
  /// Asks for a rewarded advertisement that pays the open panel's change.
  void Anuncio();

  /// The shown copy, or null outside the customisation panels.
  engine::Object* shown() const;

 private:
  void on_start() override;
  void on_frame() override;
  const std::vector<VeiculoOficina>* owned_list() const;
  engine::Material* shown_paint();
  void customisation_buttons();
  void paint_notice();
  void build_owned(vehicle_keys::Category c);
};

/// The suspension panel: front and rear travel, previewed on the shown vehicle and bought or won.
class Suspensao final : public engine::Component {
 public:
  std::array<engine::Ref<engine::WheelCollider>, 4> rodasCol;  ///< Front two, then rear two.
  std::string IndexCar;
  int Preco = 0;                                    ///< Coins.
  engine::Ref<engine::ui::Slider> slider, slider2;  ///< Front and rear travel, metres.
  engine::Ref<engine::ui::Button> ConfirmarBtn;
  engine::Ref<engine::Object> PersonalizarCanvas;

  void Ativar();
  void Comprar();
  void Confirmar();
  void Voltar();
  void Sair();
  /// Shows the buy button once a slider has moved.
  void Mudou();

 private:
  void on_frame() override;
  void set_travel(float front, float rear);
};

/// The wheel panel of a car: pack model, variation, and front and rear size.
class GerenciarRodas final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Button>> botoesRodas, botoesVariacoes;
  std::shared_ptr<const RodasSO> PackRodas;
  engine::Ref<LoadRodas> CarroAtual;
  int rodaAtual = 0, variaAtual = 0;
  engine::Ref<engine::Object> botaoComprar, botaoSelecionar, imagemSelecionado;
  engine::Ref<engine::ui::Text> Preco;
  engine::Color CorBtnRodaSelecionada{1, 0.6f, 0.1f, 1}, CorBtnPadrao{1, 1, 1, 1};
  engine::Ref<engine::ui::Slider> TamanhoF, TamanhoT;
  engine::Ref<VeiculoLoja> veiculoLoja;
  /// The car shown when the panel opens; the workshop sets it.
  engine::Ref<engine::Object> carro;

  void SelecionarRoda(int model);
  void SelecionarVaria(int variation);
  void MudarTamanho();
  void Comprar();
  void Confirmar();
  void Selecionar();
  void Voltar();

 private:
  void on_enable() override;
  int saved_model() const;
  int saved_variation() const;
  void mark();
};

}  // namespace game
