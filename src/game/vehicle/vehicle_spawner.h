#pragma once
// Turning the saved vehicle choice into a vehicle in a gameplay scene.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/vehicle/vehicle_keys.h"

namespace game {

/// The chosen vehicle as the saved settings name it.
struct ChosenVehicle {
  vehicle_keys::Category category;
  int id = 0;  ///< Index in the category's spawn list.
};

/// The saved choice: the category under "Tipo" and the first index below each list's size whose "<Category>_<i>"
/// the category's key holds. None for no category, an unknown one or no matching index.
std::optional<ChosenVehicle> saved_vehicle_choice(const std::array<int, vehicle_keys::kCategoryCount>& list_sizes);

/// What the single-player and the online spawners share: the spawned vehicle, its spawn from the saved choice, and
/// the move to a respawn place.
class VehicleSpawnerCore : public engine::Component {
 public:
  /// The spawned vehicle: the part that carries the vehicle's camera set. Empty while none is spawned.
  engine::Ref<engine::Object> VeiculoAtual;

  /// Puts the vehicle, standing still, at a place's position and rotation. Nothing without a vehicle or a place.
  void MoverVeiculo(engine::Object* place);

 protected:
  /// Spawns the template the saved choice names from these lists (index = ID) at this object's position and
  /// rotation; unwraps it and sets `VeiculoAtual`. Nothing while a vehicle exists or when nothing is chosen.
  std::optional<ChosenVehicle> spawn_chosen(
      const std::array<std::vector<std::string>, vehicle_keys::kCategoryCount>& templates);
};

/// The single-player scene's spawner of the chosen vehicle, with its saved paint; also moves it to a respawn place.
class InstanteCar final : public VehicleSpawnerCore {
 public:
  /// One vehicle of a spawn list.
  struct Veiculo {
    std::string Prefab;                              ///< The vehicle's template.
    std::shared_ptr<engine::Material> CorPrincipal;  ///< The main paint, shared by every copy of the vehicle.
    std::shared_ptr<engine::Material> Lod;           ///< The low-detail model's material; may be none.
  };

  std::vector<Veiculo> Carros, Motos, Onibus, Caminhoes;
  /// Off: the spawned vehicle loses its fuel tank and never runs dry.
  bool fuel = true;

  /// Spawns the chosen vehicle with its saved paint, unless one exists already.
  void InstantiateVeiculo();

 private:
  void on_start() override { InstantiateVeiculo(); }
  const std::vector<Veiculo>& list(vehicle_keys::Category category) const;
  void apply_saved_paint(vehicle_keys::Category category, const Veiculo& record) const;
};

}  // namespace game
