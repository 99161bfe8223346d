#pragma once
// The wheel pack that cars choose their wheels from, and the loader that puts the saved wheels on a car.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// One wheel model of the pack: a template for each of its variations, and the price of each.
struct Rodas {
  std::vector<std::string> Variacoes;  ///< Wheel templates, one per variation.
  int Preco = 0;                       ///< Coins for each variation of this model.
};

/// The wheel pack: its models, by number.
struct RodasSO {
  std::vector<Rodas> rodasObj;

  /// The template of a model's variation; null when the pack has no such model or variation.
  const std::string* variation(int model, int variation) const;
};

/// What a car's single-player and networked wheel loaders share: its wheel parents, the pack and the swap.
class WheelLoaderCore : public engine::Component {
 public:
  /// One per wheel; each holds one child, the wheel model shown.
  std::vector<engine::Ref<engine::Object>> RodasParent;
  std::shared_ptr<const RodasSO> packRodas;
  int RodaPadrao = 0;     ///< The car's standard wheel model.
  std::string NomeCarro;  ///< The prefix of the car's wheel keys.

  /// Shows that model and variation on every wheel. A pair outside the pack shows the standard model's first
  /// variation instead.
  void TrocarRoda(int model, int variation);
};

/// Puts the saved wheel model and variation on the car's wheels when the car starts.
class LoadRodas final : public WheelLoaderCore {
 private:
  void on_start() override;
};

}  // namespace game
