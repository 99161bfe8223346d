/*
 * Draws a frame's camera views with OpenGL ES and puts the result on the screen. For each view it
 * fills one uniform block, renders the sun's shadow map, then draws opaque meshes, sky, blended
 * meshes, particles and flares into the camera's texture, the screen or an offscreen scene buffer.
 * After the last view that buffer is resolved and stretched onto the screen. Programs, buffers and
 * a cache of GL state are shared by these steps, so state must be changed through the cache's
 * setters or the cache reset afterwards. Starting must succeed before drawing, and the GL context
 * must be current throughout.
 */
#include "engine/render/frame_renderer.h"

#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/core/display.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/gpu_state.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Sizes the light arrays of FrameBlock, so the shaders' block has to change along with it.
constexpr int kMaxLights = 8;
constexpr GLuint kFrameBinding = 0;
constexpr int kMainUnit = 0;
constexpr int kShadowUnit = 1;
// Also the idle time after which an occlusion probe is dropped. A probe last used in frame 10 is
// 290 frames old at frame 300 and stays; at frame 600 it goes.
constexpr uint64_t kMeshPurgeFrames = 300;  // how often meshes nobody holds are freed
// The sun's shadow square: its half width and how far ahead of the camera its centre lies, as shares of the
// shadow distance; how far back along the sun its eye stands, in half widths; and the depth bias of casters.
constexpr float kShadowRadiusShare = 0.6f;
constexpr float kShadowCenterAhead = 0.45f;
constexpr float kShadowEyeBack = 3.0f;
constexpr float kShadowSlopeBias = 1.5f;
constexpr float kShadowConstantBias = 3.0f;
// This is the offset at a shadow distance of 50, where the square's half width is 30. shadow_pass
// scales it in proportion, so a distance of 100 gives 0.08.
constexpr float kShadowNormalOffset = 0.04f;  // metres along the normal before the shadow lookup

// Mirrors the Frame block of the shaders (std140: only vec4, mat4 and ivec4).
struct FrameBlock {
  // The struct is copied to the GPU byte for byte, so order and types must match the shader block.
  // Members that are multiples of 16 bytes leave no padding: three matrices, 37 vec4 and one ivec4
  // make 800 bytes.
  Mat4 view_proj, inv_view_proj, shadow_matrix;
  Vec4 camera_pos, sun_dir, sun_color, amb_sky, amb_equator, amb_ground, fog_color, fog_params, shadow_params;
  Vec4 sky_top, sky_horizon, sky_ground, sky_params;
  Vec4 light_pos[kMaxLights], light_color[kMaxLights], light_dir[kMaxLights];
  glm::ivec4 light_count;
};

// Uploaded as it lies in memory: position at byte 0, uv at 12, colour at 20, 24 bytes in all. The
// attribute pointers set up in start depend on this layout.
struct SpriteVertex {
  float pos[3];
  float uv[2];
  uint8_t color[4];
};

float to_linear(float v) { return std::pow(std::clamp(v, 0.0f, 1.0f), 2.2f); }
// The scale is applied after the clamp and the curve, so white at intensity 3 gives 3 and is not
// cut to 1. Alpha is coverage, not light, and passes through unchanged.
Vec4 linear(Color c, float scale = 1.0f) {
  return {to_linear(c.r) * scale, to_linear(c.g) * scale, to_linear(c.b) * scale, c.a};
}
// Adding 0.5 rounds to the nearest step, so 0.5 gives 128. The clamp keeps the value inside what
// the cast to eight bits can hold.
uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct Program {
  GLuint id = 0;
  GLint model = -1, normal_matrix = -1, tex_st = -1, color = -1, emission = -1, params = -1, bones = -1;
  uint64_t bound_material = 0;
};

enum class Blend { Off, Alpha, Add };

// Builds both stages from the same header, so they agree on the defines and the Frame block. The
// version directive has to come first in the source, hence the defines follow it. A uniform that a
// shader lacks gets location -1, which glUniform calls ignore. Returns false with the linker's
// message in error, leaving id 0.
bool make_program(Program& p, const std::string& defines, const char* vs, const char* fs, std::string& error) {
  std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines + shaders::kFrameBlock;
  p.id = gl::link_program(head + shaders::kSkinning + vs, head + fs, error);
  if (!p.id) return false;
  GLuint block = glGetUniformBlockIndex(p.id, "Frame");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(p.id, block, kFrameBinding);
  p.model = glGetUniformLocation(p.id, "u_model");
  p.normal_matrix = glGetUniformLocation(p.id, "u_normal_matrix");
  p.tex_st = glGetUniformLocation(p.id, "u_tex_st");
  p.color = glGetUniformLocation(p.id, "u_color");
  p.emission = glGetUniformLocation(p.id, "u_emission");
  p.params = glGetUniformLocation(p.id, "u_params");
  p.bones = glGetUniformLocation(p.id, "u_bones");
  glUseProgram(p.id);
  // Sampler units belong to the program, so setting them once here lasts for its lifetime. The
  // program has to be in use for glUniform1i to reach it.
  glUniform1i(glGetUniformLocation(p.id, "u_main_tex"), kMainUnit);
  glUniform1i(glGetUniformLocation(p.id, "u_shadow_map"), kShadowUnit);
  return true;
}

/// One sub-mesh to draw with one material.
struct Item {
  // These pointers own nothing. Items are gathered and drawn within one pass, so a cached mesh
  // must keep its address while later renderers upload theirs.
  Program* program;
  const Material* material;
  GpuMesh* mesh;
  int submesh;
  const Renderer* renderer;
  Mat4 model;
  int skin = -1;  // index into the view's skin rows
  float distance = 0;
  Blend blend = Blend::Off;
};

}  // namespace

struct FrameRenderer::Impl {
  Program lit[2], unlit[2], depth[2], sky, sprite, flare;
  GLuint ubo = 0;
  GLuint empty_vao = 0;
  GLuint sprite_vao = 0, sprite_vbo = 0;
  GpuMeshCache meshes;
  TexturePtr white = Texture::solid(Color{1, 1, 1, 1});
  MaterialPtr default_material = std::make_shared<Material>("Default");
  MaterialPtr default_particles = std::make_shared<Material>("Default-Particle", ShaderKind::Particles);
  // The sun's shadow map.
  GLuint shadow_fbo = 0, shadow_tex = 0;
  int shadow_size = 0;
  // Where screen cameras draw when the screen needs anti-aliasing or a lower resolution.
  GLuint scene_fbo = 0, scene_color = 0, scene_depth = 0;
  GLuint resolve_fbo = 0, resolve_color = 0;
  int scene_w = 0, scene_h = 0, scene_samples = 0;
  // Decided anew each frame by ensure_scene_target. When it turns false the buffers stay allocated
  // for later use.
  bool offscreen = false;
  uint64_t frame = 0;
  // Cached state.
  GLuint current_program = 0;
  GLuint current_vao = 0;
  int cull = -1;  // 0 off, 1 clockwise front, 2 counter-clockwise front
  Blend blend = Blend::Off;
  bool depth_write = true;
  // Filled by the shadow pass and again by collect. Items refer to an entry by index because a
  // growing outer vector moves its elements.
  std::vector<std::vector<Vec4>> skin_rows;
  // Scratch vertices shared by particles, probes and flares. Each user has to leave the list
  // empty, since issue_probes counts its quads from vertex 0.
  std::vector<SpriteVertex> sprites;

  bool start(std::string& error);
  void shutdown();
  GpuMesh* gpu_mesh(const MeshPtr& mesh);
  void ensure_scene_target();
  void ensure_shadow_map(int size);
  FrameBlock frame_block(const Camera& cam) const;
  void lights_into(FrameBlock& fb, const Camera& cam) const;
  void draw_casters(const Mat4& light_vp, const FrameBlock& fb, const std::vector<Renderer*>& casters, int size,
                    RenderStats& stats);
  bool shadow_pass(const Camera& cam, const std::vector<Renderer*>& casters, FrameBlock& fb, RenderStats& stats);
  void draw_view(const CameraView& view, const std::vector<Renderer*>& casters, GLuint fbo, int fw, int fh,
                 RenderStats& stats);
  int skin_of(const Renderer& r);
  void collect(const CameraView& view, std::vector<Item>& opaque, std::vector<Item>& blended);
  void draw_items(std::vector<Item>& items, RenderStats& stats);
  void draw_item(const Item& item, RenderStats& stats);
  void bind_material(Program& p, const Material& m);
  void draw_sky();
  void draw_particles(const CameraView& view, RenderStats& stats);
  struct Glow {
    const void* source;
    Vec3 position;
    Color color;
    float size;
    float fade;  // metres; 0 never fades
  };
  struct Probe {
    GLuint query = 0;
    bool pending = false;
    bool visible = false;
    uint64_t used = 0;
  };
  // A map keeps its nodes in place when others are inserted, so the Probe pointers in probe_points
  // stay valid while a view is drawn. Idle entries are erased in draw before the first view.
  std::map<std::pair<const void*, const void*>, Probe> probes;  // by glow and camera
  std::vector<std::pair<Probe*, Vec3>> probe_points;
  std::vector<Glow> glows_for(const Camera& cam) const;
  bool glow_seen(const void* source, const Camera& cam, Vec3 ndc);
  void issue_probes(const Camera& cam);
  void draw_flares(const Camera& cam, RenderStats& stats);
  void flush_sprites();
  void present(bool screen_drawn);
  void use(const Program& p) {
    if (current_program != p.id) glUseProgram(current_program = p.id);
  }
  void set_vao(GLuint vao) {
    if (current_vao != vao) glBindVertexArray(current_vao = vao);
  }
  // The cached mode starts at -1, meaning unknown, so the first request goes through whatever it
  // is. Switching between 1 and 2 changes just the winding, as culling is already on.
  void set_cull(int mode) {
    if (mode == cull) return;
    if (mode == 0) {
      glDisable(GL_CULL_FACE);
    } else {
      if (cull <= 0) glEnable(GL_CULL_FACE);
      glFrontFace(mode == 1 ? GL_CW : GL_CCW);
    }
    cull = mode;
  }
  void set_blend(Blend b) {
    if (b == blend) return;
    if (b == Blend::Off) {
      glDisable(GL_BLEND);
    } else {
      if (blend == Blend::Off) glEnable(GL_BLEND);
      // Alpha gets its own factors so that drawing over an opaque target keeps it opaque: source
      // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1. Using the colour factors for alpha as well would give
      // 0.75.
      if (b == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else
        glBlendFunc(GL_ONE, GL_ONE);
    }
    blend = b;
  }
  void set_depth_write(bool on) {
    if (on != depth_write) glDepthMask((depth_write = on) ? GL_TRUE : GL_FALSE);
  }
  // Brings the cache and GL back into step after code that changes state directly. Program 0,
  // vertex array 0 and cull -1 match nothing the setters are asked for, so the next request
  // reaches GL. Blending and the depth mask have no such unknown value and are therefore set for
  // real.
  void reset_cache() {
    current_program = current_vao = 0;
    cull = -1;
    blend = Blend::Off;
    depth_write = true;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
};

// Index 0 of each program pair is for static meshes and index 1 for skinned ones. The first shader
// that fails to link ends the start with its message; programs built before it stay until
// shutdown.
bool FrameRenderer::Impl::start(std::string& error) {
  const char* skinned = "#define SKINNED\n";
  for (int s = 0; s < 2; ++s) {
    std::string d = s ? skinned : "";
    if (!make_program(lit[s], d + "#define LIT\n", shaders::kSurfaceVertex, shaders::kSurfaceFragment, error) ||
        !make_program(unlit[s], d, shaders::kSurfaceVertex, shaders::kSurfaceFragment, error) ||
        !make_program(depth[s], d, shaders::kDepthVertex, shaders::kDepthFragment, error))
      return false;
  }
  if (!make_program(sky, "", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
      !make_program(sprite, "", shaders::kParticleVertex, shaders::kParticleFragment, error) ||
      !make_program(flare, "", shaders::kFlareVertex, shaders::kFlareFragment, error))
    return false;
  glGenBuffers(1, &ubo);
  glBindBuffer(GL_UNIFORM_BUFFER, ubo);
  // Storage is reserved once at full size and later updated with glBufferSubData, so the binding
  // point made below stays good for all programs.
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, ubo);
  glGenVertexArrays(1, &empty_vao);
  glGenVertexArrays(1, &sprite_vao);
  glGenBuffers(1, &sprite_vbo);
  glBindVertexArray(sprite_vao);
  glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  glBindVertexArray(0);
  return true;
}

// Needs the GL context still current. Names never created are 0, which the delete calls ignore, so
// it also serves after a start that failed half-way.
void FrameRenderer::Impl::shutdown() {
  meshes.clear();
  for (auto& [key, probe] : probes) glDeleteQueries(1, &probe.query);
  probes.clear();
  for (Program* p : {&lit[0], &lit[1], &unlit[0], &unlit[1], &depth[0], &depth[1], &sky, &sprite, &flare})
    if (p->id) glDeleteProgram(p->id);
  GLuint fbos[] = {shadow_fbo, scene_fbo, resolve_fbo};
  glDeleteFramebuffers(3, fbos);
  GLuint rbs[] = {scene_color, scene_depth, resolve_color};
  glDeleteRenderbuffers(3, rbs);
  glDeleteTextures(1, &shadow_tex);
  glDeleteBuffers(1, &ubo);
  glDeleteBuffers(1, &sprite_vbo);
  glDeleteVertexArrays(1, &sprite_vao);
  glDeleteVertexArrays(1, &empty_vao);
}

GpuMesh* FrameRenderer::Impl::gpu_mesh(const MeshPtr& mesh) {
  bool uploaded = false;
  GpuMesh* g = meshes.get(mesh, frame, uploaded);
  // Without this, set_vao could take the old array for the bound one and skip the bind, and the
  // next draw would read the wrong mesh.
  if (uploaded) current_vao = 0;  // the upload bound the mesh's own vertex array
  return g;
}

void FrameRenderer::Impl::ensure_scene_target() {
  const QualitySettings& q = quality_settings();
  float scale = std::clamp(q.render_scale, 0.1f, 1.0f);
  // Rounds down to a supported step, so a request for 6 samples gives 4 and 1 gives none. The
  // GPU's own limit then caps it.
  int samples = q.msaa >= 8 ? 8 : q.msaa >= 4 ? 4 : q.msaa >= 2 ? 2 : 0;
  GLint max_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
  samples = std::min(samples, static_cast<int>(max_samples));
  // A scale within a thousandth of 1 counts as full size, so without anti-aliasing the cameras
  // draw straight to the screen and the extra copy is saved.
  offscreen = samples > 0 || scale < 0.999f;
  if (!offscreen) return;
  // A 1920 by 1080 display at scale 0.5 gives 960 by 540. The floor of 1 keeps the storage valid
  // when the display reports no size.
  int w = std::max(1, static_cast<int>(display().width * scale));
  int h = std::max(1, static_cast<int>(display().height * scale));
  // Storage is remade when the size or sample count changes, not every frame. The framebuffer test
  // covers the first call.
  if (w == scene_w && h == scene_h && samples == scene_samples && scene_fbo) return;
  scene_w = w;
  scene_h = h;
  scene_samples = samples;
  if (!scene_fbo) {
    glGenFramebuffers(1, &scene_fbo);
    glGenFramebuffers(1, &resolve_fbo);
    glGenRenderbuffers(1, &scene_color);
    glGenRenderbuffers(1, &scene_depth);
    glGenRenderbuffers(1, &resolve_color);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, scene_color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, scene_depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene_color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, scene_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, resolve_color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, resolve_fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolve_color);
}

void FrameRenderer::Impl::ensure_shadow_map(int size) {
  // The map is kept between views and frames, and drawing it again for each camera is enough as
  // long as the size holds.
  if (size == shadow_size && shadow_fbo) return;
  shadow_size = size;
  if (!shadow_fbo) {
    glGenFramebuffers(1, &shadow_fbo);
    glGenTextures(1, &shadow_tex);
  }
  glBindTexture(GL_TEXTURE_2D, shadow_tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering works together with the compare mode set below: the GPU compares first and
  // blends the results. In OpenGL ES 3 a depth texture filtered linearly without compare mode is
  // incomplete and cannot be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_tex, 0);
  // The framebuffer has no colour attachment, so colour output and reads are switched off for it.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

// Starts from an all-zero block, which gives the fields left unset a meaning: no sun colour
// without a sun, and zero shadow strength and filter values unless shadow_pass fills them in.
FrameBlock FrameRenderer::Impl::frame_block(const Camera& cam) const {
  const RenderSettings& rs = render_settings();
  FrameBlock fb{};
  fb.view_proj = cam.view_projection();
  fb.inv_view_proj = glm::inverse(fb.view_proj);
  fb.camera_pos = Vec4(cam.object().position(), static_cast<float>(time().now));
  Light* sun = rs.sun_light();
  if (sun) {
    // Stored pointing towards the sun, the opposite of the way its light travels. The w component
    // is left for the shadow strength.
    fb.sun_dir = Vec4(-sun->direction(), 0);
    fb.sun_color = linear(sun->color, sun->intensity);
  } else {
    // The colour stays black here, but a direction of unit length keeps shader arithmetic on it
    // well defined.
    fb.sun_dir = Vec4(normalized(Vec3(0.3f, 0.8f, 0.4f)), 0);
  }
  float amb = rs.ambient_intensity;
  fb.amb_sky = linear(rs.ambient_sky, amb);
  fb.amb_equator = linear(rs.ambient_equator, amb);
  fb.amb_ground = linear(rs.ambient_ground, amb);
  fb.fog_color = Vec4(Vec3(linear(rs.fog_color)), rs.fog ? 1.0f : 0.0f);
  fb.fog_params = Vec4(rs.fog_start, rs.fog_end, 0, 0);
  fb.sky_top = linear(rs.sky_top);
  fb.sky_horizon = linear(rs.sky_horizon);
  fb.sky_ground = linear(rs.sky_ground);
  // The sun's disc is stored as the cosine of its half angle, to be compared with a dot product. A
  // sun_size of 2 degrees gives cos(1°), about 0.99985.
  fb.sky_params =
      Vec4(std::cos(rs.sun_size * 0.5f * kDeg2Rad), std::clamp(rs.cloud_cover, 0.0f, 1.0f), rs.cloud_speed, 0);
  lights_into(fb, cam);
  return fb;
}

void FrameRenderer::Impl::lights_into(FrameBlock& fb, const Camera& cam) const {
  // The nearest lights whose reach the camera sees.
  Frustum frustum(fb.view_proj);
  Vec3 eye = cam.object().position();
  std::vector<std::pair<float, Light*>> near;
  for (Light* l : world().find_all<Light>()) {
    // Directional lights have no position or reach to sort by, so they take no slot here; the sun
    // travels in its own fields.
    if (l->type == LightType::Directional || l->intensity <= 0 || l->range <= 0) continue;
    Vec3 p = l->object().position();
    if (!cam.sees_layer(l->object().layer()) || !frustum.overlaps({p - Vec3(l->range), p + Vec3(l->range)})) continue;
    // Sorting by the distance to the edge of the reach favours lights that touch the eye. One 20 m
    // away with range 15 scores 5 and comes before one 10 m away with range 2, which scores 8.
    near.push_back({distance(p, eye) - l->range, l});
  }
  std::sort(near.begin(), near.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // Lights beyond the eighth are dropped for this view, and slots past n keep their zeros.
  int n = std::min(static_cast<int>(near.size()), kMaxLights);
  for (int i = 0; i < n; ++i) {
    Light* l = near[i].second;
    fb.light_pos[i] = Vec4(l->object().position(), l->range);
    fb.light_color[i] = Vec4(Vec3(linear(l->color, l->intensity)), l->type == LightType::Spot ? 1.0f : 0.0f);
    // The cone is stored as the cosine of its half angle: a 60 degree spot gives cos(30°), about
    // 0.866. The w of light_color tells whether the cone applies at all.
    fb.light_dir[i] = Vec4(l->direction(), std::cos(std::clamp(l->spot_angle, 1.0f, 179.0f) * 0.5f * kDeg2Rad));
  }
  fb.light_count = glm::ivec4(n, 0, 0, 0);
}

/// The sun's view of a square around the part of the camera's view that shadows reach, snapped to whole texels
/// so that edges do not crawl as the camera moves.
static Mat4 sun_view_projection(const Camera& cam, const Light& sun, float reach, int size) {
  // With a reach of 50 the half width is 30, the centre lies 22.5 ahead of the camera, the eye
  // stands 90 back along the sun and the far plane is at 180. The centre thus sits about half-way
  // through the depth range, leaving room for casters on both sides.
  float radius = reach * kShadowRadiusShare;
  Vec3 to_sun = -sun.direction();
  Vec3 center = cam.object().position() + cam.object().forward() * (reach * kShadowCenterAhead);
  // With the sun almost straight overhead its direction is nearly parallel to up, and the look-at
  // cross product would collapse, so forward takes its place.
  Vec3 up = std::abs(to_sun.y) > 0.99f ? kForward : kUp;
  Mat4 view = glm::lookAtLH(center + to_sun * (radius * kShadowEyeBack), center, up);
  float texel = 2.0f * radius / static_cast<float>(size);
  Vec4 origin = view * Vec4(center, 1);
  Vec2 snap = Vec2(std::floor(origin.x / texel) * texel, std::floor(origin.y / texel) * texel) - Vec2(origin);
  Mat4 proj = glm::orthoLH_NO(-radius + snap.x, radius + snap.x, -radius + snap.y, radius + snap.y, 0.1f,
                              radius * kShadowEyeBack * 2.0f);
  return proj * view;
}

// Draws the shadow map for one camera and then completes fb with what the surface shaders need to
// read it. Must run before fb is uploaded for the view, because the caster pass puts its own block
// into the same buffer. Returns false, with fb untouched, when the sun is missing or either shadow
// setting is off.
bool FrameRenderer::Impl::shadow_pass(const Camera& cam, const std::vector<Renderer*>& casters, FrameBlock& fb,
                                      RenderStats& stats) {
  const QualitySettings& q = quality_settings();
  Light* sun = render_settings().sun_light();
  if (!sun || q.shadows == ShadowMode::None || sun->shadows == ShadowMode::None) return false;
  // Takes the lower enumerator of the two, so a light cannot exceed the quality setting. This
  // depends on the modes being declared from weaker to stronger.
  ShadowMode mode = std::min(q.shadows, sun->shadows);
  int size = std::clamp(q.shadow_resolution, 256, 4096);
  ensure_shadow_map(size);
  float reach = std::max(q.shadow_distance, 1.0f);
  Mat4 light_vp = sun_view_projection(cam, *sun, reach, size);
  draw_casters(light_vp, fb, casters, size, stats);

  // Maps clip coordinates from -1..1 to the 0..1 of texture and depth values: -1 gives 0 and 0.5
  // gives 0.75. The scale has to act first, so it stands on the right.
  Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  fb.shadow_matrix = bias * light_vp;
  fb.sun_dir.w = std::clamp(sun->shadow_strength, 0.0f, 1.0f);
  fb.fog_params.z = 1.0f / static_cast<float>(size);
  // Together with the zero left by frame_block this gives three states: 0 without shadows, 1 for
  // hard and 2 for soft.
  fb.fog_params.w = mode == ShadowMode::Soft ? 2.0f : 1.0f;
  // The normal offset grows with the texel's size in the world.
  fb.shadow_params = Vec4(reach, kShadowNormalOffset * (reach * kShadowRadiusShare / 30.0f), 0, 0);
  return true;
}

// Renders depth from the sun, using the same draw_item as the visible pass. Casters are tested
// against the sun's frustum and not the camera's, since an object outside the picture can still
// throw its shadow into it.
void FrameRenderer::Impl::draw_casters(const Mat4& light_vp, const FrameBlock& fb,
                                       const std::vector<Renderer*>& casters, int size, RenderStats& stats) {
  // The light's matrix goes into a copy, so the caller's block keeps the camera's matrix for the
  // main pass.
  FrameBlock caster_block = fb;
  caster_block.view_proj = light_vp;
  glBindBuffer(GL_UNIFORM_BUFFER, ubo);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &caster_block);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo);
  glViewport(0, 0, size, size);
  glDisable(GL_SCISSOR_TEST);
  set_depth_write(true);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the sun, more so on steep faces, so that a lit surface does not
  // shadow itself through rounding. It has to be switched off again at the end, or the view's own
  // triangles would be shifted too.
  glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
  set_blend(Blend::Off);

  Frustum frustum(light_vp);
  std::vector<Item> items;
  for (Renderer* r : casters) {
    if (!r->cast_shadows || !frustum.overlaps(r->world_bounds())) continue;
    GpuMesh* g = gpu_mesh(r->draw_mesh());
    if (!g) continue;
    int skin = skin_of(*r);
    for (int s = 0; s < static_cast<int>(g->ranges.size()); ++s) {
      const Material* m = r->material_for(s).get();
      // Transparent sub-meshes cast nothing, because a depth map can only block light fully. The
      // other sub-meshes of the same renderer still cast.
      if (m && m->transparent()) continue;
      items.push_back(
          {&depth[skin >= 0 ? 1 : 0], m ? m : default_material.get(), g, s, r, r->object().world_matrix(), skin});
    }
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.program != b.program ? a.program < b.program : a.mesh < b.mesh;
  });
  for (const Item& it : items) draw_item(it, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

/// The bone rows of a skinned renderer, kept for this view; -1 for a static one.
int FrameRenderer::Impl::skin_of(const Renderer& r) {
  auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r);
  if (!skinned) return -1;
  auto& rows = skin_rows.emplace_back();
  // The last row of an affine matrix is always 0, 0, 0, 1, so three rows per bone are enough.
  // Twenty bones take 60 vec4 uniforms instead of 80.
  for (const Mat4& m : skinned->skin_matrices())
    for (int row = 0; row < 3; ++row) rows.push_back(glm::row(m, row));
  return static_cast<int>(skin_rows.size()) - 1;
}

// Splits the view's renderers into one item per sub-mesh and sorts them for drawing. Renderers
// without a GPU mesh and empty sub-meshes are left out. It uploads meshes on the way, which
// draw_item relies on.
void FrameRenderer::Impl::collect(const CameraView& view, std::vector<Item>& opaque, std::vector<Item>& blended) {
  Vec3 eye = view.camera->object().position();
  for (Renderer* r : view.renderers) {
    GpuMesh* g = gpu_mesh(r->draw_mesh());
    if (!g) continue;
    int skin = skin_of(*r);
    bool skinned = skin >= 0;
    const Mat4& model = r->object().world_matrix();
    // Measured to the centre of the bounds, so the sub-meshes of a renderer share one distance.
    float dist = distance(r->world_bounds().center(), eye);
    for (int s = 0; s < static_cast<int>(g->ranges.size()); ++s) {
      if (g->ranges[s].second == 0) continue;
      const Material* m = r->material_for(s).get();
      if (!m) m = default_material.get();
      // Lit and Transparent share the lighting program; whether an item blends is decided
      // separately below.
      bool shaded = m->shader == ShaderKind::Lit || m->shader == ShaderKind::Transparent;
      Program* p = shaded ? &lit[skinned ? 1 : 0] : &unlit[skinned ? 1 : 0];
      Item it{p, m, g, s, r, model, skin, dist};
      if (m->shader == ShaderKind::Additive) {
        it.blend = Blend::Add;
        blended.push_back(it);
      } else if (m->transparent()) {
        it.blend = Blend::Alpha;
        blended.push_back(it);
      } else {
        opaque.push_back(it);
      }
    }
  }
  // Opaque: by queue, then program, material and mesh, so state changes stay few. Blended: back to front.
  std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
    int qa = a.material->render_queue(), qb = b.material->render_queue();
    if (qa != qb) return qa < qb;
    if (a.program != b.program) return a.program < b.program;
    if (a.material != b.material) return a.material->id() < b.material->id();
    return a.mesh < b.mesh;
  });
  // A stable sort keeps items at equal distance in the order they were gathered, so the sub-meshes
  // of one renderer do not swap from frame to frame and flicker.
  std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
    int qa = a.material->render_queue(), qb = b.material->render_queue();
    return qa != qb ? qa < qb : a.distance > b.distance;
  });
}

void FrameRenderer::Impl::bind_material(Program& p, const Material& m) {
  p.bound_material = m.id();
  glUniform4fv(p.color, 1, glm::value_ptr(linear(m.color())));
  glUniform4fv(p.emission, 1, glm::value_ptr(linear(m.emission())));
  Vec2 off = m.texture_offset("_MainTex"), sc = m.texture_scale("_MainTex");
  glUniform4f(p.tex_st, off.x, off.y, sc.x, sc.y);
  TexturePtr tex = m.main_texture();
  // The white texture stands in for a missing one, so the unit does not keep showing what was
  // bound before.
  Texture& t = tex ? *tex : *white;
  TextureUploader::bind(t, kMainUnit, quality_settings().anisotropy_for(t.anisotropy));
}

// Sets the state for one sub-mesh and draws it, for both the shadow pass and the view. Uniforms
// are written to the program in use, so use() has to come first.
void FrameRenderer::Impl::draw_item(const Item& it, RenderStats& stats) {
  Program& p = *it.program;
  use(p);
  if (p.bound_material != it.material->id()) bind_material(p, *it.material);
  const Material& m = *it.material;
  // A negative determinant means an odd number of mirrored axes, which turns the triangles'
  // winding round. A scale of (-1, 1, 1) gives -1, and the front face is switched so that the
  // outside stays visible.
  bool mirrored = it.skin < 0 && glm::determinant(Mat3(it.model)) < 0;
  set_cull(m.double_sided ? 0 : mirrored ? 2 : 1);
  set_blend(it.blend);
  // Blended surfaces are still tested against depth but leave no mark in it, so that they do not
  // hide what is drawn after them.
  set_depth_write(it.blend == Blend::Off);
  if (p.params >= 0)
    glUniform4f(p.params, m.vertex_colors ? 1.0f : 0.0f, it.renderer->receive_shadows ? 1.0f : 0.0f,
                std::clamp(m.get_float("_Glossiness", 0.15f), 0.0f, 1.0f), it.blend == Blend::Add ? 1.0f : 0.0f);
  // A skinned item sends no model matrix, so its bone rows have to carry the whole placement.
  if (it.skin >= 0) {
    const auto& rows = skin_rows[it.skin];
    if (!rows.empty()) glUniform4fv(p.bones, static_cast<GLsizei>(rows.size()), glm::value_ptr(rows[0]));
  } else {
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(it.model));
    if (p.normal_matrix >= 0) {
      // The inverse transpose keeps normals at right angles to a stretched surface. A scale of (2,
      // 1, 1) gives factors (0.5, 1, 1), while the model matrix would tilt them the wrong way.
      Mat3 nm = glm::transpose(glm::inverse(Mat3(it.model)));
      glUniformMatrix3fv(p.normal_matrix, 1, GL_FALSE, glm::value_ptr(nm));
    }
  }
  set_vao(it.mesh->vao);
  // Ranges count indices, but GL wants a byte offset into the index buffer: a first index of 300
  // starts at byte 1200.
  auto [first, count] = it.mesh->ranges[it.submesh];
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
  ++stats.draw_calls;
  stats.triangles += count / 3;
}

void FrameRenderer::Impl::draw_items(std::vector<Item>& items, RenderStats& stats) {
  for (const Item& it : items) draw_item(it, stats);
}

// Draws three vertices without any vertex buffer, hence the empty vertex array with no attributes
// enabled. Depth is tested but not written, so blended items and particles behave as if nothing
// were there.
void FrameRenderer::Impl::draw_sky() {
  use(sky);
  set_vao(empty_vao);
  set_cull(0);
  set_blend(Blend::Off);
  set_depth_write(false);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Uploads the whole list, draws it and empties it. Program, texture, blending and culling are up
// to the caller. New storage on each call spares the driver from waiting for a draw that still
// reads the old data.
void FrameRenderer::Impl::flush_sprites() {
  if (sprites.empty()) return;
  set_vao(sprite_vao);
  glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteVertex)), sprites.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites.size()));
  sprites.clear();
}

// Expands particles into quads on the CPU, with one draw call per system. Systems are ordered by
// their object's position and not by particle, so two that overlap are drawn one wholly over the
// other.
void FrameRenderer::Impl::draw_particles(const CameraView& view, RenderStats& stats) {
  const Camera& cam = *view.camera;
  Vec3 eye = cam.object().position();
  Vec3 right = cam.object().right(), up = cam.object().up();
  std::vector<ParticleSystem*> systems = view.particles;
  std::sort(systems.begin(), systems.end(), [&](ParticleSystem* a, ParticleSystem* b) {
    return distance(a->object().position(), eye) > distance(b->object().position(), eye);
  });
  use(sprite);
  set_cull(0);
  set_depth_write(false);
  for (ParticleSystem* ps : systems) {
    if (ps->particles().empty()) continue;
    const Material& m = ps->material ? *ps->material : *default_particles;
    bool additive = m.shader == ShaderKind::Additive;
    set_blend(additive ? Blend::Add : Blend::Alpha);
    sprite.bound_material = 0;
    glUniform4fv(sprite.color, 1, glm::value_ptr(linear(m.color())));
    glUniform4f(sprite.params, additive ? 1.0f : 0.0f, 0, 0, 0);
    TexturePtr tex = m.main_texture();
    TextureUploader::bind(tex ? *tex : *white, kMainUnit, 1);
    bool local = ps->space == SimulationSpace::Local;
    const Mat4& to_world = ps->object().world_matrix();
    // Far particles first so that the blend reads right.
    std::vector<const ParticleSystem::Particle*> order;
    for (const auto& p : ps->particles()) order.push_back(&p);
    auto where = [&](const ParticleSystem::Particle* p) {
      // Local particles are stored relative to their object and must be brought into the world
      // before sorting and drawing; the others are there already.
      return local ? Vec3(to_world * Vec4(p->position, 1)) : p->position;
    };
    std::sort(order.begin(), order.end(),
              [&](auto* a, auto* b) { return distance(where(a), eye) > distance(where(b), eye); });
    for (const auto* p : order) {
      Vec3 c = where(p);
      // The quad is spanned by the camera's own right and up, so it lies parallel to the picture.
      // A size of 2 puts the corners 1 to each side of the centre.
      Vec3 r = right * (p->size * 0.5f), u = up * (p->size * 0.5f);
      uint8_t col[4] = {byte(std::pow(p->color.r, 2.2f)), byte(std::pow(p->color.g, 2.2f)),
                        byte(std::pow(p->color.b, 2.2f)), byte(p->color.a)};
      auto vert = [&](Vec3 pos, float s, float t) {
        SpriteVertex v{{pos.x, pos.y, pos.z}, {s, t}, {col[0], col[1], col[2], col[3]}};
        sprites.push_back(v);
      };
      vert(c - r - u, 0, 0);
      vert(c - r + u, 0, 1);
      vert(c + r + u, 1, 1);
      vert(c - r - u, 0, 0);
      vert(c + r + u, 1, 1);
      vert(c + r - u, 1, 0);
    }
    // Counted before the flush, which empties the list.
    stats.triangles += static_cast<int64_t>(sprites.size() / 3);
    ++stats.draw_calls;
    flush_sprites();
  }
}

// Gathers lens flares and the lights that carry one into a single list. The component's address
// serves as the source, which later finds its probe again.
std::vector<FrameRenderer::Impl::Glow> FrameRenderer::Impl::glows_for(const Camera& cam) const {
  std::vector<Glow> glows;
  Vec3 eye = cam.object().position();
  for (LensFlare* f : world().find_all<LensFlare>())
    if (cam.sees_layer(f->object().layer()))
      glows.push_back({f, f->object().position(), f->color, f->brightness, f->fade_distance});
  for (Light* l : world().find_all<Light>()) {
    if (!l->flare || !cam.sees_layer(l->object().layer())) continue;
    // A directional light has no place of its own, so its glow is put towards the light at nine
    // tenths of the far distance: 900 m with a far clip of 1000. That keeps it inside the far
    // plane, where the depth test can still decide whether something covers it.
    if (l->type == LightType::Directional)
      glows.push_back({l, eye - l->direction() * (cam.far_clip * 0.9f), l->color, l->flare_brightness * 2.0f, 0});
    else
      glows.push_back({l, l->object().position(), l->color, l->flare_brightness, l->range * 6.0f});
  }
  return glows;
}

bool FrameRenderer::Impl::glow_seen(const void* source, const Camera& cam, Vec3 ndc) {
  // Whether any pixel at the glow's centre passed the depth test, asked of the GPU in one frame and read once it
  // is ready, so that drawing never waits for it; until then the last answer holds.
  Probe& probe = probes[{source, &cam}];
  // Marks the probe as in use, so the periodic sweep in draw leaves it alone.
  probe.used = frame;
  if (!probe.query) glGenQueries(1, &probe.query);
  if (probe.pending) {
    GLuint ready = 0;
    // Reading the result before it is available would stall the CPU until the GPU catches up.
    glGetQueryObjectuiv(probe.query, GL_QUERY_RESULT_AVAILABLE, &ready);
    if (ready) {
      GLuint any = 0;
      glGetQueryObjectuiv(probe.query, GL_QUERY_RESULT, &any);
      probe.visible = any != 0;
      probe.pending = false;
    }
  }
  // A query still under way must not be begun again, or its answer would be lost. A new glow
  // reports not visible until its first answer arrives, so it appears a little late.
  if (!probe.pending) probe_points.push_back({&probe, ndc});
  return probe.visible;
}

// Draws one tiny quad per waiting glow, each inside its own occlusion query, against the depth
// left by the view. Culling is already off at this point because draw_particles turns it off even
// when there are no systems.
void FrameRenderer::Impl::issue_probes(const Camera& cam) {
  if (probe_points.empty()) return;
  Vec2 px = cam.pixel_size();
  Vec2 half{2.0f / px.x, 2.0f / px.y};  // a probe of about 4 × 4 pixels
  for (const auto& [probe, c] : probe_points) {
    sprites.push_back({{c.x - half.x, c.y - half.y, c.z}, {0, 0}, {0, 0, 0, 0}});
    sprites.push_back({{c.x - half.x, c.y + half.y, c.z}, {0, 0}, {0, 0, 0, 0}});
    sprites.push_back({{c.x + half.x, c.y + half.y, c.z}, {0, 0}, {0, 0, 0, 0}});
    sprites.push_back({{c.x - half.x, c.y - half.y, c.z}, {0, 0}, {0, 0, 0, 0}});
    sprites.push_back({{c.x + half.x, c.y + half.y, c.z}, {0, 0}, {0, 0, 0, 0}});
    sprites.push_back({{c.x + half.x, c.y - half.y, c.z}, {0, 0}, {0, 0, 0, 0}});
  }
  use(flare);
  set_vao(sprite_vao);
  glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteVertex)), sprites.data(),
               GL_STREAM_DRAW);
  // The quads exist to be counted, so neither colour nor depth may change. The colour mask is
  // outside the state cache and has to be restored by hand below.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  set_depth_write(false);
  for (size_t i = 0; i < probe_points.size(); ++i) {
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, probe_points[i].first->query);
    // Each glow owns six vertices, so glow 2 starts at vertex 12. This holds because the list was
    // empty when the quads were added.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * 6), 6);
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
    probe_points[i].first->pending = true;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  sprites.clear();
  probe_points.clear();
}

void FrameRenderer::Impl::draw_flares(const Camera& cam, RenderStats& stats) {
  std::vector<Glow> glows = glows_for(cam);
  if (glows.empty()) return;
  Vec3 eye = cam.object().position();
  Vec2 px = cam.pixel_size();
  float aspect = px.x / px.y;
  Mat4 vp_matrix = cam.view_projection();
  // A separate list, because issue_probes fills and clears the shared one before these are drawn.
  std::vector<SpriteVertex> quads;
  for (const Glow& g : glows) {
    Vec3 vp = cam.world_to_viewport_point(g.position);
    // Drops glows behind the near plane or with their centre outside the picture. They ask for no
    // probe either, so an old answer holds until they return.
    if (vp.z <= cam.near_clip || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) continue;
    float d = distance(g.position, eye);
    // With a fade of 60, a glow 30 m away has alpha 0.5; at 60 m it is 0 and the glow is skipped.
    float alpha = g.fade > 0 ? 1.0f - clamp01(d / g.fade) : 1.0f;
    if (alpha <= 0.01f) continue;
    Vec4 clip = vp_matrix * Vec4(g.position, 1);
    if (!glow_seen(g.source, cam, Vec3(clip) / clip.w)) continue;
    // A fixed share of the screen height, shrinking a little with distance.
    float h = 0.12f * g.size * (g.fade > 0 ? lerp(1.0f, 0.4f, d / g.fade) : 1.0f);
    // h is half the height in clip units. For size 1 and half the fade distance it is 0.12 * 0.7 =
    // 0.084, or 8.4 percent of the picture's height in full. Dividing by the aspect keeps the glow
    // round.
    float w = h / aspect;
    float x = vp.x * 2 - 1, y = vp.y * 2 - 1;
    uint8_t col[4] = {byte(g.color.r), byte(g.color.g), byte(g.color.b), byte(alpha * g.color.a)};
    auto vert = [&](float vx, float vy, float s, float t) {
      quads.push_back({{vx, vy, 0}, {s, t}, {col[0], col[1], col[2], col[3]}});
    };
    vert(x - w, y - h, 0, 0);
    vert(x - w, y + h, 0, 1);
    vert(x + w, y + h, 1, 1);
    vert(x - w, y - h, 0, 0);
    vert(x + w, y + h, 1, 1);
    vert(x + w, y - h, 1, 0);
  }
  // Has to run even when no quad was made: a hidden glow would otherwise never be tested again and
  // could not come back.
  issue_probes(cam);
  if (quads.empty()) return;
  sprites = std::move(quads);
  use(flare);
  set_cull(0);
  set_blend(Blend::Add);
  set_depth_write(false);
  // The quads lie at a fixed depth that says nothing about the glow's place, and the probe has
  // already settled whether it is covered.
  glDisable(GL_DEPTH_TEST);
  ++stats.draw_calls;
  flush_sprites();
  glEnable(GL_DEPTH_TEST);
}

// Draws one camera into fbo, whose full size is fw by fh. The order matters: shadows first, as
// they use their own framebuffer and uniform data, then solid surfaces that fill the depth buffer,
// then whatever blends over them.
void FrameRenderer::Impl::draw_view(const CameraView& view, const std::vector<Renderer*>& casters, GLuint fbo, int fw,
                                    int fh, RenderStats& stats) {
  const Camera& cam = *view.camera;
  for (Program* p : {&lit[0], &lit[1], &unlit[0], &unlit[1], &depth[0], &depth[1]}) p->bound_material = 0;
  skin_rows.clear();
  FrameBlock fb = frame_block(cam);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets the sky pass at the far plane, where its depth equals the cleared value of
  // 1.
  glDepthFunc(GL_LEQUAL);
  bool shadows = shadow_pass(cam, casters, fb, stats);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadow_tex : 0);
  glBindBuffer(GL_UNIFORM_BUFFER, ubo);
  // Uploaded after the shadow pass, which left the light's matrix in this buffer and has since
  // added the shadow values to fb.
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &fb);

  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  int x = static_cast<int>(cam.viewport.x * fw), y = static_cast<int>(cam.viewport.y * fh);
  int w = std::max(1, static_cast<int>(cam.viewport.w * fw)), h = std::max(1, static_cast<int>(cam.viewport.h * fh));
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // Clearing ignores the viewport, so without the scissor a camera with a small rectangle would
  // wipe the pictures of the others.
  glEnable(GL_SCISSOR_TEST);
  // glClear obeys the depth mask, so with writes off the old depth would remain.
  set_depth_write(true);
  switch (cam.clear) {
    case ClearMode::Sky: glClear(GL_DEPTH_BUFFER_BIT); break;
    case ClearMode::Color: {
      Color b = cam.background;
      glClearColor(b.r, b.g, b.b, b.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case ClearMode::Nothing: break;
  }
  std::vector<Item> opaque, blended;
  collect(view, opaque, blended);
  draw_items(opaque, stats);
  // The sky goes after the opaque queue, at the far plane, so that only the pixels nothing covers pay for it.
  if (cam.clear == ClearMode::Sky) draw_sky();
  draw_items(blended, stats);
  draw_particles(view, stats);
  draw_flares(cam, stats);
  glDisable(GL_SCISSOR_TEST);
}

void FrameRenderer::Impl::present(bool screen_drawn) {
  if (offscreen && screen_drawn) {
    int dw = display().width, dh = display().height;
    GLuint from = scene_fbo;
    if (scene_samples > 0) {
      // A multisampled image is resolved at its own size into a plain one, which can then be stretched and
      // converted to whatever the screen's format is.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_fbo);
      glBlitFramebuffer(0, 0, scene_w, scene_h, 0, 0, scene_w, scene_h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      from = resolve_fbo;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Nearest gives an exact copy at equal size; linear smooths the stretching otherwise.
    bool same = scene_w == dw && scene_h == dh;
    glBlitFramebuffer(0, 0, scene_w, scene_h, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, display().width, display().height);
  // With no camera on the screen the last picture would remain or be undefined, so it is made
  // black.
  if (!screen_drawn) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Leave plain state for the interface that draws next.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glUseProgram(0);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  reset_cache();
}

FrameRenderer::FrameRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as the unique_ptr needs. The framebuffers, buffers and
// programs are deleted by shutdown, which has to come first.
FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::start(std::string& error) { return impl_->start(error); }
void FrameRenderer::shutdown() { impl_->shutdown(); }

// Draws the views in the order given, so the caller decides which camera lands on top. Upkeep
// comes before the first view, when no item or waiting probe point refers to a mesh or probe.
void FrameRenderer::draw(const std::vector<CameraView>& views, const std::vector<Renderer*>& casters,
                         RenderStats& stats) {
  Impl& d = *impl_;
  ++d.frame;
  gpu::empty_trash();
  if (d.frame % kMeshPurgeFrames == 0) {
    for (auto it = d.probes.begin(); it != d.probes.end();) {
      if (d.frame - it->second.used > kMeshPurgeFrames) {
        glDeleteQueries(1, &it->second.query);
        it = d.probes.erase(it);
      } else {
        ++it;
      }
    }
    d.meshes.purge();
  }
  d.reset_cache();
  d.ensure_scene_target();
  bool screen_drawn = false;
  // Callbacks that draw to the screen have to reach the same buffer as the cameras; anything put
  // straight on the screen would be covered by the copy in present.
  if (d.offscreen)
    gpu::set_screen_target(d.scene_fbo, d.scene_w, d.scene_h);
  else
    gpu::set_screen_target(0, display().width, display().height);
  for (const CameraView& view : views) {
    Camera& cam = *view.camera;
    // A screen camera that its callback sends into a texture still owns the screen: it copies the texture there.
    screen_drawn = screen_drawn || !cam.target;
    // The target is read after this call, so a callback can redirect the camera for this very
    // frame.
    if (cam.on_before_cull) guarded("camera callback", [&] { cam.on_before_cull(cam); });
    GLuint fbo;
    int fw, fh;
    if (cam.target) {
      fbo = cam.target->framebuffer();
      fw = cam.target->width();
      fh = cam.target->height();
    } else {
      fbo = d.offscreen ? d.scene_fbo : 0;
      fw = d.offscreen ? d.scene_w : display().width;
      fh = d.offscreen ? d.scene_h : display().height;
    }
    d.draw_view(view, casters, fbo, fw, fh, stats);
    ++stats.cameras;
    if (cam.on_after_render) {
      // Once before, so the callback starts with blending off and depth writes on, and once after,
      // because it may have changed GL state the cache does not know of.
      d.reset_cache();
      guarded("camera callback", [&] { cam.on_after_render(cam); });
      d.reset_cache();
    }
  }
  d.present(screen_drawn);
}

// Returns the screen as tightly packed RGBA, top row first. It leaves framebuffer 0 bound, and
// should run before the buffers are swapped, after which the back buffer's content is undefined.
std::vector<uint8_t> FrameRenderer::read_screen(int& width, int& height) const {
  width = display().width;
  height = display().height;
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  size_t stride = static_cast<size_t>(width) * 4;
  // GL delivers the bottom row first, so rows are swapped from the outside in. With a height of 5,
  // rows 0 and 4 and rows 1 and 3 change places and the middle one stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(rows.begin() + y * stride, rows.begin() + (y + 1) * stride, rows.end() - (y + 1) * stride);
  return rows;
}

}  // namespace engine
