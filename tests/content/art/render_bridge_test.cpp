// Kit materials become shared engine materials with the right way of shading.

#include <gtest/gtest.h>

#include "content/art/materials.h"
#include "content/art/render_bridge.h"

namespace content::art {
namespace {

// Looks up kit materials through the bridge and compares the returned pointers, so that a second
// lookup must give the very same object and not an equal copy.
TEST(RenderBridge, MaterialsShadeAsTheirKindAndAreSharedByName) {
  clear_shared();
  EXPECT_EQ(shared_material(materials::light())->shader, engine::ShaderKind::Unlit);
  EXPECT_EQ(shared_material(materials::glass())->shader, engine::ShaderKind::Transparent);
  engine::MaterialPtr plaster = shared_material(materials::plaster());
  EXPECT_EQ(plaster->shader, engine::ShaderKind::Lit);
  ASSERT_TRUE(plaster->main_texture());
  EXPECT_EQ(plaster->main_texture()->width(), 256);
  EXPECT_EQ(shared_material(materials::plaster()), plaster);
  // Two different materials must also hold one texture object between them.
  EXPECT_EQ(shared_material(materials::concrete())->main_texture(), plaster->main_texture());
  clear_shared();
}

}  // namespace
}  // namespace content::art
