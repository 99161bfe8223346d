// The apartments as the two maps place them: every offer once, one home from the start and the rest to be earned.

#include <gtest/gtest.h>

#include <map>

#include "content/scenes/city_plan.h"
#include "content/scenes/economy.h"
#include "content/screens/gun_store.h"

namespace economy = content::economy;

namespace {

TEST(ApartmentOffers, EachIsPlacedOnceOneIsAHomeFromTheStartAndTheOthersAreEarned) {
  std::map<std::string, int> placed;
  for (const content::MapPlan& plan : {content::cidade_plan(), content::vila_plan()})
    for (const content::Place* p : plan.places_of(content::PlaceKind::Apartment)) ++placed[p->name];
  int owned = 0;
  for (const economy::ApartmentOffer* offer : economy::kApartmentOffers) {
    EXPECT_EQ(placed[offer->name], 1) << offer->name;
    if (offer->owned_from_start) {
      ++owned;
      continue;
    }
    EXPECT_GT(offer->price, economy::kStartingCash) << offer->name << " is earned by playing";
  }
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(placed.size(), std::size(economy::kApartmentOffers)) << "every placed apartment has an offer";
  EXPECT_GE(economy::kStartingCash, content::screens::gun_price("Pistola")) << "a new player can arm";
}

}  // namespace
