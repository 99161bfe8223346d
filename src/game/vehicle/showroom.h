#pragma once
// The vehicle showroom: the shop's logic and panel state, its orbiting camera, and the shown copy's wheels.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/touchscreen.h"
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

/// The saved money, 0 when none was saved.
int saved_cash();
/// Shows or hides an object that may be gone.
void show(const engine::Ref<engine::Object>& object, bool on);

/// Makes a shop copy of a vehicle template under `parent`: its wheels and headlights handed to a `VeiculoLoja`,
/// tagged "Carro" for the orbiting camera. Null when there is no such template.
engine::Object* show_vehicle_copy(const std::string& template_name, engine::Object& parent);

/// Shows one vehicle of the browsed category at a time on a turntable; selects, sells and unlocks it.
class VeiculosOficina final : public engine::Component {
 public:
  /// One vehicle or variant of the catalogue.
  struct Veiculo {
    int ID = 0;                    ///< Its number in its category's spawn list.
    engine::ui::Sprite Icone;      ///< On the variant buttons; may be none.
    std::string prefab;            ///< The template shown.
    engine::MaterialPtr material;  ///< The main paint.
    int preco = 0;                 ///< Coins.
    bool beta = false;             ///< Not for sale with coins.
    std::vector<Veiculo> Variacoes;
  };

  std::vector<Veiculo> Carros, Motos, Onibus, Caminhoes;
  engine::Ref<engine::Object> comprar;
  engine::Ref<engine::ui::Slider> slide;
  engine::Ref<engine::ui::Text> cash;
  engine::Ref<engine::Object> ObjAtual;
  Veiculo VeiculoAtual;
  engine::Ref<engine::ui::Text> NameVeiculo;
  int NumeroVeiculo = 0;
  engine::Ref<engine::Object> propaganda;
  engine::Ref<engine::ui::Graphic> confirmar;
  /// The select button's own colour, worn while the shown vehicle is owned but not chosen.
  engine::Color confirmarCor{1, 1, 1, 1};
  engine::Ref<engine::Object> selecionarTxt, selecionadoTxt;
  engine::Ref<engine::Object> moedas;
  engine::Ref<engine::ui::Text> moedastext;
  float speed = 1;  ///< Turntable degrees per frame per slider unit.
  int NumeroVariacaoVeiculo = 0;
  std::vector<engine::Ref<engine::ui::Button>> VariacaoBtnObj;
  std::vector<engine::Ref<engine::ui::Image>> VariacaoObj;  ///< Entry 0 is the vehicle itself.
  engine::Ref<engine::Object> SegundoBlocoVar;
  bool AtualComprado = false;
  std::string linkCarro, linkMoto;
  engine::Ref<engine::Object> PublicidadeCarro, PublicidadeMoto;

  /// Seconds between opening the promotional link and the vehicle becoming owned.
  static constexpr float kDelayPubSeconds = 1;

  void VeiculoMudar(int step, int variant);
  void VeiculoMudarSemVar(int step) { VeiculoMudar(step, 0); }
  void Variacao(int index);
  void MudarBtnVariacoes(int value);
  /// Steps the catalogue by the sign of an input value.
  void MudarVeiculos(float value);
  void ComprarSelecionar();
  void Selecionar();
  void Dinheiro();
  void ComprouAtual();
  void AbrirPublicidade();
  void Recompensa();
  /// Asks for a rewarded advertisement that chooses the shown vehicle.
  void Propaganda();

 private:
  void on_start() override;
  void on_frame() override;
  /// The browsed category's list, or null for a text that names none.
  std::vector<Veiculo>* category(vehicle_keys::Category& out);
  void show_copy();
  void show_variants(const Veiculo& record);
  void show_panel(vehicle_keys::Category category);
  void chosen_look();
  void show_confirmar(bool on);
  void grant(const Veiculo& record, vehicle_keys::Category category);
};

/// Orbits the shown vehicle: look input turns it, zoom input or a pinch moves it nearer or further.
class CameraLoja final : public engine::Component {
 public:
  engine::Ref<engine::Object> carro;
  float distancia = 8;  ///< Metres, kept within 4..8.
  float altura = 1.4f;  ///< The camera's world height, metres.
  float dampingRot = 3;
  engine::Vec3 vetorRot{0};  ///< Its y is the target yaw, degrees.
  float speed = 0;
  /// The showroom's own input: the map "UI Loja" with "Movimentar Camera" and "Camera Zoom".
  std::unique_ptr<engine::input::InputActionAsset> scene_input;

  static constexpr float kMinDistance = 4, kMaxDistance = 8;  ///< Metres.
  static constexpr float kPinchMetresPerPoint = 0.007f;

  /// The showroom's input asset, its bindings for mouse, keyboard and gamepad.
  static std::unique_ptr<engine::input::InputActionAsset> make_input();

 private:
  void on_start() override;
  void on_frame() override;
  void after_frame() override;
  void on_destroy() override;
  static bool touch_scheme();
  float look_input() const;
  void zoom();
  /// Notes, as fingers land, which landed on a control: those work the control and never move the camera.
  void sort_fingers();
  /// The fingers on the glass that landed off the controls.
  std::vector<engine::input::Touch> camera_fingers() const;
  std::array<bool, engine::input::TouchscreenState::kMaxTouches> on_control_{};  ///< Indexed by finger id.
};

/// The shoulder buttons of the showroom's input step through the vehicles: each press calls `step` with the
/// pressed side's sign (the showroom's or the workshop's `MudarVeiculos`).
class MudarVeiculosInput final : public engine::Component {
 public:
  std::function<void(float)> step;

 private:
  void on_frame() override;
  float held_ = 0;
};

/// On a shown vehicle: applies its saved suspension travel and wheel sizes, and keeps its wheel models on its wheel
/// colliders.
class VeiculoLoja final : public engine::Component {
 public:
  /// Front left, front right, rear left, rear right; a motorbike has none.
  std::array<engine::Ref<engine::Object>, 4> RodasMesh;
  std::array<engine::Ref<engine::WheelCollider>, 4> RodasCol;
  std::vector<engine::Ref<engine::LensFlare>> Farois;

  bool has_wheels() const { return static_cast<bool>(RodasMesh[0]); }
  /// The workshop key prefix: the copy's object name.
  const std::string& key_prefix() const;
  /// Front and rear travel, metres.
  void set_travel(float front, float rear);
  /// Front and rear wheel scales.
  void set_size(float front, float rear);

 private:
  void on_start() override;
  void on_physics_step() override;
};

}  // namespace game
