#pragma once
// The creative maps menu: the player's own maps (create, open, delete), the imported ones (open, delete) and the
// maps shipped with the game, copied into the data folder and then opened.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace game::creative {

class DownloadSite;

/// The own and imported map lists, and the way into the editor.
class Projetos final : public engine::Component {
 public:
  /// Makes a list button under a list: its label, its open action and its delete action.
  using ListMaker = std::function<engine::ui::Button&(engine::Object& list, const std::string& label,
                                                      std::function<void()> open, std::function<void()> remove)>;

  std::string Designacao = "MapZKR_";
  ListMaker ButtonProject, buttonImport;
  engine::Ref<engine::Object> MeusMapas, PaiImportados;
  int buttonsNum = 0, buttonsImportNum = 0;
  float alturaBotao = 96;  ///< Canvas units: one list button's height.
  engine::Ref<engine::ui::InputField> nameproject;
  engine::Ref<engine::Object> aviso;
  engine::Ref<engine::ui::Text> textoAviso;
  engine::Ref<engine::Object> confirmacao;
  std::string paths;
  engine::Ref<engine::Object> btnAtual;
  engine::Ref<DownloadSite> downloadSite;
  /// Fired after "File" is set; its target loads the creative scene.
  engine::Event<> LoadCriativo;
  /// Puts a message of the menu in the player's language.
  std::function<std::string(const std::string&)> traduzir;

  // The upload tab: the own maps, the author's name and the send button with its result.
  std::function<engine::ui::Button&(engine::Object& list, const std::string& label)> buttonUpload;
  engine::Ref<engine::Object> PaiUpload;
  int buttonsUploadNum = 0;
  engine::Ref<engine::ui::InputField> inputAutor;
  engine::Ref<engine::ui::Button> enviar;
  engine::Ref<engine::Object> confirmarNome, mapa_em_analise, avisoMapa;
  engine::Ref<engine::ui::Text> textoAvisoMapa;  ///< The message of `avisoMapa`.
  std::string f;                                 ///< The chosen map file's path.
  bool uploading = false;

  void ButtoProject(const std::string& fileName);
  void CriarNOvoProjeto();
  void ChamarExcluir(const std::string& path, engine::Object& button);
  void Excluir();
  void AtualizarContent();
  void MapasImportados();
  void BotoesMenuDinamica(engine::Object& button);
  void Cena(const std::string& name, const std::string& tipo);
  /// Offers "DOWNLOAD" again for the chosen shipped map once its copy is gone.
  void BaixarMapas();
  void UploadMapa();
  void UploadButton(const std::string& file);
  void OK();
  /// Posts the chosen map with the author's name to the upload server.
  void UploadLevel(const std::string& file);

 private:
  void on_start() override;
  void warn(const std::string& message);
  void upload_result(bool sent, const std::string& message);
};

/// The saved setting naming the upload server's host (and port); empty: no server is set.
inline constexpr const char* kUploadHostKey = "ServidorMapas";
/// The largest map that is sent, bytes.
inline constexpr uintmax_t kMaxUploadBytes = 5u * 1024 * 1024;

/// The form's "name" field for a map file: the file name with the device's identifier before its extension, under
/// the folder that the server reviews.
std::string upload_name(const std::string& file_name, const std::string& device_id);
/// The form's "data" field: the author's name on one line, then the map's lines.
std::string upload_body(std::string author, const std::string& map_text);

/// The maps shipped with the game: a list, three previews and an author each, copied into the data folder.
class DownloadSite final : public engine::Component {
 public:
  using ListMaker = std::function<engine::ui::Button&(engine::Object& list, const std::string& label)>;

  std::vector<std::string> names;  ///< "ImportMapZKR_" + map name + ".txt".
  std::vector<std::string> Autor;
  std::vector<engine::ui::Sprite> imagens;  ///< Three per map: map k at 3k, 3k+1, 3k+2.
  ListMaker MapasBaixar;
  engine::Ref<engine::Object> PaiMapasBaixar;
  int buttons = 0;
  float alturaBotao = 96;  ///< Canvas units.
  engine::Ref<engine::ui::Image> Imagem_1, Imagem_2, Imagem_3;
  engine::Ref<engine::ui::Text> Espec;
  engine::Ref<engine::ui::Button> DownloadButton;
  engine::Ref<engine::Object> Indicador;
  engine::Ref<engine::ui::Text> Rotulo;
  std::string nameDownload;
  engine::Ref<engine::Object> botaoselecionado;
  bool downloading = false;
  float time = 0;
  engine::Ref<Projetos> projetos;
  /// Where the shipped maps lie.
  std::string pasta;

  void listjson();
  void jsonData(const std::string& name, engine::Object& button);
  void Download();
  void GetRequest(const std::string& fileName);

 private:
  void on_start() override { listjson(); }
  void set_label(const std::string& label);
};

/// A button's caption: its first text that is not an icon.
engine::ui::Text* label_of(engine::Object& button);

/// Every file of the data folder whose name holds ".txt", sorted.
std::vector<std::string> map_files();

}  // namespace game::creative
