#include "content/screens/fuel_pump_panel.h"

#include "content/lang/texts.h"
#include "content/screens/hold_button.h"
#include "content/screens/kit.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/vehicle/fuel.h"

namespace content::screens {

namespace {

/// Puts the selection on a control whenever its screen is shown, so that a gamepad can press it at once.
class SelectOnShow final : public engine::Component {
 public:
  engine::Ref<engine::Object> target;

 private:
  void on_enable() override {
    if (target) ui::EventSystem::current().set_selected(target.get());
  }
};

constexpr Vec2 kPanelSize{800, 640};

/// A line of the price list: what it is on the left, the price on the right in the accent colour.
ui::Text& price_line(Panel& panel, const std::string& what, const std::string& icon) {
  Panel line = panel.row(theme().body_size * 1.6f);
  ui::Icon& i = ui::make_icon(line.object(), theme(), icon, theme().body_size);
  i.color = theme().text_dim;
  auto& fixed = i.object().add<ui::LayoutElement>();
  fixed.preferred_width = fixed.min_width = theme().body_size * 1.3f;
  fixed.flexible_width = 0;
  ui::Text& label = ui::make_text(line.object(), theme(), what, theme().body_size, ui::TextAnchor::MiddleLeft);
  label.color = theme().text_dim;
  lang::translate(label);
  ui::Text& price = ui::make_text(line.object(), theme(), "", theme().body_size, ui::TextAnchor::MiddleRight);
  price.style.font = ui::FontStyle::Bold;
  price.color = theme().accent;
  return price;
}

}  // namespace

game::FuelStationUI& build_fuel_pump_panel(int fuel_price) {
  auto& pump = engine::world().create("FuelStationUI").add<game::FuelStationUI>();
  pump.fuelPrice = fuel_price;
  // Low on the left, clear of the car in the middle and of the gauge and the charge on the right.
  Kit kit("Posto", 15);
  Panel panel = kit.panel({0.02f, 0.22f}, kPanelSize, "Bomba");
  panel.title("Posto de Gasolina");
  pump.txt1L = &price_line(panel, "Por litro", "local_gas_station");
  pump.txtFull = &price_line(panel, "Tanque cheio", "ev_station");
  panel.gap(theme().spacing);
  engine::Ref<game::FuelStationUI> ref = &pump;
  ui::Button& hold = panel.button(
      "Segure para abastecer", [] {}, "touch_app", true);
  hold.object().add<HoldButton>().held = [ref](bool held) {
    if (ref) ref->Fill(held);
  };
  pump.btn1L = &hold.object();
  Panel row = panel.row();
  ui::Button& full = row.button("Completar", pump, &game::FuelStationUI::FillFull, "local_gas_station");
  row.button("Sair", pump, &game::FuelStationUI::Close, "close");
  pump.btnFull = &full.object();
  kit.canvas().add<SelectOnShow>().target = &hold.object();
  kit.canvas().set_active(false);
  pump.fuelStationCanvas = &kit.canvas();
  return pump;
}

}  // namespace content::screens
