#pragma once
// The police car pool: a fixed set of cars and their parking spots. From wanted level 2 on, changes of the count
// queue cars; one queued car at a time goes out to the unseen spot nearest the player, and every car is put away
// when the level falls back to 0.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class Policia;

/// On the parent of the pooled police cars.
class Garagem final : public engine::Component {
 public:
  static constexpr float kDispatchSeconds = 5;  ///< Least time between two dispatches or retries.
  static constexpr float kTimerStop = 10;       ///< The dispatch timer stops counting just past this.

  std::vector<engine::Ref<engine::Object>> vagas;   ///< Parking spots, each with a Vaga.
  std::vector<engine::Ref<engine::Object>> carros;  ///< The pooled cars, inactive while put away.
  engine::Ref<Policia> copManager;
  engine::Ref<engine::Object> jogador;  ///< The player.
  int nivelCop = 0;                     ///< The wanted level at the last update.
  int CarrosCena = 0;                   ///< Cars out on the streets.
  int fila = 0;                         ///< Cars queued for dispatch.
  float time = 0;                       ///< Seconds since the last dispatch or retry.

  /// Most cars out at a wanted level: 2, 4, 6 and 8 at levels 2 to 5, none below.
  static int car_limit(int level) { return level > 1 ? 2 * level - 2 : 0; }

  /// The wanted level changed: below the limit of cars out, one more car is queued.
  void Atualizar();
  /// Every car is put away and the queue is emptied.
  void GuardarTudo();
  /// A car is put away (by its own driver, or by the pool).
  void Guardar(engine::Object& car);

 private:
  void on_start() override;
  void on_frame() override;

  /// The spot nearest the player, or null.
  engine::Object* VagaPerto() const;
  /// Puts away the car farthest from the player.
  void DeletarLonge();
  void dispatch();
  engine::Object* first_car_put_away() const;
};

}  // namespace game
