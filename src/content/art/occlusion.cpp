#include "content/art/occlusion.h"

#include <algorithm>
#include <thread>

namespace content::art {

using engine::Vec3;
using engine::Vec4;

namespace {

// Triangles sorted into a grid of cells, so that a short ray tests only those nearby.
class TriangleGrid {
 public:
  explicit TriangleGrid(const engine::Mesh& mesh, float cell) : mesh_(mesh), cell_(cell) {
    engine::Bounds b = bounds_of(mesh);
    origin_ = b.min;
    dims_ = glm::max(glm::ivec3(glm::ceil(b.size() / cell_)), glm::ivec3(1));
    cells_.resize(size_t(dims_.x) * dims_.y * dims_.z);
    for (const auto& s : mesh.submeshes)
      for (size_t i = 0; i + 2 < s.size(); i += 3) insert({s[i], s[i + 1], s[i + 2]});
    stamp_.assign(tris_.size(), 0);
  }

  /// Distance to the first triangle along the ray, or `max_t` when nothing is nearer.
  float cast(const Vec3& from, const Vec3& dir, float max_t) {
    ++ray_;
    float best = max_t;
    // Samples a third of a cell apart: what a ray misses by cutting a cell's corner is too small to see.
    const float step = cell_ / 3;
    glm::ivec3 last(-1);
    for (float t = 0; t <= best + step; t += step) {
      glm::ivec3 c = cell_of(from + dir * std::min(t, best));
      if (c == last) continue;
      last = c;
      test_cell(c, from, dir, best);
    }
    return best;
  }

 private:
  static engine::Bounds bounds_of(const engine::Mesh& mesh) {
    engine::Bounds b{mesh.positions.empty() ? Vec3(0) : mesh.positions[0],
                     mesh.positions.empty() ? Vec3(0) : mesh.positions[0]};
    for (const Vec3& p : mesh.positions) b.encapsulate(p);
    return b;
  }

  glm::ivec3 cell_of(const Vec3& p) const { return glm::ivec3(glm::floor((p - origin_) / cell_)); }

  bool valid(const glm::ivec3& c) const {
    return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < dims_.x && c.y < dims_.y && c.z < dims_.z;
  }
  size_t index(const glm::ivec3& c) const { return (size_t(c.z) * dims_.y + c.y) * dims_.x + c.x; }

  void insert(const glm::uvec3& tri) {
    uint32_t id = static_cast<uint32_t>(tris_.size());
    tris_.push_back(tri);
    const Vec3 &a = mesh_.positions[tri.x], &b = mesh_.positions[tri.y], &c = mesh_.positions[tri.z];
    glm::ivec3 lo = glm::clamp(cell_of(glm::min(a, glm::min(b, c))), glm::ivec3(0), dims_ - 1);
    glm::ivec3 hi = glm::clamp(cell_of(glm::max(a, glm::max(b, c))), glm::ivec3(0), dims_ - 1);
    for (int z = lo.z; z <= hi.z; ++z)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int x = lo.x; x <= hi.x; ++x) cells_[index({x, y, z})].push_back(id);
  }

  void test_cell(const glm::ivec3& c, const Vec3& from, const Vec3& dir, float& best) {
    if (!valid(c)) return;
    for (uint32_t id : cells_[index(c)]) {
      if (stamp_[id] == ray_) continue;
      stamp_[id] = ray_;
      float t = hit(tris_[id], from, dir);
      if (t > 0 && t < best) best = t;
    }
  }

  // Either side of a triangle blocks light.
  float hit(const glm::uvec3& tri, const Vec3& o, const Vec3& d) const {
    const Vec3 &a = mesh_.positions[tri.x], &b = mesh_.positions[tri.y], &c = mesh_.positions[tri.z];
    Vec3 e1 = b - a, e2 = c - a, pv = glm::cross(d, e2);
    float det = glm::dot(e1, pv);
    if (std::abs(det) < 1e-12f) return -1;
    float inv = 1 / det;
    Vec3 tv = o - a;
    float u = glm::dot(tv, pv) * inv;
    if (u < 0 || u > 1) return -1;
    Vec3 qv = glm::cross(tv, e1);
    float v = glm::dot(d, qv) * inv;
    if (v < 0 || u + v > 1) return -1;
    return glm::dot(e2, qv) * inv;
  }

  const engine::Mesh& mesh_;
  float cell_;
  Vec3 origin_{0};
  glm::ivec3 dims_{1};
  std::vector<glm::uvec3> tris_;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<uint32_t> stamp_;
  uint32_t ray_ = 0;
};

// Directions spread evenly over the upper hemisphere (z up), denser towards the pole as a cosine weight wants.
std::vector<Vec3> hemisphere(int count) {
  std::vector<Vec3> dirs;
  const float golden = engine::kPi * (3 - std::sqrt(5.0f));
  for (int i = 0; i < count; ++i) {
    float r = std::sqrt((float(i) + 0.5f) / float(count));
    float a = golden * float(i);
    dirs.push_back({r * std::cos(a), r * std::sin(a), std::sqrt(std::max(0.0f, 1 - r * r))});
  }
  return dirs;
}

float gather(TriangleGrid& grid, const std::vector<Vec3>& dirs, const Vec3& point, const Vec3& normal,
             const Occlusion& s) {
  Vec3 n = engine::normalized(normal);
  if (glm::length(n) < 0.5f) return 0;
  Vec3 t = std::abs(n.y) < 0.9f ? glm::normalize(glm::cross(engine::kUp, n)) : engine::kRight;
  Vec3 b = glm::cross(n, t);
  Vec3 from = point + n * 0.002f;
  float blocked = 0;
  for (const Vec3& d : dirs) {
    Vec3 dir = t * d.x + b * d.y + n * d.z;
    float hit = grid.cast(from, dir, s.distance);
    if (s.ground && dir.y < -1e-4f) {
      float to_ground = (s.ground_height - from.y) / dir.y;
      if (to_ground >= 0) hit = std::min(hit, to_ground);
    }
    if (hit < s.distance) blocked += 1 - hit / s.distance;
  }
  return blocked / float(dirs.size());
}

float cell_size(const Occlusion& s) { return std::max(0.05f, s.distance * 0.25f); }

}  // namespace

float occlusion_at(const engine::Mesh& mesh, const Vec3& point, const Vec3& normal, const Occlusion& settings) {
  TriangleGrid grid(mesh, cell_size(settings));
  return gather(grid, hemisphere(settings.rays), point, normal, settings);
}

void bake_occlusion(engine::Mesh& mesh, const Occlusion& settings) {
  if (mesh.positions.empty()) return;
  if (mesh.colors.size() != mesh.positions.size()) mesh.colors.resize(mesh.positions.size(), Vec4(1));
  if (mesh.normals.size() != mesh.positions.size()) mesh.recalculate_normals();
  std::vector<Vec3> dirs = hemisphere(std::max(1, settings.rays));
  // Vertices are independent, so the work is split over the cores; each worker casts through its own grid.
  const size_t count = mesh.positions.size();
  std::vector<float> occlusion(count, 0.0f);
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  if (count < 256) workers = 1;
  auto work = [&](size_t begin, size_t end) {
    TriangleGrid grid(mesh, cell_size(settings));
    for (size_t i = begin; i < end; ++i)
      occlusion[i] = gather(grid, dirs, mesh.positions[i], mesh.normals[i], settings);
  };
  std::vector<std::thread> threads;
  size_t chunk = (count + workers - 1) / workers;
  for (unsigned w = 1; w < workers; ++w)
    threads.emplace_back(work, std::min(count, w * chunk), std::min(count, (w + 1) * chunk));
  work(0, std::min(count, chunk));
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < count; ++i) {
    float k = 1 - settings.strength * occlusion[i];
    mesh.colors[i] = Vec4(Vec3(mesh.colors[i]) * k, mesh.colors[i].w);
  }
  mesh.mark_changed();
}

}  // namespace content::art
