#pragma once
// The player's survival needs, hunger and thirst, which fall with time and drain health when empty, and the food
// and drink stands that refill them for money.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace game {

class HealthCore;

/// Hunger and thirst of the player's character, 0..100 each.
class Status final : public engine::Component {
 public:
  static constexpr float kFull = 100;
  static constexpr float kEmptyDrain = 10;  ///< Health points per second for each empty need.

  engine::Ref<HealthCore> healthScript;
  float hungry = kFull;
  float hungryDecrease = 0.2f;  ///< Points per second.
  float thirst = kFull;
  float thirstDecrease = 0.2f;  ///< Points per second.
  bool FeelThirst = false;

  void Eat(float amount);
  void Drink(float amount);
  /// A need below 60 comes back at 80.
  void ResetStatus();

  /// Survival needs are on in this scene: the setting allows them and it is not the creative scene.
  static bool survival_on();

 private:
  void on_start() override;
  void on_frame() override;
  void fall(float& need, float decrease);
};

/// One article of a food or drink stand.
struct Item {
  enum class Type { food = 0, drink = 1 };
  std::string name;
  int price = 0;   ///< Money units.
  int amount = 0;  ///< Points added to the need.
  engine::ui::Sprite icon;
  Type type = Type::food;
};

/// The window of the food and drink stands: one row per article, bought by the row's button.
class StatusStoreUI final : public engine::Component {
 public:
  /// A row's three parts: the name, the price and the icon.
  struct Row {
    engine::Ref<engine::Object> object;
    engine::Ref<engine::ui::Text> name, price;
    engine::Ref<engine::ui::Image> icon;
  };

  engine::Ref<Status> statusPlayer;
  std::vector<Item> currentItens;
  engine::Ref<engine::Object> canvas;
  engine::Ref<engine::ui::Text> title;
  std::vector<Row> itens;

  void OpenInterface(const std::vector<Item>& items, const std::string& storeName);
  /// Buys article id of the shop last opened: never refused, the balance may go below zero.
  void Buy(int id);

 private:
  void on_start() override;
};

/// A stand's trigger volume: the player walking in opens the window with this stand's articles.
class StatusStore final : public engine::Component {
 public:
  std::string storeName;
  std::vector<Item> itens;
  engine::Ref<StatusStoreUI> storeUI;

 private:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
