#include "content/art/police_post.h"

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"

namespace content::art {

Model police_post() {
  const Vec3 size = kPolicePostSize;
  const Color white = Color::rgb(colors::kWhitePlaster), blue = Color::rgb(0x1f4e9a), navy = Color::rgb(0x17253f);
  MeshBuilder b("police post");
  int plaster = b.material(materials::plaster()), paint = b.material(materials::paint());
  int glass = b.material(materials::glass()), light = b.material(materials::light());
  b.add(box({size.x, size.y - 0.3f, size.z}, 0.05f, 1), place({0, (size.y - 0.3f) / 2, 0}), white, plaster);
  // The blue band under the windows, and the plinth.
  b.add(box({size.x + 0.04f, 0.22f, size.z + 0.04f}), place({0, 0.95f, 0}), blue, paint);
  b.add(box({size.x + 0.06f, 0.14f, size.z + 0.06f}), place({0, 0.07f, 0}), navy, paint);
  // Windows on the three sides without the door, and the door with a pane of its own.
  b.add(box({size.x - 0.5f, 0.9f, 0.04f}), place({0, 1.6f, size.z / 2 + 0.01f}), Color::rgb(0x8fb4c8), glass);
  for (float x : {-size.x / 2 - 0.01f, size.x / 2 + 0.01f})
    b.add(box({0.04f, 0.9f, size.z - 0.5f}), place({x, 1.6f, 0}), Color::rgb(0x8fb4c8), glass);
  b.add(box({0.9f, 2.0f, 0.05f}), place({0.6f, 1.0f, -size.z / 2 - 0.01f}), blue, paint);
  b.add(box({0.6f, 0.5f, 0.03f}), place({0.6f, 1.5f, -size.z / 2 - 0.04f}), Color::rgb(0x8fb4c8), glass);
  b.add(box({0.9f, 0.5f, 0.04f}), place({-0.7f, 1.6f, -size.z / 2 - 0.01f}), Color::rgb(0x8fb4c8), glass);
  // A flat roof with an overhang, a sign board above the door, and the light bar, red and blue.
  b.add(box({size.x + 0.5f, 0.16f, size.z + 0.5f}, 0.04f, 1), place({0, size.y - 0.22f, 0}), navy, paint);
  b.add(box({size.x - 0.2f, 0.34f, 0.06f}), place({0, size.y - 0.5f, -size.z / 2 - 0.04f}), blue, paint);
  b.add(box({size.x - 0.6f, 0.08f, 0.02f}), place({0, size.y - 0.5f, -size.z / 2 - 0.08f}), white, light);
  b.add(box({0.9f, 0.12f, 0.3f}, 0.03f, 1), place({0, size.y - 0.08f, 0}), navy, paint);
  b.add(box({0.4f, 0.14f, 0.26f}, 0.04f, 1), place({-0.22f, size.y + 0.05f, 0}), Color::rgb(0xe0302a), light);
  b.add(box({0.4f, 0.14f, 0.26f}, 0.04f, 1), place({0.22f, size.y + 0.05f, 0}), Color::rgb(0x2a5ae0), light);
  return b.build();
}

}  // namespace content::art
