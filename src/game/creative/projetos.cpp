/*
 * Runs the creative maps menu: it lists the map files of the data folder as buttons and creates,
 * deletes, opens, copies and uploads them. A file's name prefix sorts it into the own or the
 * imported list. Opening goes through Projetos::Cena, which stores the chosen map in the settings
 * and then fires LoadCriativo; DownloadSite copies a shipped map into the data folder and opens it
 * the same way. Deleting and uploading take two steps: one call remembers the chosen file and a
 * later one acts on it.
 */
#include "game/creative/projetos.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"
#include "engine/ui/rect.h"
#include "engine/web/http.h"
#include "game/creative/map_file.h"

namespace game::creative {

namespace fs = std::filesystem;

namespace {

// Must equal kImportKind followed by kOwnPrefix, because Cena builds the name to open from those
// two.
constexpr std::string_view kImportPrefix = "ImportMapZKR_";

// Removes each occurrence, wherever it stands, and searches again until none is left. `part` must
// not be empty, or the search would succeed forever.
std::string without(std::string s, std::string_view part) {
  for (size_t at; (at = s.find(part)) != std::string::npos;) s.erase(at, part.size());
  return s;
}

void set_height(engine::Object* list, float height) {
  if (!list) return;
  if (auto* r = list->get<engine::ui::Rect>()) r->size_delta = {0, height};
}

std::string in_data(std::string_view file) { return engine::data_path() + "/" + std::string(file); }

}  // namespace

// An Icon is itself a Text, so it has to be told apart by its type. The result is null when there
// is no caption, and callers test for that.
engine::ui::Text* label_of(engine::Object& o) {
  for (engine::ui::Text* t : o.get_all_in_children<engine::ui::Text>(true))
    if (!dynamic_cast<engine::ui::Icon*>(t)) return t;
  return nullptr;
}

std::vector<std::string> map_files() {
  std::vector<std::string> out;
  // With an error code, a data folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(engine::data_path(), ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(ec) && name.find(kExtension) != std::string::npos) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Projetos::on_start() {
  engine::log_info("{}", engine::data_path());
  for (const std::string& name : map_files()) {
    engine::log_info("{}", name);
    ButtoProject(name);
  }
  if (aviso) aviso->set_active(false);
  if (confirmacao) confirmacao->set_active(false);
}

// Takes the name with or without ".txt", since on_start passes a file name and CriarNOvoProjeto a
// bare one: "MapZKR_Vila.txt" and "MapZKR_Vila" both give the label "Vila". A name that does not
// start with Designacao, such as an imported map's, adds no button.
void Projetos::ButtoProject(const std::string& fileName) {
  if (fileName.rfind(Designacao, 0) != 0 || !MeusMapas || !ButtonProject) return;
  const std::string label = without(fileName, kExtension).substr(Designacao.size());
  ++buttonsNum;
  auto self = engine::Ref<Projetos>(this);
  // The delete action needs the button's object, which is known only once ButtonProject returns.
  // The action shares this slot, which is filled right after the call.
  auto holder = std::make_shared<engine::Ref<engine::Object>>();
  engine::ui::Button& b = ButtonProject(
      *MeusMapas, label,
      [self, label] {
        if (self) self->Cena(label, "");
      },
      [self, label, holder] {
        if (self && *holder) self->ChamarExcluir(in_data(std::string(kOwnPrefix) + label + ".txt"), **holder);
      });
  *holder = &b.object();
  // Excluir lowers buttonsNum only for a button with this tag, so deleting an imported map leaves
  // the own maps' count alone.
  b.object().set_tag("FixedButton");
  AtualizarContent();
}

void Projetos::warn(const std::string& message) {
  if (textoAviso) textoAviso->text = traduzir ? traduzir(message) : message;
  if (aviso) aviso->set_active(true);
}

void Projetos::CriarNOvoProjeto() {
  const std::string name = nameproject ? nameproject->text() : std::string();
  if (nameproject) nameproject->set_text("");
  if (std::string why = check_map_name(name); !why.empty()) {
    warn(why);
    return;
  }
  const std::string path = in_data(std::string(kOwnPrefix) + name + ".txt");
  std::error_code ec;
  if (fs::exists(path, ec)) {
    engine::log_info("Ja existe");
    warn("Já existe um mapa com esse nome.");
    return;
  }
  std::string error;
  // An empty file is a valid new map: read_map returns no records and no problems for it.
  if (!engine::AtomicFile::create(path, "", &error)) {
    engine::log_error("The map could not be created: {}", error);
    warn("Não foi possível criar o mapa.");
    return;
  }
  ButtoProject(std::string(kOwnPrefix) + name);
}

// Only remembers the file and its button and shows the question; Excluir takes no arguments and
// works from these two fields.
void Projetos::ChamarExcluir(const std::string& path, engine::Object& button) {
  paths = path;
  btnAtual = &button;
  if (confirmacao) confirmacao->set_active(true);
}

void Projetos::Excluir() {
  std::error_code ec;
  if (fs::remove(paths, ec)) engine::log_info("Excluiu");
  // The tag has to be read before the button is destroyed below.
  if (btnAtual && btnAtual->compare_tag("FixedButton")) --buttonsNum;
  AtualizarContent();
  if (btnAtual) engine::world().destroy(*btnAtual);
  btnAtual = nullptr;
  if (confirmacao) confirmacao->set_active(false);
}

void Projetos::AtualizarContent() {
  set_height(MeusMapas.get(), alturaBotao * static_cast<float>(buttonsNum));
  set_height(PaiImportados.get(), alturaBotao * static_cast<float>(buttonsImportNum));
}

void Projetos::MapasImportados() {
  if (!PaiImportados || !buttonImport) return;
  // Starts from an empty list and a zero count, so that a repeated call does not show a map twice.
  for (engine::Object* c : PaiImportados->children()) engine::world().destroy(*c);
  buttonsImportNum = 0;
  std::error_code ec;
  for (const std::string& file : map_files()) {
    engine::log_info("{}", file);
    if (file.rfind(kImportPrefix, 0) != 0) continue;
    const std::string rest = file.substr(kImportPrefix.size());
    if (!fs::exists(in_data(file), ec)) continue;
    const std::string label = without(rest, kExtension);
    auto self = engine::Ref<Projetos>(this);
    auto holder = std::make_shared<engine::Ref<engine::Object>>();
    engine::ui::Button& b = buttonImport(
        *PaiImportados, label,
        [self, label] {
          if (self) self->Cena(label, std::string(kImportKind));
        },
        [self, path = in_data(file), holder] {
          if (self && *holder) self->ChamarExcluir(path, **holder);
        });
    *holder = &b.object();
    ++buttonsImportNum;
  }
  AtualizarContent();
}

void Projetos::BotoesMenuDinamica(engine::Object& button) {
  // Resets the tabs before marking the pressed one; in the other order a pressed tab with this tag
  // would lose its mark.
  for (engine::Object* tab : engine::world().find_all_with_tag("BotoesMenu"))
    if (engine::Object* first = tab->child(0))
      if (auto* image = first->get<engine::ui::Image>()) image->color = {0, 0, 0, 1};
  if (engine::Object* first = button.child(0))
    if (auto* image = first->get<engine::ui::Image>()) image->color = {0, 0, 0, 0.5f};
}

void Projetos::BaixarMapas() {
  if (!downloadSite || downloadSite->nameDownload.empty() || !downloadSite->Rotulo) return;
  std::error_code ec;
  if (!fs::exists(in_data(downloadSite->nameDownload), ec)) downloadSite->Rotulo->text = "DOWNLOAD";
}

void Projetos::Cena(const std::string& name, const std::string& tipo) {
  // A name that could reach outside the data folder never becomes the map to edit.
  if (!check_map_name(name).empty()) {
    warn(check_map_name(name));
    return;
  }
  // Must be stored before the event fires. "Vila" with the kind "Import" gives
  // "/ImportMapZKR_Vila"; own maps pass an empty kind and get "/MapZKR_Vila".
  engine::settings().set_string(kFileKey, file_setting(name, tipo));
  engine::log_info("{}", engine::settings().get_string(kFileKey));
  LoadCriativo();
}

void DownloadSite::listjson() {
  if (!PaiMapasBaixar || !MapasBaixar) return;
  for (size_t i = 0; i < names.size(); ++i) {
    // The label keeps its extension: "ImportMapZKR_Vila.txt" becomes "Vila.txt" for jsonData,
    // which puts the prefix back, while the button shows "Vila".
    const std::string label = without(names[i], kImportPrefix);
    engine::ui::Button& b = MapasBaixar(*PaiMapasBaixar, without(label, kExtension));
    // The object's name carries the index into `names`, which jsonData reads back to find the
    // author and the previews; renaming the button would break that link.
    b.object().name = std::to_string(i);
    b.on_click.add([self = engine::Ref<DownloadSite>(this), label, o = engine::Ref<engine::Object>(&b.object())] {
      if (self && o) self->jsonData(label, *o);
    });
    engine::log_info("{}", names[i]);
    ++buttons;
  }
  set_height(PaiMapasBaixar.get(), alturaBotao * static_cast<float>(buttons));
}

void DownloadSite::set_label(const std::string& label) {
  if (Rotulo) Rotulo->text = label;
}

void DownloadSite::jsonData(const std::string& name, engine::Object& button) {
  // The earlier choice turns white first, so pressing the same button twice still leaves it green.
  if (botaoselecionado)
    if (auto* image = botaoselecionado->get<engine::ui::Image>()) image->color = {1, 1, 1, 1};
  if (auto* image = button.get<engine::ui::Image>()) image->color = {0, 1, 0, 1};
  botaoselecionado = &button;
  // atoi gives 0 for a name that is no number, and max keeps a negative one from becoming a huge
  // index.
  const size_t k = static_cast<size_t>(std::max(0, std::atoi(button.name.c_str())));
  engine::ui::Image* previews[] = {Imagem_1.get(), Imagem_2.get(), Imagem_3.get()};
  for (size_t i = 0; i < 3; ++i)
    if (previews[i] && 3 * k + i < imagens.size()) {
      previews[i]->sprite = imagens[3 * k + i];
      previews[i]->color = {1, 1, 1, 1};
    }
  if (Espec) Espec->text = "NOME: " + without(name, kExtension) + "\n\nAutor: " + (k < Autor.size() ? Autor[k] : "");
  nameDownload = std::string(kImportPrefix) + name;
  std::error_code ec;
  set_label(fs::exists(in_data(nameDownload), ec) ? "ABRIR" : "DOWNLOAD");
  if (DownloadButton) DownloadButton->object().set_active(true);
  engine::log_info("{}", name);
}

void DownloadSite::Download() {
  if (nameDownload.empty() || !Rotulo) return;
  // The caption doubles as the state: "DOWNLOAD" copies and "ABRIR" opens. Both words must stay
  // exactly as jsonData, BaixarMapas and GetRequest write them, so a translated caption would
  // leave the button without effect.
  if (Rotulo->text == "DOWNLOAD") {
    GetRequest(nameDownload);
  } else if (Rotulo->text == "ABRIR" && projetos) {
    projetos->Cena(without(without(nameDownload, kImportPrefix), kExtension), std::string(kImportKind));
  }
}

void DownloadSite::GetRequest(const std::string& fileName) {
  if (Indicador) Indicador->set_active(true);
  downloading = true;
  // The shipped maps lie beside the game; a copy reads a small local file.
  const auto bytes = engine::read_file(pasta + "/" + fileName);
  std::string error;
  // When the read fails, no write is tried and `error` stays empty, which is why the log message
  // below can leave out its colon.
  const bool copied = bytes && engine::AtomicFile::write(in_data(fileName), *bytes, &error);
  downloading = false;
  if (Indicador) Indicador->set_active(false);
  time = 0;
  if (!copied) {
    engine::log_error("The shipped map {} could not be copied{}{}", fileName, error.empty() ? "" : ": ", error);
    set_label("DOWNLOAD");
    if (Espec) {
      const std::string failed = "Não foi possível copiar o mapa.";
      Espec->text += "\n\n" + (projetos && projetos->traduzir ? projetos->traduzir(failed) : failed);
    }
    return;
  }
  engine::log_info("Sucesso!");
  set_label("ABRIR");
}

}  // namespace game::creative

namespace game::creative {

// With the device identifier "abc", "MapZKR_Vila.txt" becomes
// "MapasAnalises/ImportMapZKR_Vila----------abc.txt"; a name without ".txt" is kept whole.
std::string upload_name(const std::string& file_name, const std::string& device_id) {
  std::string name = file_name;
  if (size_t at = name.rfind(kExtension); at != std::string::npos) name.erase(at);
  return "MapasAnalises/Import" + name + "----------" + device_id + std::string(kExtension);
}

std::string upload_body(std::string author, const std::string& map_text) {
  // The author's name is one line of the body: a line break in it would shift every line of the map.
  std::erase_if(author, [](char c) { return c == '\n' || c == '\r'; });
  std::string body = author + "\n";
  size_t start = 0;
  // Writes each line again with a plain line feed, so "a\r\nb" becomes "a\nb\n"; an empty map
  // leaves just the author's line.
  while (start < map_text.size()) {
    size_t end = map_text.find('\n', start);
    if (end == std::string::npos) end = map_text.size();
    std::string line = map_text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    body += line + "\n";
    start = end + 1;
  }
  return body;
}

void Projetos::UploadMapa() {
  engine::log_info("{}", engine::data_path());
  if (!PaiUpload || !buttonUpload) return;
  for (engine::Object* c : PaiUpload->children()) engine::world().destroy(*c);
  buttonsUploadNum = 0;
  for (const std::string& file : map_files()) {
    if (file.rfind(kOwnPrefix, 0) != 0) continue;
    engine::ui::Button& b = buttonUpload(*PaiUpload, without(without(file, kOwnPrefix), kExtension));
    b.on_click.add([self = engine::Ref<Projetos>(this), path = in_data(file)] {
      if (self) self->UploadButton(path);
    });
    ++buttonsUploadNum;
  }
  set_height(PaiUpload.get(), alturaBotao * static_cast<float>(buttonsUploadNum));
}

// Chooses the file that OK will send and makes the send button ready again after an earlier
// attempt; nothing is sent yet.
void Projetos::UploadButton(const std::string& file) {
  f = file;
  if (mapa_em_analise) mapa_em_analise->set_active(false);
  if (inputAutor) inputAutor->object().set_active(true);
  if (enviar) {
    enviar->object().set_active(true);
    enviar->interactable = true;
    if (auto* t = label_of(enviar->object())) t->text = "ENVIAR";
    if (auto* image = enviar->object().get<engine::ui::Image>()) image->color = {1, 1, 1, 1};
  }
}

void Projetos::OK() {
  std::error_code ec;
  const uintmax_t size = fs::file_size(f, ec);
  if (ec) {
    upload_result(false, "Não foi possível ler o mapa.");
    return;
  }
  // The size is checked before the file is read into memory. A file of exactly 5,242,880 bytes
  // still passes.
  if (size > kMaxUploadBytes) {
    engine::log_info("Arquivo muito grande");
    upload_result(false, "SEU MAPA ESTÁ MUITO PESADO!");
    return;
  }
  uploading = true;
  // Has to come before UploadLevel: that call can fail at once, and upload_result then enables the
  // button again.
  if (enviar) enviar->interactable = false;
  UploadLevel(f);
}

// Ends an attempt, whatever its outcome, by clearing `uploading`. Only a failure enables `enviar`
// here; after a success it stays disabled until UploadButton chooses a map, so a second press does
// not send the same map again.
void Projetos::upload_result(bool sent, const std::string& message) {
  uploading = false;
  if (sent) {
    engine::log_info("Uploaded");
    if (confirmarNome) {
      if (auto* t = label_of(*confirmarNome)) t->text = "ENVIADO!!!";
      if (auto* image = confirmarNome->get<engine::ui::Image>()) image->color = {0, 1, 0, 1};
    }
    if (mapa_em_analise) mapa_em_analise->set_active(true);
    return;
  }
  if (textoAvisoMapa) textoAvisoMapa->text = traduzir ? traduzir(message) : message;
  if (avisoMapa) avisoMapa->set_active(true);
  // After a failure the player may try again.
  if (enviar) enviar->interactable = true;
}

void Projetos::UploadLevel(const std::string& file) {
  const std::string host = engine::settings().get_string(kUploadHostKey);
  if (host.empty()) {
    engine::log_warning("No map server is set");
    upload_result(false, "Nenhum servidor de mapas está configurado.");
    return;
  }
  const auto text = engine::read_file(file);
  if (!text) {
    upload_result(false, "Não foi possível ler o mapa.");
    return;
  }
  const std::string author = inputAutor ? inputAutor->text() : std::string();
  engine::web::HttpRequest request;
  request.method = "POST";
  request.url = "https://" + host + "/CriativoMaps/Upload.php";
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = engine::web::form_encode(
      {{"name", upload_name(fs::path(file).filename().string(), engine::device_unique_identifier())},
       {"data", upload_body(author, *text)}});
  engine::web::send(std::move(request), [self = engine::Ref<Projetos>(this)](const engine::web::HttpResponse& r) {
    // The answer can arrive after the menu is gone, so the component is tested before anything
    // else. An error text is then reported as a lost connection, and an answer without success as
    // a refusal by the server.
    if (!self) return;
    if (!r.error.empty()) {
      engine::log_warning("{}", r.error);
      self->upload_result(false, "Não foi possível enviar: sem conexão com o servidor.");
    } else if (!r.succeeded()) {
      engine::log_warning("The map server answered {}", r.status);
      self->upload_result(false, "O servidor recusou o mapa.");
    } else {
      self->upload_result(true, "");
    }
  });
}

}  // namespace game::creative
