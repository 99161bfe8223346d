#pragma once
// The saved keys of the player's vehicles: the choice, the ownership and every customisation. Each key is spelled
// here once, for the spawner, the controllers, the showroom, the workshop and the menu.

#include <array>
#include <string>
#include <string_view>

namespace game::vehicle_keys {

/// The four vehicle categories, in the order of every table that lists them.
enum class Category { Carro, Moto, Onibus, Caminhoes };
inline constexpr int kCategoryCount = 4;

/// A category's text: its name in saved keys and lists ("Carro", "Moto", "Onibus", "Caminhoes").
std::string_view category_name(Category category);
/// The category a text names, if any.
bool parse_category(std::string_view text, Category& out);

// The chosen vehicle's category lives under keys::kTipo (game/shell/saved_keys.h).
/// text: the material text of the chosen or last painted vehicle.
inline constexpr const char* kNomeCor = "NomeCor";
/// text: the `NomeCarro` of the car whose wheels were last chosen.
inline constexpr const char* kNomeRoda = "NomeRoda";
/// text: the name of the vehicle whose suspension was last saved.
inline constexpr const char* kNomeSusp = "NomeSusp";

/// text, under the category's own name: the chosen vehicle of that category, as "Moto_3".
std::string chosen(Category category);
/// The value of `chosen` that names vehicle `id` of a category.
std::string chosen_value(Category category, int id);
/// text "Comprado" when vehicle `id` of a category is owned.
std::string owned(Category category, int id);
inline constexpr const char* kComprado = "Comprado";

/// float 0..1: a channel ('r', 'g' or 'b') of the saved paint of a material, by the material's text form.
std::string paint(std::string_view material_text, char channel);

/// float 0..1: a channel of a vehicle's headlight colour, by its workshop copy's name ("Template(Clone)"); 1 when
/// absent.
std::string headlight(std::string_view vehicle, char channel);
/// float, metres: front (`rear` false) or rear suspension travel; 0.2 when absent.
std::string suspension(std::string_view vehicle, bool rear);
/// float: front or rear wheel scale; 1 when absent.
std::string wheel_size(std::string_view vehicle, bool rear);
inline constexpr float kDefaultSuspension = 0.2f;  ///< Metres.
inline constexpr float kDefaultWheelSize = 1.0f;
inline constexpr float kDefaultHeadlight = 1.0f;

/// int: the chosen wheel model of a car, by its `NomeCarro`; the car's standard model when absent.
std::string wheel_model(std::string_view nome_carro);
/// int: the chosen variation of that model; 0 when absent.
std::string wheel_variation(std::string_view nome_carro);
/// int: 1 when that model and variation was bought for the car.
std::string wheel_bought(std::string_view nome_carro, int model, int variation);

/// The name of a vehicle's copy in the workshop: the template's name followed by "(Clone)".
std::string workshop_copy(std::string_view template_name);

}  // namespace game::vehicle_keys
