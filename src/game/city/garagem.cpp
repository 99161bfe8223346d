/*
 * Sends pooled police cars out one at a time. Atualizar only adds to the queue; on_frame empties
 * it through dispatch whenever the timer allows. CarrosCena must match the number of active cars,
 * so cars are switched on and off together with the count.
 */
#include "game/city/garagem.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/city/policia.h"
#include "game/city/vaga.h"

namespace game {

void Garagem::on_start() {
  copManager = engine::world().find_first<Policia>(true);
  jogador = engine::world().find_with_tag("Player");
}

void Garagem::Atualizar() {
  if (!copManager) return;
  nivelCop = copManager->WantedLevel();
  // Queued cars do not count against the limit: every change at level 2 or more may queue one more.
  if (nivelCop > 1 && CarrosCena < car_limit(nivelCop)) fila += 1;
}

void Garagem::GuardarTudo() {
  for (auto& car : carros)
    if (car) car->set_active(false);
  CarrosCena = 0;
  fila = 0;
}

void Garagem::Guardar(engine::Object& car) {
  car.set_active(false);
  CarrosCena -= 1;
}

void Garagem::on_frame() {
  // The timer runs on while the queue is empty, so after a quiet spell the first queued car can go
  // out at once.
  if (time <= kTimerStop) time += engine::time().delta;
  if (time >= kDispatchSeconds && fila > 0) {
    dispatch();
    time = 0;
  }
}

void Garagem::dispatch() {
  engine::Object* spot = VagaPerto();
  if (!spot) return;
  auto* vaga = spot->get<Vaga>();
  // A spot in view keeps its car in the queue, but the timer has started again, so the next try
  // comes 5 seconds later.
  if (!vaga || !vaga->Invisivel) return;
  if (engine::Object* car = first_car_put_away()) {
    car->set_position(spot->position());
    car->set_rotation(spot->rotation());
    car->set_active(true);
    CarrosCena += 1;
  } else {
    // With every car out, this queue entry goes on recalling the farthest one, which a later
    // dispatch can send out again.
    DeletarLonge();
  }
  fila -= 1;
}

engine::Object* Garagem::first_car_put_away() const {
  for (auto& car : carros)
    if (car && !car->active_self()) return car.get();
  return nullptr;
}

engine::Object* Garagem::VagaPerto() const {
  if (!jogador) return nullptr;
  engine::Vec3 player = jogador->position();
  engine::Object* nearest = nullptr;
  float best = 0;
  for (auto& spot : vagas) {
    if (!spot) continue;
    float d = glm::distance(spot->position(), player);
    if (!nearest || d < best) {
      nearest = spot.get();
      best = d;
    }
  }
  return nearest;
}

// Does not test whether a car is out. dispatch calls it only when no pooled car is inactive, so
// the count that Guardar lowers stays right.
void Garagem::DeletarLonge() {
  if (!jogador) return;
  engine::Vec3 player = jogador->position();
  engine::Object* farthest = nullptr;
  float best = 0;
  for (auto& car : carros) {
    if (!car) continue;
    float d = glm::distance(car->position(), player);
    if (!farthest || d > best) {
      farthest = car.get();
      best = d;
    }
  }
  if (farthest) Guardar(*farthest);
}

}  // namespace game
