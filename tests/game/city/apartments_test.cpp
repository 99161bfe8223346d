// Apartments on the real character and display: the sale sign's panel and purchase, the saved ownership that a
// later game finds, and the doors between the street and the flat.

#include "game/city/apartments.h"
#include "content/scenes/city_plan.h"
#include "content/scenes/economy.h"
#include "content/scenes/gameplay_core.h"
#include "content/scenes/town_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

using namespace engine;

namespace {

/// A street in front of an apartment block whose front door is at the origin's -z; the character starts well away.
class Apartments : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    plan_.scene = "Teste";
    plan_.half_size = {100, 100};
    // Height 0 everywhere agrees with the top of the ground box below, so what is built from the
    // plan stands on the collider.
    plan_.ground = [](float, float) { return 0.0f; };
    {
      BuildScope build;
      Object& ground = world().create("ground");
      ground.set_position({0, -0.5f, 0});
      ground.add<BoxCollider>().size = {200, 1, 200};
    }
    core_ = content::build_gameplay_core({0, 0, -20}, 0);
    frames(3);
    player_ = core_.hub->LocalPlayer();
    ASSERT_NE(player_, nullptr);
  }

  /// Builds an apartment of the town's table in front of the character.
  game::ApartmentInfo& build(const content::economy::ApartmentOffer& offer) {
    {
      BuildScope build;
      root_ = &world().create("Lugares");
      content::town::build_apartment(plan_, content::Place{content::PlaceKind::Apartment, {0, 0, 0}, 180, offer.name},
                                     *root_);
    }
    frames(2);
    // Takes the first apartment in the world, so only one may exist at a time; a test that builds
    // another destroys root_ first.
    auto* info = world().find_first<game::ApartmentInfo>();
    EXPECT_NE(info, nullptr);
    return *info;
  }
  // Passing true lets the search find a sign that is switched off, which the tests need in order
  // to check that a sold flat's sign is hidden.
  game::ApartmentSale* sign() const { return world().find_first<game::ApartmentSale>(true); }
  void stand_at(const Object& o) {
    player_->set_position(o.position());
    frames(3);
  }
  void press_interact() {
    game::UIManager::instance->m_InteractDown();
    frames(3);
  }

  content::MapPlan plan_;
  content::GameplayCore core_;
  Object* player_ = nullptr;
  Object* root_ = nullptr;
};

// This offer is not owned from the start, so it can be bought; the ownership test uses a second
// one that is.
const content::economy::ApartmentOffer& kForSale = content::economy::kCasaDaPraca;

TEST_F(Apartments, TheSignSellsOnlyForMoreThanThePriceAndTheOwnerFindsTheDoor) {
  game::ApartmentInfo& flat = build(kForSale);
  ASSERT_FALSE(flat.owned());
  EXPECT_FALSE(flat.ExclusiveTriggers->active()) << "no door in before it is bought";
  // Exactly the price, to test the edge: the purchase needs a balance strictly above it.
  core_.hub->Dinheiro = kForSale.price;
  stand_at(sign()->object());
  ASSERT_TRUE(core_.hub->ApartmentSaleUI->active());
  EXPECT_EQ(core_.hub->ApartmentName->text, kForSale.name);
  EXPECT_EQ(core_.hub->ApartmentCost->text, std::to_string(kForSale.price)) << "a plain number";

  press_interact();
  EXPECT_FALSE(flat.owned()) << "a balance equal to the price is not enough";
  EXPECT_EQ(core_.hub->Dinheiro, kForSale.price);
  EXPECT_TRUE(sign()->object().active());

  seconds(0.6f);
  // One more than the price is the smallest balance that buys, and it leaves 1 after payment.
  core_.hub->Dinheiro = kForSale.price + 1;
  press_interact();
  EXPECT_TRUE(flat.owned());
  EXPECT_EQ(core_.hub->Dinheiro, 1);
  // The default of -1 cannot be mistaken for the expected balance, so a key that was never written
  // fails the check.
  EXPECT_EQ(settings().get_int("DinheiroCash", -1), 1) << "the payment is saved";
  EXPECT_EQ(settings().get_int(kForSale.name, 0), 1) << "so is the purchase";
  EXPECT_FALSE(sign()->object().active());
  EXPECT_FALSE(core_.hub->ApartmentSaleUI->active());
  EXPECT_TRUE(flat.ExclusiveTriggers->active());
}

TEST_F(Apartments, OwnershipComesFromTheSaveOrFromTheStartAndHidesTheSign) {
  struct Case {
    const content::economy::ApartmentOffer& offer;
    bool saved;
  };
  for (const Case& c : {Case{kForSale, true}, Case{content::economy::kKitnetDaOrla, false}}) {
    SCOPED_TRACE(c.offer.name);
    // The saved value has to be there before the apartment is built, as it would be when a later
    // game starts.
    if (c.saved) settings().set_int(c.offer.name, 1);
    game::ApartmentInfo& flat = build(c.offer);
    EXPECT_TRUE(flat.owned());
    EXPECT_TRUE(flat.ExclusiveTriggers->active());
    EXPECT_FALSE(sign()->object().active());
    // The key may exist only where the test wrote it: a flat owned from the start must not write
    // one of its own.
    EXPECT_EQ(settings().has_key(c.offer.name), c.saved) << "owned from the start needs no saved value";
    // Without this the next round's search could return the previous apartment or its sign.
    world().destroy(*root_);
    frames(1);
  }
}

TEST_F(Apartments, AnyColliderLeavingTheSignHidesThePanelWhileThePlayerStays) {
  build(kForSale);
  stand_at(sign()->object());
  ASSERT_TRUE(core_.hub->ApartmentSaleUI->active());
  Object& ball = world().create("bola");
  ball.set_position(sign()->object().position() + Vec3(0, 1, -0.9f));
  ball.add<SphereCollider>().radius = 0.2f;
  // Kinematic, so the ball neither falls nor gets pushed and leaves the sign's volume only when
  // the test moves it.
  ball.add<Rigidbody>().is_kinematic = true;
  frames(2);
  ball.set_position({50, 1, 50});
  frames(2);
  EXPECT_FALSE(core_.hub->ApartmentSaleUI->active());
}

TEST_F(Apartments, ADoorFadesAtOnceAndMovesTheCharacterASecondLaterInAndOut) {
  // Bought in advance through the save, since the street door belongs to the triggers that are
  // active only for an owner.
  settings().set_int(kForSale.name, 1);
  game::ApartmentInfo& flat = build(kForSale);
  Object* street_door = flat.ExclusiveTriggers->find(std::string("Entrada ") + kForSale.name);
  ASSERT_NE(street_door, nullptr);
  // A copy taken before the character moves; the distances below, including the last one after
  // coming back out, are measured from it.
  const Vec3 outside = street_door->position();
  player_->set_position(outside);
  frames(2);
  ASSERT_TRUE(core_.hub->FadeAnim->object().active()) << "the fade starts at once";
  // The move comes a second after the door is touched. Two frames and 0.8 s stay just short of
  // that, and the next 0.4 s go past it to about 1.2 s.
  seconds(0.8f);
  EXPECT_LT(glm::distance(player_->position(), outside), 1.0f) << "not moved yet";
  EXPECT_FALSE(flat.ApartmentInterior->active());
  seconds(0.4f);
  EXPECT_TRUE(flat.PlayerInApartment);
  EXPECT_TRUE(flat.ApartmentInterior->active());
  EXPECT_GT(player_->position().y, 40.0f) << "up in the flat";

  // Longer than the door's own delay: had the character arrived inside the exit's volume, they
  // would be back in the street by now.
  seconds(1.0f);
  EXPECT_TRUE(flat.PlayerInApartment) << "the arrival point is clear of the way out";
  Object* inside_door = flat.ApartmentInterior->find(std::string("Saida ") + kForSale.name);
  ASSERT_NE(inside_door, nullptr);
  player_->set_position(inside_door->position());
  seconds(1.3f);
  EXPECT_FALSE(flat.PlayerInApartment);
  EXPECT_FALSE(flat.ApartmentInterior->active());
  EXPECT_LT(player_->position().y, 1.0f);
  // The return point must lie clear of the entrance, or stepping out would lead straight back in.
  EXPECT_GT(glm::distance(player_->position(), outside), 1.5f) << "out in front of the door, clear of it";
}

}  // namespace
