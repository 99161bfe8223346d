// The player's small actions in the street, on the real character in a real gameplay scene: the phone and its
// camera, the fists' blow, cash pickups, footsteps, and the benches, beds, toilet and television of the town.

#include "content/scenes/gameplay_core.h"
#include "content/scenes/town_parts.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/storage/settings.h"
#include "game/character/action_melee.h"
#include "game/character/action_money_pickup.h"
#include "game/character/action_phone.h"
#include "game/character/controller.h"
#include "game/character/foot_step.h"
#include "game/character/health.h"
#include "game/character/interaction_spots.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/shell/iniciar_personagens.h"
#include "game/shell/saved_keys.h"
#include "game/shell/ui_manager.h"

using namespace engine;

namespace {

class Street : public GameTest {
 protected:
  // Builds the ground first, then the gameplay core with the player at the origin. A fatal failure
  // here keeps the test body from running, so the tests use phone_ and ui_ without checking them
  // again.
  void SetUp() override {
    GameTest::SetUp();
    {
      BuildScope build;
      Object& ground = world().create("ground");
      // The box is 1 m thick and centred half a metre down, which puts its top at y = 0, where the
      // player is placed.
      ground.set_position({0, -0.5f, 0});
      ground.set_layer(game::FootStep::kLevelLayer);
      ground.add<BoxCollider>().size = {200, 1, 200};
    }
    core_ = content::build_gameplay_core({0, 0, 0}, 0);
    frames(3);
    player_ = core_.hub->LocalPlayer();
    ASSERT_NE(player_, nullptr);
    controller_ = player_->get<game::Controller>();
    phone_ = player_->get<game::Action_Phone>();
    ui_ = game::UIManager::instance.get();
    ASSERT_NE(phone_, nullptr);
    ASSERT_NE(ui_, nullptr);
  }

  /// A press of interact, as its key raises it.
  void interact() { ui_->m_InteractDown(); }
  /// A volume of the spot's kind around the player, inside which the spot hears the player's capsule.
  template <typename Spot>
  Spot& spot_here(Vec3 at = {0, 0, 0}) {
    // The box spans 1 m to each side and from 0 to 2 m in height, so with the default position a
    // player at the origin is already inside it and no walking is needed.
    BuildScope build;
    Object& o = world().create("Spot");
    o.set_position(at);
    auto& box = o.add<BoxCollider>();
    box.is_trigger = true;
    box.size = {2, 2, 2};
    box.center = {0, 1, 0};
    return o.add<Spot>();
  }

  content::GameplayCore core_;
  Object* player_ = nullptr;
  game::Controller* controller_ = nullptr;
  game::Action_Phone* phone_ = nullptr;
  game::UIManager* ui_ = nullptr;
};

TEST_F(Street, ThePhoneOpensItsHomePageAndShowsTheModelHalfASecondLater) {
  core_.hub->m_openPhone();
  frames(2);
  EXPECT_TRUE(phone_->isPhoneOn);
  EXPECT_TRUE(core_.hub->PhoneUI->active());
  EXPECT_TRUE(controller_->InMenu);
  EXPECT_FALSE(phone_->PhoneObject->active_self()) << "not in the hand yet";
  seconds(0.6f);
  EXPECT_TRUE(phone_->PhoneObject->active_self());
  EXPECT_EQ(phone_->PhoneObject->parent(), phone_->PhoneHoldPos->parent());
  // The same call opens and closes the phone. Closing has no half-second delay: the model must be
  // gone after two frames.
  core_.hub->m_openPhone();
  frames(2);
  EXPECT_FALSE(core_.hub->PhoneUI->active());
  EXPECT_FALSE(phone_->PhoneObject->active_self());
  EXPECT_FALSE(controller_->InMenu);
}

TEST_F(Street, BackLeavesTheCameraForTheHomePageThenClosesThePhoneAndForgetsTheSelfie) {
  core_.hub->m_openPhone();
  frames(2);
  core_.hub->TurnOnCamera();
  // Puts the phone on a side page with the home page hidden, the state from which the first back
  // press must return home instead of closing.
  for (auto& page : core_.hub->SidePages) page->set_active(true);
  core_.hub->HomePage->set_active(false);
  ui_->MudarCamCelular();
  frames(2);
  EXPECT_TRUE(phone_->TakingPicture);
  EXPECT_TRUE(phone_->Selfie);
  EXPECT_TRUE(phone_->CameraObject->active_self());
  // The positions are compared locally, so the check holds wherever the player stands and
  // whichever way the body faces.
  EXPECT_EQ(phone_->CameraObject->local_position(), phone_->SelfiCamPos->local_position());
  EXPECT_TRUE(controller_->links->taking_picture()) << "the controller turns the body with the lens";

  ui_->VoltarCelular();
  frames(1);
  EXPECT_TRUE(phone_->isPhoneOn) << "from a side page, back goes home";
  EXPECT_FALSE(phone_->TakingPicture);
  EXPECT_TRUE(core_.hub->HomePage->active());
  EXPECT_FALSE(phone_->CameraObject->active_self());

  ui_->VoltarCelular();
  frames(1);
  EXPECT_FALSE(phone_->isPhoneOn) << "from the home page, back closes";
  EXPECT_FALSE(phone_->Selfie);
}

TEST_F(Street, TheBlowHurtsOnlyWhatStandsWithinReachInFront) {
  // Sets a target ahead of the parkour detector, the point the distances are measured from. The
  // box is 0.2 m deep, so its near face is 0.1 m closer than asked: 0.2 m away for the near target
  // and 0.6 m for the far one.
  auto target_at = [&](float ahead) -> game::Health& {
    BuildScope build;
    Object& o = world().create("Alvo");
    Vec3 probe = controller_->ParkourDetector->position();
    o.set_position(probe + player_->forward() * ahead);
    o.add<BoxCollider>().size = {0.4f, 0.4f, 0.2f};
    return o.add<game::Health>();
  };
  game::Health& near = target_at(0.3f);
  frames(2);
  auto* melee = player_->get<game::Action_Melee>();
  float before = near.health;
  EXPECT_TRUE(melee->DetectMeleeDamage());
  EXPECT_FLOAT_EQ(near.health, before - game::ActionMeleeCore::kDamage);
  // The near target has to be gone before the far one is tried, or the second blow could still
  // land on it. The reference must not be used after this.
  world().destroy(near.object());
  frames(2);
  game::Health& far = target_at(0.7f);
  frames(2);
  before = far.health;
  EXPECT_FALSE(melee->DetectMeleeDamage());
  EXPECT_FLOAT_EQ(far.health, before);
}

TEST_F(Street, CashPaysThePlayerOnceAndAnythingElseCarriesItOffUnpaid) {
  // The trigger is a child of the notes, and the tests look for the parent by name, so a pickup
  // passes only if it removes the whole object and not just its trigger.
  auto cash_at = [&](Vec3 at) -> game::Action_MoneyPickup& {
    BuildScope build;
    Object& notes = world().create("Notas");
    notes.set_position(at);
    Object& trigger = world().create("Pegar", &notes);
    auto& sphere = trigger.add<SphereCollider>();
    sphere.is_trigger = true;
    sphere.radius = 0.6f;
    return trigger.add<game::Action_MoneyPickup>();
  };
  const int before = core_.hub->Dinheiro;
  cash_at(player_->position() + Vec3(0, 0.5f, 0));
  frames(3);
  int amount = core_.hub->Dinheiro - before;
  EXPECT_GE(amount, 15) << "balance before " << before;
  EXPECT_LE(amount, 199) << "balance before " << before;
  // The saved balance must match the one in memory, so the payment is stored at the pickup itself.
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, 0), before + amount);
  EXPECT_EQ(world().find("Notas"), nullptr) << "taken";

  Object* crate = nullptr;
  {
    BuildScope build;
    crate = &world().create("Caixa");
    crate->set_position({20, 3, 0});
    crate->add<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    crate->add<Rigidbody>().mass = 5;
  }
  // This cash lies 20 m from the player, so only the crate can reach it. The crate's underside
  // starts at 2.75 m and the trigger's top is at 0.9 m, a drop of 1.85 m that takes about 0.6 s
  // under normal gravity, well inside the wait.
  cash_at({20, 0.3f, 0});
  seconds(1.5f);
  EXPECT_EQ(world().find("Notas"), nullptr) << "a falling crate carries the cash off";
  EXPECT_EQ(core_.hub->Dinheiro, before + amount) << "and nobody is paid";
}

TEST_F(Street, FeetRaiseDustAsTheBodyWalks) {
  controller_->input.value = {0, 1};
  int puffs = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    // Adds one for each particle system with live particles in this frame, so the sum is not a
    // number of steps. Looking at each frame catches dust that has faded by the end.
    for (auto* dust : player_->get_all_in_children<ParticleSystem>()) puffs += dust->particle_count() > 0;
  }
  EXPECT_GT(puffs, 0);
}

TEST_F(Street, OnePressSwitchesTheTelevisionOnceHoweverManyStepsThePulseLasts) {
  auto& tv = spot_here<game::TVTrigger>();
  Object* set = nullptr;
  {
    BuildScope build;
    set = &world().create("Imagem");
    set->add<MeshRenderer>();
    tv.TV = &set->add<game::TV_Display>();
  }
  frames(2);
  interact();
  int switches = 0;
  for (int i = 0; i < 70; ++i) {
    bool was = tv.TV->TV_On;
    frames(1);
    // Counts changes frame by frame, since the final state alone would not tell one switch from
    // three. Seventy frames are a little over a second.
    switches += tv.TV->TV_On != was;
  }
  EXPECT_EQ(switches, 1) << "the pulse spans many physics steps; the press is one";
  EXPECT_TRUE(tv.TV->TV_On);
  EXPECT_TRUE(set->get<MeshRenderer>()->enabled());
  interact();
  seconds(1.2f);
  EXPECT_FALSE(tv.TV->TV_On);
  EXPECT_FALSE(set->get<MeshRenderer>()->enabled());
}

TEST_F(Street, TheToiletStandsThePlayerOnTheSpotForSevenSecondsAndIgnoresPressesMeanwhile) {
  auto& piss = spot_here<game::PissTrigger>();
  {
    BuildScope build;
    Object& stand = world().create("SitPosition");
    stand.set_position({0.2f, 0, 0.3f});
    stand.set_euler({0, 90, 0});
    piss.SitPosition = &stand;
  }
  frames(2);
  interact();
  frames(3);
  EXPECT_TRUE(controller_->Pissing);
  EXPECT_NEAR(player_->position().x, 0.2f, 0.05f);
  seconds(3);
  interact();
  // The second press comes about 3 s after the first, and this brings the total to just over 7.2
  // s. The first stay is over by then, while one restarted by the second press would last until
  // about 10 s.
  seconds(4.2f);
  EXPECT_FALSE(controller_->Pissing) << "the second press did not start another seven seconds";
  EXPECT_EQ(piss.SitPlayer.get(), nullptr);
}

TEST_F(Street, ABenchSeatsThePlayerKeepsThePromptAndOnePressGetsThemUp) {
  // Held on the heap so that the scope can end before the first frame while the reference to the
  // parent stays usable for the rest of the test.
  BuildScope* build = new BuildScope;
  Object& parent = world().create("Bancos");
  content::town::usable_bench(parent, {0, 0, 1.2f}, 0);
  delete build;
  frames(2);
  auto* seat = parent.get_in_children<game::SitTrigger>();
  ASSERT_NE(seat, nullptr);
  interact();
  seconds(2.5f);
  EXPECT_TRUE(controller_->Sitting);
  EXPECT_TRUE(seat->sitTaken);
  EXPECT_TRUE(ui_->btnInteracao->active_self());
  // The right foot is measured against the seat's target point, because it is the foot and not the
  // body's root that has to arrive there.
  EXPECT_NEAR(glm::distance(player_->get<Animator>()->get_bone_transform(HumanBone::right_foot)->position(),
                            seat->SitPosition->position()),
              0, 0.12f)
      << "the body was guided onto the seat";
  interact();
  frames(3);
  interact();  // the key's release, a few frames after its press, pulses again
  seconds(0.2f);
  EXPECT_FALSE(controller_->Sitting);
  // Waits as long as sitting down was given above, so a delayed return to the seat would show.
  seconds(2.5f);
  EXPECT_FALSE(controller_->Sitting) << "the release of the same press does not sit the body back down";
  EXPECT_TRUE(seat->canSit);
}

TEST_F(Street, TheRoomsBedLaysThePlayerOnItsMattressAPressGetsThemUpAndTheTelevisionIsSwitchedApart) {
  content::MapPlan plan;
  content::Place room{content::PlaceKind::Room, {0, 0, 6}, 180, ""};
  Object* parent = nullptr;
  {
    BuildScope build;
    parent = &world().create("Lugares");
    content::town::build_spot(plan, room, *parent);
  }
  frames(2);
  auto* bed = parent->get_in_children<game::SleepTrigger>();
  ASSERT_NE(bed, nullptr);
  // Placed directly at the bed, slightly above its origin, instead of walking there; the frames
  // that follow let the volume notice the body.
  player_->set_position(bed->object().position() + Vec3(0, 0.1f, 0));
  frames(3);
  interact();
  seconds(3.5f);
  EXPECT_TRUE(controller_->Sleeping);
  EXPECT_TRUE(bed->sitTaken);
  Object* hips = player_->get<Animator>()->get_bone_transform(HumanBone::hips);
  Object* mattress = parent->find("Cama");
  ASSERT_NE(mattress, nullptr);
  // Height and horizontal distance are checked apart: the hips must be 0.45 to 0.8 m above the
  // mattress's origin, and within 0.8 m of it seen from above.
  EXPECT_GT(hips->position().y - mattress->position().y, 0.45f) << "on the mattress, not in it";
  EXPECT_LT(hips->position().y - mattress->position().y, 0.8f) << "lying, not floating";
  EXPECT_LT(
      glm::distance(Vec2(hips->position().x, hips->position().z), Vec2(mattress->position().x, mattress->position().z)),
      0.8f)
      << "over the bed";
  interact();
  seconds(2.5f);
  EXPECT_FALSE(controller_->Sleeping);

  // Across the room, at the edge of where a press reaches the television, toward the bed: the press is the
  // television's alone.
  auto* tv = parent->get_in_children<game::TVTrigger>();
  ASSERT_NE(tv, nullptr);
  Object& reach = tv->object();
  float depth = reach.get<BoxCollider>()->size.z;
  // Half the depth reaches the volume's face and 0.25 m more puts the body's centre outside it, so
  // only the capsule's width still overlaps. With a depth of 2 m that is 1.25 m from the centre.
  player_->set_position(reach.position() - reach.forward() * (depth / 2 + 0.25f) + Vec3(0, 0.1f, 0));
  seconds(1);
  interact();
  seconds(2);
  EXPECT_TRUE(tv->TV->TV_On);
  EXPECT_FALSE(controller_->Sleeping) << "the bed's volume reaches as far as the television's";
  EXPECT_TRUE(bed->canSit);
}

}  // namespace
