/*
 * Builds the saved keys by joining a category or vehicle name with an ID, a suffix or a colour
 * channel. Writers and readers both go through these functions, so a changed spelling would cut
 * players off from values they have already saved.
 */
#include "game/vehicle/vehicle_keys.h"

namespace game::vehicle_keys {

namespace {
// Indexed by the Category value, so the order must follow the enum.
constexpr std::array<std::string_view, kCategoryCount> kNames = {"Carro", "Moto", "Onibus", "Caminhoes"};
}

std::string_view category_name(Category category) { return kNames[static_cast<int>(category)]; }

// The match is exact, and out is left untouched on failure.
bool parse_category(std::string_view text, Category& out) {
  for (int i = 0; i < kCategoryCount; ++i)
    if (kNames[i] == text) {
      out = static_cast<Category>(i);
      return true;
    }
  return false;
}

std::string chosen(Category category) { return std::string(category_name(category)); }

// Moto and 3 give "Moto_3" here, while owned gives "Moto3".
std::string chosen_value(Category category, int id) {
  return std::string(category_name(category)) + "_" + std::to_string(id);
}

std::string owned(Category category, int id) { return std::string(category_name(category)) + std::to_string(id); }

std::string paint(std::string_view material_text, char channel) { return std::string(material_text) + channel; }

std::string wheel_model(std::string_view nome_carro) { return std::string(nome_carro) + "Roda"; }

std::string wheel_variation(std::string_view nome_carro) { return std::string(nome_carro) + "Varia"; }

std::string wheel_bought(std::string_view nome_carro, int model, int variation) {
  return std::string(nome_carro) + std::to_string(model) + std::to_string(variation);
}

}  // namespace game::vehicle_keys
