// Renderers learn when a camera starts and stops seeing them, whether or not frames are drawn.

#include <string>
#include <vector>

#include "render_fixture.h"

using namespace render_test;

namespace {

// The same tests run in three modes, and their expectations do not depend on the mode, so
// visibility has to be worked out even when nothing is drawn. SetUp() empties this log and starts
// the engine; a test then builds its scene inside a BuildScope and steps frames. Watcher
// components append to the log as hooks arrive, so comparing the whole vector checks order and
// number at once, next to what is_visible() reports.
std::vector<std::string> g_events;

/// Logs the visibility hooks it receives, under its own name.
class Watcher : public Component {
 public:
  std::string tag;
  explicit Watcher(std::string t) : tag(std::move(t)) {}
  void on_became_visible() override { g_events.push_back(tag + " visible"); }
  void on_became_invisible() override { g_events.push_back(tag + " invisible"); }
};

// The name becomes part of the gtest name, so it may hold only letters, digits and underscores,
// and must differ between modes.
struct Mode {
  const char* name;
  bool gl;
  bool drawing;
};

class VisibilityTest : public RenderTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    g_events.clear();
    start(GetParam().gl);
    // This runs after start() because it changes the running engine, and it also runs when start()
    // has skipped.
    engine.drawing = GetParam().drawing;
  }
};

TEST_P(VisibilityTest, EveryComponentOfTheObjectHearsWhenItEntersAndLeavesTheView) {
  Camera* cam;
  MeshRenderer* box;
  {
    BuildScope b;
    cam = &camera_at({0, 0, -10}, {0, 0, 0});
    box = &shape(box_mesh(), std::make_shared<Material>("Box"), {0, 0, 0});
    box->object().add<Watcher>("a");
    box->object().add<Watcher>("b");
  }
  frames(1);
  // Both watchers sit on the box's own object and hear in the order they were added.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a visible", "b visible"}));
  EXPECT_TRUE(box->is_visible());

  g_events.clear();
  frames(2);
  EXPECT_TRUE(g_events.empty()) << "staying in view sends nothing more";

  // The camera looked along +z, which is yaw 0, so 180 puts the box right behind it.
  cam->object().set_euler({0, 180, 0});  // looking away
  frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a invisible", "b invisible"}));
  EXPECT_FALSE(box->is_visible());
}

TEST_P(VisibilityTest, ObjectsBeyondTheFarPlaneOrBehindTheCameraAreNotSeen) {
  struct Case {
    Vec3 where;
    bool seen;
  } cases[] = {
      {{0, 0, 20}, true}, {{0, 0, 120}, false}, {{0, 0, -30}, false}, {{40, 0, 5}, false}, {{3, 2, 5}, true},
  };
  Camera* cam;
  std::vector<MeshRenderer*> shapes;
  {
    BuildScope b;
    cam = &camera_at({0, 0, -10}, {0, 0, 0});
    // With the camera at z = -10 the far plane lies at z = 90: the box at 20 is 30 away and seen,
    // the one at 120 is 130 away and not. The box at (40, 0, 5) is only 15 ahead but 40 to the
    // side, which is outside the view.
    cam->far_clip = 100;
    for (const Case& c : cases) shapes.push_back(&shape(box_mesh(), std::make_shared<Material>(), c.where));
  }
  frames(1);
  for (size_t i = 0; i < shapes.size(); ++i)
    EXPECT_EQ(shapes[i]->is_visible(), cases[i].seen) << "box at z " << cases[i].where.z << " x " << cases[i].where.x;
}

TEST_P(VisibilityTest, CullingMaskHidesLayersFromOneCameraOnly) {
  Camera *main_cam, *map_cam;
  MeshRenderer* box;
  {
    BuildScope b;
    main_cam = &camera_at({0, 0, -10}, {0, 0, 0});
    box = &shape(box_mesh(), std::make_shared<Material>(), {0, 0, 0});
    box->object().set_layer(9);
    box->object().add<Watcher>("box");
    // Clears bit 9 alone, so this camera still shows the other 31 layers.
    main_cam->culling_mask = ~(1u << 9);
  }
  frames(1);
  EXPECT_FALSE(box->is_visible()) << "layer 9 is masked out";
  // A renderer that no camera has seen yet gets no invisible event; the hooks report changes only.
  EXPECT_TRUE(g_events.empty());

  {
    BuildScope b;
    map_cam = &camera_at({0, 20, 0}, {0, 0, 0}, "Map camera");
    map_cam->culling_mask = 1u << 9;
  }
  frames(1);
  EXPECT_TRUE(box->is_visible()) << "a second camera that shows layer 9 sees it";
  map_cam->set_enabled(false);
  frames(1);
  EXPECT_FALSE(box->is_visible());
  // Visibility is one state over all cameras: the map camera alone switched it on, and disabling
  // that camera switched it off, although the main camera was running throughout.
  EXPECT_EQ(g_events, (std::vector<std::string>{"box visible", "box invisible"}));
}

TEST_P(VisibilityTest, ADisabledRendererBecomesInvisibleAtOnce) {
  MeshRenderer* box;
  {
    BuildScope b;
    camera_at({0, 0, -10}, {0, 0, 0});
    box = &shape(box_mesh(), std::make_shared<Material>(), {0, 0, 0});
    box->object().add<Watcher>("box");
  }
  frames(1);
  box->set_enabled(false);
  // No frame is stepped between disabling and this check, so the hook has to run inside
  // set_enabled(). Becoming visible again does take a frame, since a camera has to find the box
  // first.
  EXPECT_EQ(g_events, (std::vector<std::string>{"box visible", "box invisible"}));
  g_events.clear();
  box->set_enabled(true);
  frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"box visible"}));
}

TEST_P(VisibilityTest, SkinnedBoundsFollowTheBones) {
  SkinnedMeshRenderer* skin;
  Object* bone;
  {
    BuildScope b;
    camera_at({0, 0, -10}, {0, 0, 0});
    Object& root = world().create("Body");
    bone = &world().create("Hip", &root);
    skin = &root.add<SkinnedMeshRenderer>();
    skin->mesh = box_mesh();
    // Every vertex needs an entry in both arrays. Here each one follows bone 0 with weight 1, so
    // the mesh moves rigidly with that bone.
    skin->mesh->bone_indices.assign(skin->mesh->positions.size(), glm::u16vec4(0));
    skin->mesh->bone_weights.assign(skin->mesh->positions.size(), Vec4(1, 0, 0, 0));
    // There is one bind pose per bone, in the order of skin->bones. Identity fits because the bone
    // starts at the origin.
    skin->mesh->bind_poses = {Mat4(1)};
    skin->bones = {Ref<Object>(bone)};
    skin->materials = {std::make_shared<Material>()};
  }
  frames(1);
  EXPECT_TRUE(skin->is_visible());
  bone->set_position({0, 0, -50});  // the bone carries the whole mesh behind the camera; the root stays
  frames(1);
  EXPECT_FALSE(skin->is_visible());
  // The box reaches 0.5 from the bone, so its bounds should end near z = -49.5; bounds taken from
  // the root would end at 0.5.
  EXPECT_LT(skin->world_bounds().max.z, -40.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, VisibilityTest,
                         ::testing::Values(Mode{"Headless", false, false}, Mode{"Drawing", true, true},
                                           Mode{"GlNotDrawing", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
