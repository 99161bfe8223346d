#pragma once
// The creative editor: a catalogue of folders to place objects from, a hierarchy of labels to select them by, an
// inspector of nine number fields, and the switch between editing a map and playing it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/creative/map_file.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace game {

class InstanteCar;
class NavBuilder;

namespace creative {

class Gaveta;
class Guiz;
class CentralObj;

/// One catalogue entry.
struct Objeto {
  std::string objeto;        ///< The object template's name.
  engine::ui::Sprite icone;  ///< Its button picture.
  bool viaInterAd = false;   ///< Placing it goes through the advertisement prompt.
  int Id = -1;               ///< Index in the whole catalogue, set when the editor starts.
};

/// A hierarchy label's link to the placement it names, so that two placements of one name stay apart.
class Rotulo final : public engine::Component {
 public:
  engine::Ref<engine::Object> alvo;
};

/// The map editor of the creative scene.
class Construir final : public engine::Component {
 public:
  /// A folder caption in the nine languages, in the order of the saved language.
  struct Nomes {
    std::array<std::string, 9> idiomas;
  };
  /// One catalogue folder.
  struct Pasta {
    Nomes nomePasta;
    std::string nomePastaFinal;
    std::vector<Objeto> objetos;
  };
  /// The screen's makers of a folder button, a catalogue button and a hierarchy label, each under its parent.
  struct Makers {
    std::function<engine::ui::Button&(engine::Object& parent, const std::string& caption)> pasta;
    std::function<engine::ui::Button&(engine::Object& parent, const Objeto& entry)> botao;
    std::function<engine::ui::Button&(engine::Object& parent, const std::string& name)> texto;
  };

  std::vector<Pasta> Pastas;
  std::vector<Objeto> TotalObjetos;
  std::vector<int> NumberTipsObjects;
  std::vector<engine::Ref<engine::Object>> pontosCentrais;
  std::vector<engine::Ref<engine::Object>> textosModelos;
  std::vector<engine::Ref<engine::Object>> ObjetosInstanciadosantes;
  engine::Ref<engine::Object> ObjetoSelecionado;
  engine::Ref<engine::Object> TextoSelecionado;
  engine::Ref<engine::Object> instanciado;
  Objeto temp;
  engine::Vec3 hit{0};
  engine::Ref<engine::Object> camCriativo;
  engine::Ref<engine::Object> GuizmoPosition;
  engine::Ref<CentralObj> centralObj;
  engine::Ref<Gaveta> gaveta;
  engine::Ref<Guiz> guiz;
  engine::Ref<InstanteCar> GerenciarVeiculos;
  /// The scene's walkable ground, rebuilt for the map when play begins.
  engine::Ref<NavBuilder> navegacao;
  engine::Ref<engine::ui::InputField> xPos, yPos, zPos, xRot, yRot, zRot, XScale, YScale, ZScale;
  Makers makers;
  engine::Ref<engine::Object> PaiPastas, PaiBotoes, PaiModelosCena;
  engine::Ref<engine::Object> ScroolVIew, AvisoTransform, BotoesTransform;
  engine::Ref<engine::Object> PanelHud, AvisoAnuncio, UICarro, UiMoto;
  /// The gameplay display, hidden while editing.
  engine::Ref<engine::Object> HudJogo;
  /// The on-foot camera rig, which gives way to the edit camera while editing.
  engine::Ref<engine::Object> CameraJogo;
  /// A line telling the player what the last save or load did.
  engine::Ref<engine::ui::Text> Mensagem;
  /// Puts a message of the editor in the player's language.
  std::function<std::string(const std::string&)> traduzir;
  float alturaTexto = 64;  ///< Canvas units: one hierarchy label's height.
  bool jogando = false;

  void Instanciar(const Objeto& entry);
  void ChamarAnuncio();
  void Pasth(engine::ui::Button& folder_button);
  void form(const std::string& name);
  void TextIdObject(engine::Object& label);
  void Centralizar();
  void AtualizarLabel();
  /// The label of a placement; `alvo` is the placement it selects.
  engine::Object& CriarTextModelos(const std::string& nome, bool selecionado, engine::Object* alvo = nullptr);
  void Destroy();
  void AtualizarContentTexts();
  void Jogar();
  void Edicao();
  void Salvar();
  void Abrir();
  const Objeto* PesquisarTodos(const std::string& Nome) const;
  /// The physics tools of the aim: a body, a mesh collider or a box collider for the placed object that the edit
  /// camera looks at.
  void Rigidbody();
  void MeshCollider();
  void BoxCollider();
  /// Runs the operation of that name that takes no argument; false for a name that is none.
  bool Chamar(const std::string& name);

  /// The map's file, from the "File" setting; empty when that names no map of the data folder.
  std::string caminho() const;
  /// The nine fields in order: position, rotation, scale, each x, y, z.
  std::array<engine::ui::InputField*, 9> campos() const;

 private:
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;
  void build_catalogue();
  void place(const Objeto& entry, engine::Vec3 at, bool from_prompt);
  void bind_inspector();
  void label_colour(engine::Object* label, engine::Color c);
  void pedestrians_live(bool live);
  /// What edit mode shows and play mode hides, and the other way round.
  void show_editing(bool editing);
  void tell(const std::string& message);
  bool cast_from_camera(engine::Vec3& point) const;
  /// The part of a placed object that the edit camera looks at, or null for none or for the scene's own ground.
  engine::Object* aimed_part() const;
  /// The records of the placed objects, in placement order.
  std::vector<MapRecord> records() const;
  /// A file whose records were skipped is copied aside once, before the first save overwrites it.
  bool keep_damaged_ = false;
  /// The run plays by touch, with the mouse as its finger, in play mode too.
  bool touch_run_ = false;
};

/// Builds the parent of a new placement round its renderers, and moves it to the hit point.
class CentralObj final : public engine::Component {
 public:
  engine::Ref<Construir> construir;
  engine::Ref<engine::Object> Object;
  int NumberTipsObjects = 0;
  engine::Vec3 pointVector{0};
  engine::Vec3 minPoint{0}, maxPoint{0};
  float posY = 0;

  engine::Object& FindCentroid(const std::vector<engine::Renderer*>& renderers);
};

}  // namespace creative
}  // namespace game
