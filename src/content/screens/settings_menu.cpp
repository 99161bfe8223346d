#include "content/screens/settings_menu.h"

#include <functional>
#include <string>
#include <vector>

#include "content/lang/texts.h"
#include "content/screens/kit.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "game/shell/idioma_global.h"
#include "game/shell/menu_config.h"
#include "game/shell/numero_entrados.h"

namespace content::screens {

namespace {

using Buttons = std::vector<engine::Ref<ui::Image>>;

constexpr float kRowHeight = 88;
constexpr float kLabelWidth = 400;
constexpr float kStepWidth = 96;    ///< The minus and plus buttons of a slider.
constexpr float kValueWidth = 110;  ///< The number after a slider.

void fixed_width(engine::Object& o, float width) {
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  e.preferred_width = width;
  e.min_width = width;
  e.flexible_width = 0;
}

void shared_width(engine::Object& o) {
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  e.preferred_width = 0;
  e.min_width = 0;
  e.flexible_width = 1;
}

/// A row that starts with the setting's name.
Panel labelled_row(Panel& panel, const char* label) {
  Panel row = panel.row(kRowHeight);
  ui::Text& name = row.text(label, theme().body_size);
  name.style.alignment = ui::TextAnchor::MiddleLeft;
  fixed_width(name.object(), kLabelWidth);
  return row;
}

/// One button per option, sharing the row's room, in value order; a press calls `choose` with the option's index.
Buttons option_buttons(Panel& row, const std::vector<const char*>& options, const std::function<void(int)>& choose) {
  Buttons buttons;
  for (size_t i = 0; i < options.size(); ++i) {
    ui::Button& b = row.button(options[i], [choose, i] { choose(static_cast<int>(i)); });
    shared_width(b.object());
    buttons.push_back(b.object().get<ui::Image>());
  }
  return buttons;
}

/// A named row with one button per option, in value order; a press calls `choose` with the option's index.
Buttons choice_row(Panel& panel, const char* label, std::vector<const char*> options, std::function<void(int)> choose) {
  Panel row = labelled_row(panel, label);
  return option_buttons(row, options, choose);
}

/// The setting's name on a line of its own, then one button per option across the whole width: for settings with
/// many options, whose names would not fit beside the label.
Buttons wide_choice_row(Panel& panel, const char* label, std::vector<const char*> options,
                        std::function<void(int)> choose) {
  panel.text(label, theme().body_size, 1);
  Panel row = panel.row(kRowHeight);
  return option_buttons(row, options, choose);
}

/// A named row with minus, a slider, plus and the value; returns the slider and sets `value` to the number's text.
ui::Slider& slider_row(Panel& panel, const char* label, float min, float max, float step,
                       std::function<void(float)> nudge, ui::Text*& value) {
  Panel row = labelled_row(panel, label);
  ui::Button& minus = row.button(
      "", [nudge, step] { nudge(-step); }, "remove");
  minus.object().name = std::string(label) + " -";
  fixed_width(minus.object(), kStepWidth);
  ui::Slider& slider = ui::make_slider(row.object(), theme(), min, max, min);
  slider.object().name = label;
  shared_width(slider.object());
  ui::Button& plus = row.button(
      "", [nudge, step] { nudge(step); }, "add");
  plus.object().name = std::string(label) + " +";
  fixed_width(plus.object(), kStepWidth);
  value = &row.text("", theme().body_size);
  value->style.alignment = ui::TextAnchor::MiddleRight;
  fixed_width(value->object(), kValueWidth);
  return slider;
}

template <typename T>
std::function<void(int)> call(T& target, void (T::*method)(int)) {
  return [ref = engine::Ref<T>(&target), method](int a) {
    if (ref) (ref.get()->*method)(a);
  };
}

template <typename T>
std::function<void(float)> call(T& target, void (T::*method)(float)) {
  return [ref = engine::Ref<T>(&target), method](float v) {
    if (ref) (ref.get()->*method)(v);
  };
}

}  // namespace

game::MenuConfig& build_graphics_settings(Panel& panel, game::NumeroEntrados& first_run) {
  auto& config = panel.object().add<game::MenuConfig>();
  config.ToggleOn = ui::Sprite::rounded();
  config.ToggleOff = ui::Sprite::ring();
  panel.title("Gráficos");
  config.btns_quality =
      wide_choice_row(panel, "Qualidade", {"Mínima", "Baixa", "Média", "Alta", "Muito alta", "Máxima"},
                      call(config, &game::MenuConfig::btn_Quality));
  config.btns_shadow =
      choice_row(panel, "Sombras", {"Sem sombras", "Só nítidas", "Todas"}, call(config, &game::MenuConfig::btn_Sombra));
  config.btns_anisotropic = choice_row(panel, "Filtro anisotrópico", {"Desligado", "Ligado", "Sempre ligado"},
                                       call(config, &game::MenuConfig::btn_AntrostopicFilter));
  config.btns_antialiasing = choice_row(panel, "Antisserrilhado", {"Desligado", "2x", "4x", "8x"},
                                        call(config, &game::MenuConfig::btn_Antialiasing));
  config.btns_resolucao =
      choice_row(panel, "Resolução", {"1/4", "1/3", "1/2", "Total"}, call(config, &game::MenuConfig::btn_Resolucao));
  ui::Text* sensitivity_value = nullptr;
  ui::Slider& sensitivity = slider_row(panel, "Sensibilidade da câmera", 0.1f, 1.5f, 0.1f,
                                       call(config, &game::MenuConfig::MudarValor), sensitivity_value);
  sensitivity.on_value_changed.add([ref = engine::Ref<game::MenuConfig>(&config)](float) {
    if (ref) ref->MudarSensiCam();
  });
  config.SensibilidadeCamera = &sensitivity;
  config.ExibirNum = sensitivity_value;
  ui::Text* far_value = nullptr;
  ui::Slider& far = slider_row(panel, "Distância de visão", 0.1f, 1.0f, 0.1f,
                               call(first_run, &game::NumeroEntrados::MudarValor), far_value);
  far.on_value_changed.add([ref = engine::Ref<game::NumeroEntrados>(&first_run)](float) {
    if (ref) ref->AtualizarSlider();
  });
  first_run.slide = &far;
  first_run.ExibirNum = far_value;
  return config;
}

void build_language_settings(Panel& panel, game::IdiomaGlobal& languages) {
  // Each language is named in its own words, so that anyone finds theirs whatever the current one.
  const char* names[game::kIdiomasCount] = {"Português", "English", "中文",  "हिन्दी",  "Español",
                                            "Français",  "العربية", "বাংলা", "Русский"};
  languages.ToggleOn = ui::Sprite::rounded();
  languages.ToggleOff = ui::Sprite::ring();
  panel.title("Idioma");
  for (int r = 0; r < 3; ++r) {
    Panel row = panel.row(kRowHeight * 1.3f);
    for (int c = 0; c < 3; ++c) {
      const int index = r * 3 + c;
      ui::Button& b = row.button(names[index], [ref = engine::Ref<game::IdiomaGlobal>(&languages), index] {
        if (ref) ref->SelecionarIdioma(index);
      });
      languages.IdiomasBotoes.push_back(b.object().get<ui::Image>());
    }
  }
}

}  // namespace content::screens
