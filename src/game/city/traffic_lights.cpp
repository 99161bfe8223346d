/*
 * Runs a crossing's lights from one routine, which opens an approach, waits out its phase and
 * moves to the next. The frame update only swaps green for amber near the end, timed from the
 * moment Open last ran. Multa shares canPay with the routine and clears it when the player enters
 * its volume.
 */
#include "game/city/traffic_lights.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& lamp, bool on) {
  if (lamp) lamp->set_active(on);
}

}  // namespace

void TrafficLight::UpdateState(States state) {
  const bool go = state == States::green;
  show(green, go);
  // Amber goes out at every change; only on_frame lights it, late in a green phase.
  show(amber, false);
  show(red, !go);
  if (collider) collider->set_enabled(!go);
}

void TrafficLights::Open(int index) {
  // An index outside the list leaves every light red.
  for (size_t i = 0; i < trafficLights.size(); ++i)
    trafficLights[i].UpdateState(static_cast<int>(i) == index ? TrafficLight::States::green
                                                              : TrafficLight::States::red);
  phase_start_ = engine::time().now;
}

float TrafficLights::phase_time() const { return static_cast<float>(engine::time().now - phase_start_); }

void TrafficLights::on_start() { start_routine(ChargeStatus()); }

engine::Routine TrafficLights::ChargeStatus() {
  // An empty group ends the routine at once, which also keeps the modulo below from dividing by
  // zero.
  while (!trafficLights.empty()) {
    Open(currentTrafficGreen);
    co_await engine::wait_seconds(kFineFrom);
    canPay = true;
    // The two waits add up to one phase: 2 s, then 10 s of the default 12.
    co_await engine::wait_seconds(time - kFineFrom);
    canPay = false;
    // Wraps to the first light after the last. Nothing waits between this and the next Open, so
    // on_frame does not see the new index with the old phase time.
    currentTrafficGreen = (currentTrafficGreen + 1) % static_cast<int>(trafficLights.size());
  }
}

// The heads warn of the change; the blocking volume keeps to the green phase.
void TrafficLights::on_frame() {
  if (currentTrafficGreen < 0 || currentTrafficGreen >= static_cast<int>(trafficLights.size())) return;
  TrafficLight& open = trafficLights[currentTrafficGreen];
  if (!open.amber) return;
  // A 12 s phase turns amber from its ninth second. A light without an amber lamp has returned
  // above and stays green to the end.
  const bool ending = phase_time() >= time - kAmberSeconds;
  show(open.amber, ending);
  show(open.green, !ending);
}

void Multa::on_start() {
  if (!lights) lights = object().get_in_parent<TrafficLights>();
}

void Multa::on_trigger_enter(engine::Collider& other) {
  // Stays false until the routine sets it again in the next phase.
  if (lights && lights->canPay && other.object().compare_tag("Player")) lights->canPay = false;
}

}  // namespace game
