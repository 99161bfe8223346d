// The camera's mapping between the world and the screen, the main camera, and particles that hit the world.

#include "engine/render/particle_system.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

class HeadlessRender : public RenderTest {
 protected:
  void SetUp() override { start(false, 1280, 720); }
  void TearDown() override {
    set_particle_collision_query(nullptr);
    RenderTest::TearDown();
  }
};

TEST_F(HeadlessRender, ScreenPointsAndRaysAgreeWithTheView) {
  Camera* cam;
  {
    BuildScope b;
    cam = &camera_at({0, 2, -10}, {0, 2, 0});
  }
  cam->field_of_view = 90;
  // Straight ahead lands in the middle of the screen, z metres in front.
  Vec3 middle = cam->world_to_screen_point({0, 2, 5});
  EXPECT_NEAR(middle.x, 640, 0.01f);
  EXPECT_NEAR(middle.y, 360, 0.01f);
  EXPECT_NEAR(middle.z, 15, 1e-3f);
  // With a 90° view, a point as far up as it is ahead sits at the top edge; screen y grows upwards.
  EXPECT_NEAR(cam->world_to_screen_point({0, 12, 0}).y, 720, 0.01f);
  // Positive x is to the right on screen.
  EXPECT_GT(cam->world_to_screen_point({1, 2, 0}).x, 640);

  Ray ray = cam->screen_point_to_ray({640, 360});
  EXPECT_NEAR(glm::length(ray.direction - kForward), 0, 1e-4f);
  Ray corner = cam->screen_point_to_ray({1280, 720});
  Vec3 back = cam->world_to_screen_point(corner.point(30));
  EXPECT_NEAR(back.x, 1280, 0.5f);
  EXPECT_NEAR(back.y, 720, 0.5f);

  Vec3 world = cam->viewport_to_world({0.25f, 0.75f, 8});
  Vec3 vp = cam->world_to_viewport_point(world);
  EXPECT_NEAR(vp.x, 0.25f, 1e-4f);
  EXPECT_NEAR(vp.y, 0.75f, 1e-4f);
  EXPECT_NEAR(vp.z, 8, 1e-4f);
}

TEST_F(HeadlessRender, MainCameraIsTheTaggedOneOrElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera *first, *tagged;
  {
    BuildScope b;
    first = &camera_at({0, 0, 0}, {0, 0, 1}, "Minimap");
    tagged = &camera_at({0, 0, 0}, {0, 0, 1}, "Player view");
  }
  EXPECT_EQ(Camera::main(), first);
  tagged->object().set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->set_enabled(false);
  EXPECT_EQ(Camera::main(), first);
}

TEST_F(HeadlessRender, ParticlesBounceOffWhatTheQueryHitsAndLoseLife) {
  int queries = 0;
  set_particle_collision_query([&](Vec3 from, Vec3 to, Vec3& hit, Vec3& normal) {
    ++queries;
    if (from.y < 0 || to.y >= 0) return false;
    hit = from + (to - from) * (from.y / (from.y - to.y));
    normal = kUp;
    return true;
  });
  ParticleSystem* ps;
  {
    BuildScope b;
    Object& o = world().create("Sparks");
    o.set_position({0, 1, 0});
    o.set_euler({90, 0, 0});  // the cone opens along forward, now straight down
    ps = &o.add<ParticleSystem>();
    ps->play_on_start = false;
    ps->rate = 0;
    ps->cone_angle = 0;
    ps->radius = 0;
    ps->random_spread = 0;
    ps->start_speed = 10;
    ps->start_lifetime = 4;
    ps->collisions = true;
    ps->bounce = 0.5f;
    ps->lifetime_loss = 0.5f;
  }
  ps->emit(1);
  ASSERT_EQ(ps->particle_count(), 1);
  for (int i = 0; i < 9; ++i) frames(1);  // 0.15 s: 1.5 m of fall, through the ground at y 0
  const auto& p = ps->particles().front();
  EXPECT_GT(queries, 0);
  EXPECT_GE(p.position.y, 0.0f) << "the particle never passes the ground";
  EXPECT_GT(p.velocity.y, 0.0f) << "it bounces up";
  EXPECT_NEAR(p.velocity.y, 5.0f, 0.5f) << "at half the speed it came down with";
  EXPECT_GT(p.age, 1.9f) << "and has lost half of its remaining life";

  set_particle_collision_query(nullptr);
  ps->emit(1);
  for (int i = 0; i < 9; ++i) frames(1);
  EXPECT_LT(ps->particles().back().position.y, 0.0f) << "without a query nothing stops it";
}

TEST_F(HeadlessRender, EmissionFollowsRateBurstsAndStop) {
  ParticleSystem* ps;
  {
    BuildScope b;
    ps = &world().create("Fountain").add<ParticleSystem>();
    ps->rate = 30;
    ps->bursts = {{0.5f, 20}};
    ps->start_lifetime = 10;
  }
  frames(1);
  EXPECT_TRUE(ps->is_playing());
  for (int i = 0; i < 59; ++i) frames(1);  // one second
  EXPECT_NEAR(ps->particle_count(), 30 + 20, 1);
  ps->stop();
  EXPECT_FALSE(ps->is_playing());
  int n = ps->particle_count();
  frames(30);
  EXPECT_EQ(ps->particle_count(), n) << "stopped: no new ones, the old ones live on";
  ps->stop(true);
  EXPECT_EQ(ps->particle_count(), 0);
}

}  // namespace
