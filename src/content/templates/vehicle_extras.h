#pragma once
// What a player vehicle carries beyond its body and controller: the fuel tank, and on a car the loader of its saved
// wheels.

namespace engine {
class Object;
}

namespace content::templates {

/// A fuel tank on the vehicle's root, wired to its car or motorbike controller.
void add_fuel_tank(engine::Object& root);
/// On a car whose four wheels each hold their model in a slot (`art::vehicle_parts::kWheelModel`): the loader
/// that puts the saved pack wheel, at this radius and width (metres), into every slot. `nome_carro` prefixes the
/// car's wheel keys. Nothing on a vehicle without such slots.
void add_wheel_loader(engine::Object& root, const char* nome_carro, float radius, float width);

}  // namespace content::templates
