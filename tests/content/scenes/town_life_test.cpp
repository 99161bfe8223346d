// Life on foot in the two maps: the stands sell what they show and hand play back when their window closes, and every
// ladder mounts a body facing its rungs at both ends, on flat ground, with its top under the roof the body walks on;
// an apartment's sale sign and the way out of its door stand on open pavement.

#include <gtest/gtest.h>

#include "content/scenes/scene_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/character/ladder_volume.h"
#include "game/character/status.h"
#include "game/city/apartments.h"
#include "game/game_fixture.h"
#include "game/input/cursor_capture.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"

using namespace engine;

namespace {

class TownLifeTest : public GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!scenes().has("Cidade")) content::register_scenes();
    ASSERT_TRUE(scenes().load(GetParam()));
    frames(30);
    player_ = world().find_with_tag("Player");
    ASSERT_NE(player_, nullptr);
  }
  std::string current_map() const { return game::SceneInputManager::getPlayerInput()->current_action_map()->name(); }
  /// The window's button of this caption, among the visible ones.
  ui::Button* button(const std::string& caption) {
    for (ui::Button* b : world().find_all<ui::Button>())
      if (b->object().active() && b->object().name == caption) return b;
    return nullptr;
  }
  Object* player_ = nullptr;
};

TEST_P(TownLifeTest, AStandSellsItsOwnKindAndGivesPlayBackWhenItsWindowCloses) {
  auto stands = world().find_all<game::StatusStore>();
  ASSERT_GE(stands.size(), 2u);
  auto* ui = world().find_first<game::StatusStoreUI>();
  ASSERT_NE(ui, nullptr);
  for (game::StatusStore* stand : stands) {
    SCOPED_TRACE(stand->object().parent()->name);
    EXPECT_EQ(stand->storeUI.get(), ui);
    ASSERT_FALSE(stand->itens.empty());
    const bool food = stand->object().parent()->name == "Barraca de Comida";
    for (const game::Item& item : stand->itens) {
      EXPECT_EQ(item.type, food ? game::Item::Type::food : game::Item::Type::drink) << item.name;
      EXPECT_GT(item.price, 0);
      EXPECT_GT(item.amount, 0);
    }
    EXPECT_LE(stand->itens.size(), ui->itens.size()) << "a row for every article";
  }

  game::StatusStore& stand = *stands.front();
  player_->set_position(stand.object().position() + Vec3(0, -0.9f, 0));
  frames(30);
  ASSERT_TRUE(ui->canvas && ui->canvas->active()) << "walking up to the counter opens the window";
  EXPECT_TRUE(game::GlobalObjects::instance->InHardMenu);
  EXPECT_EQ(current_map(), "UI");
  EXPECT_FALSE(game::CursorCapture::wanted()) << "the mouse is free while the window is open";
  ASSERT_NE(ui::EventSystem::current().selected(), nullptr) << "a gamepad starts on the first article";

  game::GlobalObjects::instance->Dinheiro = 100;
  ui::Button* buy = button("Comprar");
  ASSERT_NE(buy, nullptr);
  buy->on_click();
  frames(2);
  EXPECT_EQ(game::GlobalObjects::instance->Dinheiro, 100 - stand.itens.front().price);

  ui::Button* close = button("Fechar");
  ASSERT_NE(close, nullptr);
  close->on_click();
  frames(30);
  EXPECT_FALSE(ui->canvas->active());
  EXPECT_FALSE(game::GlobalObjects::instance->InHardMenu);
  EXPECT_EQ(current_map(), "Character") << "closing the window gives play back";
  EXPECT_TRUE(game::CursorCapture::wanted());
}

TEST_P(TownLifeTest, EveryLadderMountsAFacingBodyAtBothEndsAndTopsOutUnderTheRoof) {
  auto ladders = world().find_all_with_tag("Ladder");
  ASSERT_FALSE(ladders.empty());
  for (Object* ladder : ladders) {
    SCOPED_TRACE(ladder->parent()->name);
    for (const char* end_name : {"Base", "Topo"}) {
      SCOPED_TRACE(end_name);
      Object* end = ladder->find(end_name);
      ASSERT_NE(end, nullptr);
      auto* volume = end->get<game::LaddeTriggers>();
      ASSERT_NE(volume, nullptr);
      EXPECT_EQ(volume->FromTop, std::string(end_name) == "Topo");
      ASSERT_TRUE(volume->LadderPos && volume->HandPos && volume->FootPos);
      // The climber faces the rungs, into the wall, an arm's length in front of them.
      EXPECT_GT(dot(volume->LadderPos->forward(), ladder->forward()), 0.99f);
      Vec3 line = ladder->inverse_transform_point(volume->LadderPos->position());
      EXPECT_NEAR(line.z, -0.3f, 0.05f);
      EXPECT_NEAR(line.x, 0, 0.01f);
      EXPECT_EQ(end->layer(), kIgnoreRaycastLayer) << "the probes and the camera see through the volume";
    }
    // The foot of the ladder stands on ground under the climbing line, not at the edge of a plinth.
    Vec3 foot = ladder->transform_point({0, 0.3f, -0.3f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(foot, {0, -1, 0}, hit, 1, kDefaultRaycastLayers, QueryTriggers::Ignore));
    EXPECT_NEAR(hit.point.y, ladder->position().y, 0.05f);
    // The roof the body steps off onto is where the top's hand hold lies.
    Object* top = ladder->find("PontoDoTopo");
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(Physics::raycast(top->position() + Vec3(0, 2, 0), {0, -1, 0}, hit, 3, kDefaultRaycastLayers,
                                 QueryTriggers::Ignore));
    EXPECT_NEAR(hit.point.y, top->position().y, 0.05f);
    Vec3 hand = ladder->find("Topo")->get<game::LaddeTriggers>()->HandPos->position();
    EXPECT_NEAR(hand.y - hit.point.y, 0.09f, 0.05f) << "the hand closes on the roof's edge";
  }
}

/// Standing room for a body at a point on the ground: nothing solid where it stands, the ground just under it.
void expect_open(const Vec3& at, const std::string& what) {
  EXPECT_TRUE(
      Physics::overlap_sphere(at + Vec3(0, 1.0f, 0), 0.4f, kDefaultRaycastLayers, QueryTriggers::Ignore).empty())
      << what << " is inside something";
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(at + Vec3(0, 2, 0), Vec3(0, -1, 0), hit, 4)) << what;
  EXPECT_NEAR(hit.point.y, at.y, 0.5f) << what << " stands on the ground";
}

TEST_P(TownLifeTest, AnApartmentsSignAndTheWayOutOfItsDoorAreOpenPavement) {
  auto apartments = world().find_all<game::ApartmentInfo>();
  ASSERT_FALSE(apartments.empty());
  for (game::ApartmentInfo* flat : apartments) {
    SCOPED_TRACE(flat->ApartmentName);
    for (auto* door : flat->object().get_all_in_children<game::ApartmentTeleport>(true))
      if (!door->Inside) expect_open(door->GoTo->position(), "the way out");
    if (auto* sign = flat->object().get_in_children<game::ApartmentSale>(true); sign && !flat->owned())
      expect_open(sign->object().position() + sign->object().forward() * -1.5f, "the buyer's spot");
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, TownLifeTest, ::testing::Values("Cidade", "Vila"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
