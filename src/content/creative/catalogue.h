#pragma once
// The creative mode's catalogue: folders of objects made from the town's own models, each a template with its
// collider, a rendered icon and a folder caption in nine languages.

#include <vector>

#include "game/creative/construir.h"

namespace content::creative {

/// The folders in order, each entry a registered template. Registers the templates on first use.
std::vector<game::creative::Construir::Pasta> catalogue();

/// Registers every catalogue template that is not yet known.
void register_catalogue_templates();

}  // namespace content::creative
