#pragma once
// The police car's template: the police's saloon with its light bar and siren, driven by the police car driver on
// a plain drive.

namespace engine {
class Object;
}

namespace content::templates {

inline constexpr const char* kPoliceCar = "Viatura";

/// Builds a police car into `root`, standing on its wheels at y = 0 and facing +z.
void build_police_car(engine::Object& root);
/// Registers the police car's template under kPoliceCar.
void register_police_templates();

}  // namespace content::templates
