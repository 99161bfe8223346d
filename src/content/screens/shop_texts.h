/*
 * Gives the showroom and the workshop their Portuguese captions as named compile-time constants. A
 * caption reworded here has to be matched in the language table.
 */
#pragma once
// Every caption of the vehicle showroom and the workshop, in one place; their nine languages are in lang/table.cpp.

namespace content::screens::shop_text {

inline constexpr const char* kShowroomTitle = "Concessionária";
inline constexpr const char* kWorkshopTitle = "Oficina";
inline constexpr const char* kBack = "Voltar";
inline constexpr const char* kBuy = "Comprar";
inline constexpr const char* kWatchAd = "Ver anúncio";
inline constexpr const char* kSelect = "Selecionar";
inline constexpr const char* kSelected = "Selecionado";
inline constexpr const char* kTurn = "Girar";
// Two whole sentences, because the pronouns follow the noun's gender: "ele é seu" for the car,
// "ela é sua" for the motorbike.
inline constexpr const char* kFreeCar = "Este carro é grátis: curta a nossa página e ele é seu.";
inline constexpr const char* kFreeBike = "Esta moto é grátis: curta a nossa página e ela é sua.";
inline constexpr const char* kGetFree = "Pegar grátis";
inline constexpr const char* kPrevious = "Anterior";
inline constexpr const char* kNext = "Próximo";

inline constexpr const char* kCars = "Carros";
inline constexpr const char* kBikes = "Motos";
// Accented letters take more than one byte in UTF-8: "Ônibus" has 6 letters but 7 bytes, so a byte
// length is not a letter count.
inline constexpr const char* kBuses = "Ônibus";
inline constexpr const char* kTrucks = "Caminhões";
inline constexpr const char* kChooseCategory = "Escolha a categoria";
// Names no category, so one sentence serves all four.
inline constexpr const char* kNoVehicle =
    "Você ainda não tem nenhum veículo desta categoria. Compre um na concessionária.";

inline constexpr const char* kPaint = "Pintura";
inline constexpr const char* kHeadlights = "Faróis";
inline constexpr const char* kSuspension = "Suspensão";
inline constexpr const char* kWheels = "Rodas";
inline constexpr const char* kNoPaint = "Este veículo não pode ser pintado.";
inline constexpr const char* kRed = "Vermelho";
inline constexpr const char* kGreen = "Verde";
inline constexpr const char* kBlue = "Azul";
inline constexpr const char* kFront = "Dianteira";
inline constexpr const char* kRear = "Traseira";
// Written out in full and not joined from the captions above: after "Tamanho" the adjective is
// masculine, "dianteiro", where the caption alone is "Dianteira".
inline constexpr const char* kFrontSize = "Tamanho dianteiro";
inline constexpr const char* kRearSize = "Tamanho traseiro";
inline constexpr const char* kModel = "Modelo";
inline constexpr const char* kVariation = "Estilo";
inline constexpr const char* kShop = "Loja";
inline constexpr const char* kVehicles = "Veículos";

}  // namespace content::screens::shop_text
