#include "content/templates/wheel_pack.h"

#include <cmath>
#include <map>
#include <string>

#include "content/art/render_bridge.h"
#include "content/art/wheels.h"
#include "engine/scene/templates.h"
#include "game/vehicle/wheel_pack.h"

namespace content::templates {

namespace {

/// Coins for each variation of a pack model: the factory wheel is free, the rest cost more down the list.
int price_of(int model) { return model == 0 ? 0 : 250 + 150 * model; }

/// Each size's pack once; sizes to the millimetre.
std::map<std::pair<int, int>, std::shared_ptr<const game::RodasSO>>& packs() {
  static std::map<std::pair<int, int>, std::shared_ptr<const game::RodasSO>> made;
  return made;
}

}  // namespace

std::shared_ptr<const game::RodasSO> wheel_pack(float radius, float width) {
  const std::pair<int, int> size{static_cast<int>(std::lround(radius * 1000)),
                                 static_cast<int>(std::lround(width * 1000))};
  auto& made = packs();
  if (auto it = made.find(size); it != made.end()) return it->second;
  auto pack = std::make_shared<game::RodasSO>();
  for (int m = 0; m < art::wheel_pack_size(); ++m) {
    game::Rodas model;
    model.Preco = price_of(m);
    for (int v = 0; v < art::wheel_pack_variations(m); ++v) {
      std::string name = "Roda " + std::to_string(m) + "-" + std::to_string(v) + " " + std::to_string(size.first) +
                         "x" + std::to_string(size.second);
      if (!engine::templates().has(name)) {
        // Modelled when a car first wears it.
        auto wheel = std::make_shared<art::Model>();
        engine::templates().add(name, [wheel, m, v, radius, width](engine::Object& root) {
          if (!wheel->mesh) *wheel = art::wheel_model(m, v, radius, width);
          art::spawn(*wheel, "Roda", &root);
        });
      }
      model.Variacoes.push_back(std::move(name));
    }
    pack->rodasObj.push_back(std::move(model));
  }
  made[size] = pack;
  return pack;
}

}  // namespace content::templates
