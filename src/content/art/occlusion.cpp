#include "content/art/occlusion.h"

#include <algorithm>
#include <thread>

namespace content::art {

using engine::Vec3;
using engine::Vec4;

namespace {

// Which triangles the current ray has tested already, one per thread.
struct Marks {
  std::vector<uint32_t> stamp;
  uint32_t ray = 0;
};

// Triangles sorted into a grid of cells, so that a short ray tests only those nearby. Read-only once built.
class TriangleGrid {
 public:
  explicit TriangleGrid(const engine::Mesh& mesh, float cell) : mesh_(mesh), cell_(cell) {
    engine::Bounds b = bounds_of(mesh);
    origin_ = b.min;
    dims_ = glm::max(glm::ivec3(glm::ceil(b.size() / cell_)), glm::ivec3(1));
    cells_.resize(size_t(dims_.x) * dims_.y * dims_.z);
    for (const auto& s : mesh.submeshes)
      for (size_t i = 0; i + 2 < s.size(); i += 3) insert({s[i], s[i + 1], s[i + 2]});
  }

  Marks marks() const { return {std::vector<uint32_t>(tris_.size(), 0), 0}; }

  /// Distance to the first triangle along the ray, or `max_t` when nothing is nearer.
  float cast(const Vec3& from, const Vec3& dir, float max_t, Marks& marks) const {
    ++marks.ray;
    // Nothing lies beyond the grid: stop where the ray leaves it.
    float best = std::min(max_t, exit_distance(from, dir));
    if (best <= 0) return max_t;
    const float reach = best;
    // Samples a third of a cell apart: what a ray misses by cutting a cell's corner is too small to see.
    const float step = cell_ / 3;
    glm::ivec3 last(-1);
    for (float t = 0; t <= best + step; t += step) {
      glm::ivec3 c = cell_of(from + dir * std::min(t, best));
      if (c == last) continue;
      last = c;
      test_cell(c, from, dir, best, marks);
    }
    return best < reach ? best : max_t;
  }

 private:
  static engine::Bounds bounds_of(const engine::Mesh& mesh) {
    engine::Bounds b{mesh.positions.empty() ? Vec3(0) : mesh.positions[0],
                     mesh.positions.empty() ? Vec3(0) : mesh.positions[0]};
    for (const Vec3& p : mesh.positions) b.encapsulate(p);
    return b;
  }

  float exit_distance(const Vec3& from, const Vec3& dir) const {
    const Vec3 lo = origin_, hi = origin_ + Vec3(dims_) * cell_;
    float t = 1e30f;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(dir[i]) < 1e-9f) {
        if (from[i] < lo[i] || from[i] > hi[i]) return 0;
        continue;
      }
      float far = ((dir[i] > 0 ? hi[i] : lo[i]) - from[i]) / dir[i];
      t = std::min(t, far);
    }
    return t;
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

  void test_cell(const glm::ivec3& c, const Vec3& from, const Vec3& dir, float& best, Marks& marks) const {
    if (!valid(c)) return;
    for (uint32_t id : cells_[index(c)]) {
      if (marks.stamp[id] == marks.ray) continue;
      marks.stamp[id] = marks.ray;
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

float gather(const TriangleGrid& grid, Marks& marks, const std::vector<Vec3>& dirs, const Vec3& point,
             const Vec3& normal, const Occlusion& s) {
  Vec3 n = engine::normalized(normal);
  if (glm::length(n) < 0.5f) return 0;
  Vec3 t = std::abs(n.y) < 0.9f ? glm::normalize(glm::cross(engine::kUp, n)) : engine::kRight;
  Vec3 b = glm::cross(n, t);
  Vec3 from = point + n * 0.002f;
  float blocked = 0;
  for (const Vec3& d : dirs) {
    Vec3 dir = t * d.x + b * d.y + n * d.z;
    float hit = grid.cast(from, dir, s.distance, marks);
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
  Marks marks = grid.marks();
  return gather(grid, marks, hemisphere(std::max(1, settings.rays)), point, normal, settings);
}

void bake_occlusion(engine::Mesh& mesh, const Occlusion& settings) {
  if (mesh.positions.empty()) return;
  if (mesh.colors.size() != mesh.positions.size()) mesh.colors.resize(mesh.positions.size(), Vec4(1));
  if (mesh.normals.size() != mesh.positions.size()) mesh.recalculate_normals();
  const TriangleGrid grid(mesh, cell_size(settings));
  const std::vector<Vec3> dirs = hemisphere(std::max(1, settings.rays));
  // Each vertex is gathered on its own, so the work splits across threads and the result stays the same.
  const size_t n = mesh.positions.size();
  // Small meshes are quicker on one thread than the threads take to start.
  const size_t workers = n < 256 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  const size_t chunk = (n + workers - 1) / workers;
  std::vector<float> shade(n, 1);
  auto work = [&](size_t from, size_t to) {
    Marks marks = grid.marks();
    for (size_t i = from; i < to; ++i)
      shade[i] = 1 - settings.strength * gather(grid, marks, dirs, mesh.positions[i], mesh.normals[i], settings);
  };
  std::vector<std::thread> threads;
  for (size_t from = chunk; from < n; from += chunk) threads.emplace_back(work, from, std::min(n, from + chunk));
  work(0, std::min(n, chunk));
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < n; ++i) mesh.colors[i] = Vec4(Vec3(mesh.colors[i]) * shade[i], mesh.colors[i].w);
  mesh.mark_changed();
}

}  // namespace content::art
