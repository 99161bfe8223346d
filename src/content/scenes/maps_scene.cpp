/*
 * Builds the screen where the player manages creative maps: four panels stacked at one place, one
 * shown at a time, for own, imported, downloadable and uploaded maps. The builders lay out the
 * controls and hand them, with callbacks that make list rows, to a Projetos and a DownloadSite
 * component on the same object. A tab's click shows its panel, calls the matching Projetos method
 * where there is one, and then marks the tab. The dialogs have canvases of their own, and all four
 * canvases are translated at the end, once their labels exist.
 */
#include <array>

#include "content/creative/catalogue.h"
#include "content/lang/texts.h"
#include "content/scenes/creative_scene.h"
#include "content/scenes/seafront.h"
#include "content/screens/kit.h"
#include "content/screens/loading_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/paths.h"
#include "engine/ui/layout.h"
#include "game/creative/projetos.h"
#include "game/shell/carregar.h"

namespace content {

namespace {

namespace ui = engine::ui;
namespace gc = game::creative;
using screens::Kit;
using screens::Panel;
using screens::rect_of;

/// The maps shipped with the game, with their authors and the three objects that their previews show.
struct Shipped {
  const char* file;
  const char* author;
  // Object names as the catalogue spells them, accents included; picture_of() compares them
  // exactly.
  std::array<const char*, 3> previews;
};
constexpr Shipped kShipped[] = {
    {"ImportMapZKR_Pista de Saltos.txt", "Equipe Orla", {"Rampa Gigante", "Rua Longa", "Rampa Longa"}},
    {"ImportMapZKR_Vila na Praia.txt", "Equipe Orla", {"Casa Pintada", "Coqueiro", "Quiosque"}},
    {"ImportMapZKR_Circuito da Orla.txt", "Equipe Orla", {"Avenida", "Torre", "Semáforo"}},
};

/// A catalogue object's picture by its name.
ui::Sprite picture_of(const std::string& name) {
  // The first entry with the name wins. An unknown name gives an empty sprite, not an error.
  for (const auto& folder : creative::catalogue())
    for (const auto& entry : folder.objetos)
      if (entry.objeto == name) return entry.icone;
  return {};
}

void camera() {
  engine::Object& cam = engine::world().create("Main Camera");
  cam.set_tag("MainCamera");
  auto& c = cam.add<engine::Camera>();
  // Further along the promenade than the main menu's view, towards the sea.
  c.field_of_view = 52;
  c.far_clip = 600;
  cam.set_position({-4, 2.4f, -24});
  cam.look_at({10, 3, 8});
}

void size_of(engine::Object& o, float h) {
  // Reuses a layout element that the control already has and adds one only when there is none.
  // With the minimum equal to the preferred height, the layout has no reason to squeeze the
  // control below h.
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  e.preferred_height = e.min_height = h;
}

/// A map's row: its name opens it, the bin beside asks to delete it.
gc::Projetos::ListMaker list_row() {
  // Returns a maker, not a row, since the maps are not known while the screen is being built.
  // Whoever calls it supplies the list, the label and the two actions.
  return [](engine::Object& list, const std::string& label, std::function<void()> open,
            std::function<void()> remove) -> ui::Button& {
    ui::Button& b = ui::make_button(list, screens::theme(), label, "map");
    size_of(b.object(), 84);
    b.on_click.add(std::move(open));
    ui::Button& bin = ui::make_button(b.object(), screens::theme(), "", "delete");
    // The bins have no caption, so the object's name tells them apart: the row "Praia" gets
    // "Excluir Praia".
    bin.object().name = "Excluir " + label;
    screens::pin(bin.object(), {1, 0.5f}, {90, 70}, {-8, 0});
    bin.on_click.add(std::move(remove));
    return b;
  };
}

ui::ScrollRect& list_in(Panel& panel, float height) {
  ui::ScrollRect& list = ui::make_scroll_list(panel.object(), screens::theme(), {700, height});
  // The height is given twice: once to the list itself and once to its layout element, so that the
  // panel's column reserves the same room.
  size_of(list.object(), height);
  return list;
}

void own_maps(Panel& tab, gc::Projetos& p) {
  tab.title("Meus mapas");
  Panel row = tab.row(90);
  ui::InputField& name = ui::make_input_field(row.object(), screens::theme(), "Nome do novo mapa");
  name.object().name = "NomeMapa";
  p.nameproject = &name;
  row.button("Criar", p, &gc::Projetos::CriarNOvoProjeto, "add", true);
  // The list's content is handed over, not the scroll rect, so that rows added under it scroll.
  p.MeusMapas = &list_in(tab, 430).content->object();
  p.ButtonProject = list_row();
}

void imported_maps(Panel& tab, gc::Projetos& p) {
  tab.title("Mapas importados");
  p.PaiImportados = &list_in(tab, 520).content->object();
  p.buttonImport = list_row();
}

void shipped_maps(Panel& tab, gc::DownloadSite& site, gc::Projetos& p) {
  tab.title("Mapas para baixar");
  Panel row = tab.row(300);
  ui::ScrollRect& list = ui::make_scroll_list(row.object(), screens::theme(), {340, 300});
  site.PaiMapasBaixar = &list.content->object();
  // Unlike list_row(), this maker binds no click and adds no bin; it returns the bare button, and
  // the click is left to its caller.
  site.MapasBaixar = [](engine::Object& parent, const std::string& label) -> ui::Button& {
    ui::Button& b = ui::make_button(parent, screens::theme(), label);
    size_of(b.object(), 84);
    return b;
  };
  Panel previews = row.row(220);
  // The addresses of the three fields, so that one loop fills them from left to right. The images
  // start fully transparent, which keeps empty previews from showing as white boxes.
  engine::Ref<ui::Image>* slots[3] = {&site.Imagem_1, &site.Imagem_2, &site.Imagem_3};
  for (auto* slot : slots) {
    ui::Image& img = ui::make_image(previews.object(), {1, 1, 1, 0}, "Previa");
    img.preserve_aspect = true;
    *slot = &img;
  }
  site.Espec = &tab.text("Escolha um mapa.", screens::theme().small_size, 3);
  ui::Button& action = tab.button("DOWNLOAD", site, &gc::DownloadSite::Download, "download", true);
  action.object().name = "AcaoMapa";
  site.DownloadButton = &action;
  // The label is kept apart from the button so that the caption can change later; the object is
  // named "AcaoMapa" so that its name does not depend on the caption.
  site.Rotulo = gc::label_of(action.object());
  action.object().set_active(false);
  // The two components refer to each other, so both links are set here, where both are at hand.
  site.projetos = &p;
  p.downloadSite = &site;
  site.pasta = engine::assets_path() + "/maps";
  // Names and authors hold one item per map, while pictures form one flat list of three per map:
  // map i owns 3i to 3i + 2, so the second map (i = 1) owns 3, 4 and 5. A missing picture still
  // adds an empty sprite, which keeps later maps in step. A new map must therefore fill all three
  // lists.
  for (const Shipped& s : kShipped) {
    site.names.push_back(s.file);
    site.Autor.push_back(s.author);
    for (const char* preview : s.previews) site.imagens.push_back(picture_of(preview));
  }
}

void upload(Panel& tab, gc::Projetos& p) {
  tab.title("Enviar um mapa");
  p.PaiUpload = &list_in(tab, 300).content->object();
  p.buttonUpload = [](engine::Object& list, const std::string& label) -> ui::Button& {
    ui::Button& b = ui::make_button(list, screens::theme(), label, "upload_file");
    size_of(b.object(), 84);
    return b;
  };
  Panel row = tab.row(90);
  ui::InputField& author = ui::make_input_field(row.object(), screens::theme(), "Seu nome (autor)");
  author.object().name = "Autor";
  author.character_limit = 40;
  p.inputAutor = &author;
  ui::Button& send = row.button("ENVIAR", p, &gc::Projetos::OK, "send", true);
  send.object().name = "EnviarMapa";
  p.enviar = &send;
  // The author field and the send button start hidden, so the tab opens with only the list to act
  // on.
  author.object().set_active(false);
  send.object().set_active(false);
  ui::Image& banner = ui::make_image(tab.object(), {1, 1, 1, 0.15f}, "Resultado");
  size_of(banner.object(), 70);
  ui::make_text(banner.object(), screens::theme(), "", screens::theme().body_size, ui::TextAnchor::MiddleCenter);
  p.confirmarNome = &banner.object();
  ui::Text& review = tab.text("Seu mapa está em análise. Obrigado!", screens::theme().small_size, 1);
  review.object().set_active(false);
  p.mapa_em_analise = &review.object();
  Kit kit("Aviso Envio", 22);
  Panel d = kit.dialog("Envio do mapa", {1000, 420});
  p.textoAvisoMapa = &d.text("", screens::theme().body_size, 2);
  // The kit is local to this function, so the handler and the field refer to the canvas object
  // instead.
  engine::Object* c = &kit.canvas();
  d.button(
      "OK", [ref = engine::Ref<engine::Object>(c)] { ref->set_active(false); }, "check", true);
  // Built hidden. Its OK button only deactivates it, so the same dialog can be shown again.
  c->set_active(false);
  p.avisoMapa = c;
}

void confirm_and_notice(gc::Projetos& p) {
  {
    // The inner block lets the second dialog reuse the names kit, d and c.
    Kit kit("Confirmar", 20);
    Panel d = kit.dialog("Excluir mapa?", {1000, 420});
    d.text("O mapa será apagado para sempre.", screens::theme().body_size, 1);
    d.button("Excluir", p, &gc::Projetos::Excluir, "delete", true);
    engine::Object* c = &kit.canvas();
    // Cancelling only hides the dialog; the deletion itself is bound to the other button.
    d.button(
        "Cancelar", [ref = engine::Ref<engine::Object>(c)] { ref->set_active(false); }, "close");
    p.confirmacao = c;
  }
  Kit kit("Aviso Mapa", 21);
  Panel d = kit.dialog("Aviso", {1000, 420});
  p.textoAviso = &d.text("", screens::theme().body_size, 2);
  engine::Object* c = &kit.canvas();
  d.button(
      "OK", [ref = engine::Ref<engine::Object>(c)] { ref->set_active(false); }, "check", true);
  p.aviso = c;
}

}  // namespace

void build_maps_menu() {
  build_seafront();
  camera();
  engine::Object& root = engine::world().create("Projetos");
  auto& projetos = root.add<gc::Projetos>();
  auto& site = root.add<gc::DownloadSite>();
  Kit kit("Mapas");
  Panel tabs = kit.column({0.03f, 0.5f}, {360, 560}, "Abas");
  Panel own = kit.panel({0.97f, 0.5f}, {1100, 800}, "Meus");
  Panel imported = kit.panel({0.97f, 0.5f}, {1100, 800}, "Importados");
  Panel shipped = kit.panel({0.97f, 0.5f}, {1100, 800}, "Baixar");
  Panel send = kit.panel({0.97f, 0.5f}, {1100, 800}, "Enviar");
  upload(send, projetos);
  own_maps(own, projetos);
  imported_maps(imported, projetos);
  shipped_maps(shipped, site, projetos);
  // The order here gives the indices that the tabs pass to show(): 0 own, 1 imported, 2 to
  // download, 3 to send. Reordering one side means reordering the other.
  std::array<engine::Object*, 4> panels = {&own.object(), &imported.object(), &shipped.object(), &send.object()};
  // Copies the array of pointers, because the tab handlers keep this function object after
  // build_maps_menu() returns.
  auto show = [panels](int i) {
    for (int k = 0; k < 4; ++k) panels[k]->set_active(k == i);
  };
  auto pr = engine::Ref<gc::Projetos>(&projetos);
  // `tabs` is captured by reference, which holds because this helper runs only while the function
  // does; what the click handlers keep is copied.
  auto tab = [&tabs, pr](const char* label, const char* icon, std::function<void()> act) {
    ui::Button& b = tabs.button(label, std::move(act), icon);
    b.object().set_tag("BotoesMenu");
    // The tab's mark: an underline, lighter on the tab whose list is open.
    ui::Image& mark = ui::make_image(b.object(), {0, 0, 0, 1}, "Marca");
    mark.raycast_target = false;
    // Left out of the button's layout so that it can be pinned to the bottom edge by hand.
    mark.object().add<ui::LayoutElement>().ignore_layout = true;
    // Makes the mark the button's first child, ahead of its icon and caption.
    mark.object().set_sibling_index(0);
    screens::pin(mark.object(), {0.5f, 0}, {300, 8}, {0, 6});
    // A second handler on the same button, besides the action given when it was made, so each
    // action need not mark its own tab.
    b.on_click.add([pr, ref = engine::Ref<engine::Object>(&b.object())] {
      if (pr && ref) pr->BotoesMenuDinamica(*ref);
    });
    return &b.object();
  };
  engine::Object* first = tab("Meus mapas", "map", [show] { show(0); });
  tab("Importados", "folder", [show, pr] {
    show(1);
    if (pr) pr->MapasImportados();
  });
  tab("Baixar", "download", [show, pr] {
    show(2);
    if (pr) pr->BaixarMapas();
  });
  tab("Enviar", "cloud_upload", [show, pr] {
    show(3);
    if (pr) pr->UploadMapa();
  });
  tabs.button(
      "Voltar",
      [] {
        if (auto* loader = engine::world().find_first<game::Carregar>()) loader->Cena("Menu");
      },
      "arrow_back");
  // No click happens at the start, so the first tab is marked and its panel shown by hand, as a
  // click on it would do.
  projetos.BotoesMenuDinamica(*first);
  show(0);
  confirm_and_notice(projetos);
  // The loader is looked up when the event fires, not now, so it need not exist yet; if none is
  // found, nothing happens.
  projetos.LoadCriativo.add([] {
    if (auto* loader = engine::world().find_first<game::Carregar>()) loader->Cena("MODO CRIATIVO");
  });
  screens::build_loading_screen();
  // The pass below translates the labels present now; this gives the component a way to translate
  // texts it sets later.
  projetos.traduzir = [](const std::string& text) { return lang::tr(text); };
  for (engine::Object* canvas :
       {&kit.canvas(), projetos.confirmacao.get(), projetos.aviso.get(), projetos.avisoMapa.get()})
    if (canvas) lang::translate_all(*canvas);
}

}  // namespace content
