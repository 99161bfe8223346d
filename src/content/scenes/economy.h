#pragma once
// What things cost in the towns, and what a new player starts with. The gun shop's prices (screens/gun_store.cpp),
// the fuel price (town_driving.cpp) and the hospital fee (game/character/health.h) are set beside what they sell;
// the figures here are chosen against them:
// - the starting cash buys the pistol (600) and fills a tank (100 units at 8: 800) with a little left;
// - cash in the street (15 to 198 a note, nine notes across the maps), the pumps and the hospital keep money moving;
//   the missions' rewards make the earnings;
// - the village flat is a first goal a few missions away; the seafront flat is the long one.

namespace content::economy {

/// Money on the first run, written with the first-run values.
inline constexpr int kStartingCash = 1500;

/// An apartment for sale: what its sale sign says and what it costs. Its name keys its saved ownership.
struct ApartmentOffer {
  const char* name;
  const char* description;
  int price;  ///< Money units; a balance must exceed it to buy.
  bool owned_from_start;
};

inline constexpr ApartmentOffer kKitnetDaOrla{
    "Kitnet da Orla", "Sua primeira casa: quarto, sala e cozinha a duas quadras da praia.", 0, true};
inline constexpr ApartmentOffer kCasaDaPraca{
    "Casa da Praça", "Apartamento com vista para a praça da vila, mobiliado, pronto para morar.", 6000, false};
inline constexpr ApartmentOffer kCoberturaAtlantico{
    "Cobertura Atlântico", "O melhor endereço da orla: sala ampla, cozinha completa e vista para o mar.", 15000, false};

inline constexpr const ApartmentOffer* kApartmentOffers[] = {&kKitnetDaOrla, &kCasaDaPraca, &kCoberturaAtlantico};

/// The accessory shop's prices, in money units: a first hat or glasses is a short walk's cash, the bag and the boots a
/// mission or two.
inline constexpr int kPrecoBone = 300;
inline constexpr int kPrecoChapeuDePalha = 450;
inline constexpr int kPrecoOculosEscuros = 250;
inline constexpr int kPrecoRelogio = 350;
inline constexpr int kPrecoMunhequeiras = 200;
inline constexpr int kPrecoMochila = 500;
inline constexpr int kPrecoTenis = 400;
inline constexpr int kPrecoBotas = 600;
inline constexpr int kPrecoBigode = 150;

}  // namespace content::economy

namespace content::economy {

/// A player vehicle's showroom price, by its template name. The first car and the first motorbike are given away
/// for liking the game's page, so a new player never walks; the rest are goals from a few missions to many.
struct VehiclePrice {
  const char* name;
  int price;  ///< Coins.
  bool beta;  ///< Not for sale with coins: only an advertisement chooses it.
};

inline constexpr VehiclePrice kVehiclePrices[] = {
    {"Mobilete", 0, false},        {"MotoTrilha", 1200, false},    {"MotoEsportiva", 6000, false},
    {"Compacto", 0, false},        {"Sedan", 3500, false},         {"Esportivo", 12000, false},
    {"Picape", 8000, false},       {"OnibusUrbano", 20000, false}, {"MicroOnibus", 14000, false},
    {"CaminhaoBau", 16000, false}, {"CaminhaoTruck", 25000, true},
};

/// Coins for a paint job and for a headlight colour at the workshop.
inline constexpr int kPaintPrice = 400;
inline constexpr int kHeadlightPrice = 250;
/// Coins for a new suspension setting.
inline constexpr int kSuspensionPrice = 300;

}  // namespace content::economy
