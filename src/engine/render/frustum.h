#pragma once
// The six planes of a view, for testing many boxes against one camera.

#include "engine/core/math.h"

namespace engine {

struct Frustum {
  Vec4 planes[6];

  explicit Frustum(const Mat4& view_projection) {
    // Each plane is a sum or difference of rows of the view-projection; inside is where all six are positive.
    Mat4 m = glm::transpose(view_projection);
    planes[0] = m[3] + m[0];
    planes[1] = m[3] - m[0];
    planes[2] = m[3] + m[1];
    planes[3] = m[3] - m[1];
    planes[4] = m[3] + m[2];
    planes[5] = m[3] - m[2];
  }

  bool overlaps(const Bounds& box) const {
    for (const Vec4& p : planes) {
      Vec3 c{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y, p.z >= 0 ? box.max.z : box.min.z};
      if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < 0) return false;
    }
    return true;
  }
};

}  // namespace engine
