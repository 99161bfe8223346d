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

// A vehicle's workshop keys (headlight colour, suspension, wheel size) are in game/shell/saved_keys.h.

/// int: the chosen wheel model of a car, by its `NomeCarro`; the car's standard model when absent.
std::string wheel_model(std::string_view nome_carro);
/// int: the chosen variation of that model; 0 when absent.
std::string wheel_variation(std::string_view nome_carro);
/// int: 1 when that model and variation was bought for the car.
std::string wheel_bought(std::string_view nome_carro, int model, int variation);

}  // namespace game::vehicle_keys
