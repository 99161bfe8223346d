/*
 * Reads the saved category and vehicle, creates the matching template at the spawner's place and
 * keeps the vehicle in VeiculoAtual. InstantiateVeiculo reduces its records to template names,
 * spawn_chosen resolves the choice against them and unwraps the result, and the returned category
 * and index lead back to the record whose paint is applied. VeiculoAtual blocks a second spawn and
 * is what MoverVeiculo later moves.
 */
#include "game/vehicle/vehicle_spawner.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/character/troca_cameras.h"
#include "game/shell/saved_keys.h"
#include "game/vehicle/fuel.h"

namespace game {

using vehicle_keys::Category;
using vehicle_keys::kCategoryCount;

std::optional<ChosenVehicle> saved_vehicle_choice(const std::array<int, kCategoryCount>& list_sizes) {
  Category category;
  if (!vehicle_keys::parse_category(engine::settings().get_string(keys::kTipo), category)) return std::nullopt;
  const std::string chosen = engine::settings().get_string(vehicle_keys::chosen(category));
  // Rebuilds each candidate text instead of parsing a number, so only an exact match counts:
  // "Moto_3" needs at least four entries in the Moto list.
  for (int i = 0; i < list_sizes[static_cast<int>(category)]; ++i)
    if (chosen == vehicle_keys::chosen_value(category, i)) return ChosenVehicle{category, i};
  return std::nullopt;
}

namespace {

/// A vehicle template is a wrapper around the vehicle and what travels with it. The vehicle is the part with the
/// camera set; the wrapper's children go into the scene on their own and the wrapper goes.
engine::Object* unwrap(engine::Object& wrapper) {
  auto* cameras = wrapper.get_in_children<TrocaCameras>(true);
  if (!cameras) return &wrapper;
  engine::Object* vehicle = &cameras->object();
  if (vehicle == &wrapper) return vehicle;
  // A copy of the list, since reparenting takes children away from the wrapper while the loop
  // runs. They must leave before the wrapper is destroyed, or they would go with it.
  std::vector<engine::Object*> children = wrapper.children();
  for (engine::Object* child : children) child->set_parent(nullptr, true);
  engine::world().destroy(wrapper);
  return vehicle;
}

}  // namespace

std::optional<ChosenVehicle> VehicleSpawnerCore::spawn_chosen(
    const std::array<std::vector<std::string>, kCategoryCount>& templates) {
  if (VeiculoAtual) return std::nullopt;
  std::array<int, kCategoryCount> sizes{};
  for (int i = 0; i < kCategoryCount; ++i) sizes[i] = static_cast<int>(templates[i].size());
  auto choice = saved_vehicle_choice(sizes);
  if (!choice) return std::nullopt;
  // The index is within the list, because saved_vehicle_choice searched only below the sizes taken
  // from it.
  const std::string& name = templates[static_cast<int>(choice->category)][choice->id];
  engine::Object* wrapper = engine::templates().instantiate(name, object().position(), object().rotation());
  if (!wrapper) return std::nullopt;
  VeiculoAtual = unwrap(*wrapper);
  return choice;
}

void VehicleSpawnerCore::MoverVeiculo(engine::Object* place) {
  if (!VeiculoAtual || !place) return;
  engine::Rigidbody* body = VeiculoAtual->get<engine::Rigidbody>();
  if (body) {
    // The body sleeps through the jump and is woken at the new place. Gravity on and kinematic off
    // make it an ordinary simulated body, whatever state it was in before.
    body->sleep();
    body->use_gravity = true;
    body->is_kinematic = false;
  }
  VeiculoAtual->set_position_and_rotation(place->position(), place->rotation());
  if (body) body->wake_up();
}

const std::vector<InstanteCar::Veiculo>& InstanteCar::list(Category category) const {
  switch (category) {
    case Category::Carro: return Carros;
    case Category::Moto: return Motos;
    case Category::Onibus: return Onibus;
    // Breaking out to the last return gives every path a result without a default label.
    case Category::Caminhoes: break;
  }
  return Caminhoes;
}

void InstanteCar::InstantiateVeiculo() {
  std::array<std::vector<std::string>, kCategoryCount> templates;
  for (int i = 0; i < kCategoryCount; ++i)
    for (const Veiculo& v : list(static_cast<Category>(i))) templates[i].push_back(v.Prefab);
  auto spawned = spawn_chosen(templates);
  if (!spawned) return;
  apply_saved_paint(spawned->category, list(spawned->category)[spawned->id]);
  if (!fuel)
    if (auto* tank = VeiculoAtual->get_in_children<FuelManager>(true)) engine::world().destroy(*tank);
}

void InstanteCar::apply_saved_paint(Category category, const Veiculo& record) const {
  if (!record.CorPrincipal) return;
  engine::Material& paint = *record.CorPrincipal;
  const std::string text = paint.describe();
  const engine::Settings& saved = engine::settings();
  // The red key stands for all three channels, which the workshop saves together. The material is
  // shared, so the colour reaches each object that uses it.
  if (saved.has_key(vehicle_keys::paint(text, 'r')))
    paint.set_color("_Cor",
                    {saved.get_float(vehicle_keys::paint(text, 'r')), saved.get_float(vehicle_keys::paint(text, 'g')),
                     saved.get_float(vehicle_keys::paint(text, 'b')), 1});
  // The far model follows the main paint: a car's from its main colour, the others' from the paint colour.
  if (record.Lod) record.Lod->set_color("_Color", paint.get_color(category == Category::Carro ? "_Color" : "_Cor"));
}

}  // namespace game
