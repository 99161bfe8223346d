#pragma once
// What a player vehicle carries beyond its body and controller: the fuel tank, and on a car the loader of its saved
// wheels.

#include <vector>

namespace engine {
class Object;
}

namespace content::templates {

/// A fuel tank on the vehicle's root, wired to its car or motorbike controller.
void add_fuel_tank(engine::Object& root);
/// The loader that puts the car's saved pack wheel into each wheel slot (each slot holds one wheel model), for
/// wheels of this radius and width (metres). `nome_carro` prefixes the car's wheel keys.
void add_wheel_loader(engine::Object& root, const std::vector<engine::Object*>& slots, const char* nome_carro,
                      float radius, float width);

}  // namespace content::templates
