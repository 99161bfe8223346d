#pragma once
// The vehicle showroom ("Loja") and the workshop ("Oficina").

namespace content {

void build_loja();
void build_oficina();

}  // namespace content
