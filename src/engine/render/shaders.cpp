/*
 * GLSL sources for surfaces, depth-only passes, the sky, particles and lens flares, kept as pieces
 * to be joined before compiling. The frame block goes ahead of the surface, depth, sky and
 * particle stages that use its uniforms or to_screen(), and the skinning piece goes ahead of a
 * vertex stage built with SKINNED. LIT switches on the lighting code in the surface fragment
 * stage. No piece has a #version line, so the code that joins them must supply it first.
 */
#include "engine/render/shaders.h"

namespace engine::shaders {

// Under std140 the CPU copy must match this order byte for byte: the three matrices fill 192
// bytes, u_light_pos starts at 400 and the block ends at 800. Adding or moving a member means
// changing both sides. In to_screen() a value of 0.5 passes the shoulder unchanged, 1.0 becomes
// about 0.93, and brighter light approaches 1 without exceeding it. Input must not be negative, as
// pow() is undefined there; callers clamp first.
const char* const kFrameBlock = R"(
layout(std140) uniform Frame {
  mat4 u_view_proj;
  mat4 u_inv_view_proj;
  mat4 u_shadow_matrix;
  vec4 u_camera_pos;     // w: seconds
  vec4 u_sun_dir;        // towards the sun; w: shadow strength
  vec4 u_sun_color;      // linear, times intensity
  vec4 u_amb_sky;
  vec4 u_amb_equator;
  vec4 u_amb_ground;
  vec4 u_fog_color;      // w: 1 with haze
  vec4 u_fog_params;     // start, end, shadow texel, shadow mode (0 off, 1 hard, 2 soft)
  vec4 u_shadow_params;  // shadow distance, normal offset
  vec4 u_sky_top;
  vec4 u_sky_horizon;
  vec4 u_sky_ground;
  vec4 u_sky_params;     // cos of the sun's radius, cloud cover, cloud drift, 0
  vec4 u_light_pos[8];   // w: range (metres)
  vec4 u_light_color[8]; // w: 1 for a spot
  vec4 u_light_dir[8];   // w: cos of the spot's half angle
  ivec4 u_light_count;
};

// Linear light to the screen: a soft shoulder above 0.8 instead of a hard clip, then gamma.
vec3 to_screen(vec3 c) {
  vec3 over = max(c - 0.8, 0.0);
  c = min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
  return pow(c, vec3(1.0 / 2.2));
}
)";

// The 192 vectors are 64 bones of three rows, matching kMaxBones. The mat4 constructor takes
// columns, so the rows are transposed after loading, with the constant last row filled in.
// Dividing by the total lets weights miss a sum of 1: 0.5 and 0.3 act as 0.625 and 0.375. A vertex
// with no weight gets the identity instead of a division by zero.
const char* const kSkinning = R"(
#ifdef SKINNED
layout(location = 4) in uvec4 a_bones;
layout(location = 5) in vec4 a_weights;
uniform vec4 u_bones[192];  // three rows per bone
mat4 bone(uint i) {
  int b = int(i) * 3;
  return transpose(mat4(u_bones[b], u_bones[b + 1], u_bones[b + 2], vec4(0, 0, 0, 1)));
}
mat4 skin_matrix() {
  float total = a_weights.x + a_weights.y + a_weights.z + a_weights.w;
  return total > 0.0 ? (bone(a_bones.x) * a_weights.x + bone(a_bones.y) * a_weights.y +
                        bone(a_bones.z) * a_weights.z + bone(a_bones.w) * a_weights.w) / total
                     : mat4(1.0);
}
#endif
)";

// Skin matrices already lead to world space, so the skinned path ignores u_model and
// u_normal_matrix. Normals may leave here with any length, because the fragment stage normalises
// them. In u_tex_st, zw scales and xy shifts: scale 2 and shift 0.5 turn a coordinate of 0.25 into
// 1.0.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform vec4 u_tex_st;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
#ifdef SKINNED
  mat4 skin = skin_matrix();
  vec4 world = skin * vec4(a_position, 1.0);
  v_normal = mat3(skin) * a_normal;
#else
  vec4 world = u_model * vec4(a_position, 1.0);
  v_normal = u_normal_matrix * a_normal;
#endif
  v_world = world.xyz;
  v_uv = a_uv * u_tex_st.zw + u_tex_st.xy;
  // Vertex colours are stored gamma-encoded for 8-bit precision; lighting works on linear values.
  v_color = vec4(pow(a_color.rgb, vec3(2.2)), a_color.a);
  gl_Position = u_view_proj * world;
}
)";

// Positions must be computed just as in kSurfaceVertex, or the depth written would not fit the
// drawn surface. The view comes from the frame block, which must hold this pass's matrix when it
// runs.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
void main() {
#ifdef SKINNED
  mat4 skin = skin_matrix();
  gl_Position = u_view_proj * (skin * vec4(a_position, 1.0));
#else
  gl_Position = u_view_proj * (u_model * vec4(a_position, 1.0));
#endif
}
)";

// Haze from 60 to 400 metres is half strength at 230. Shadow lookups start slightly along the
// normal to keep a surface from shadowing itself, and points outside the map count as lit. With a
// shadow distance of 40, shadows fade from 32 metres and are gone at 40. A local light falls off
// as the square of what remains of its range, a quarter at half way, so it reaches zero without an
// edge. Back faces flip their normal, so both sides of a thin sheet are lit.
const char* const kSurfaceFragment = R"(
uniform sampler2D u_main_tex;
uniform highp sampler2DShadow u_shadow_map;
uniform vec4 u_color;
uniform vec4 u_emission;
uniform vec4 u_params;  // vertex colours, receives shadows, gloss, additive
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

float haze(float dist) {
  return u_fog_color.w * clamp((dist - u_fog_params.x) / max(u_fog_params.y - u_fog_params.x, 0.001), 0.0, 1.0);
}

#ifdef LIT
float sun_shadow(vec3 n, float dist) {
  if (u_fog_params.w < 0.5 || u_params.y < 0.5) return 1.0;
  vec3 s = (u_shadow_matrix * vec4(v_world + n * u_shadow_params.y, 1.0)).xyz;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  float lit;
  if (u_fog_params.w < 1.5) {
    lit = texture(u_shadow_map, s);
  } else {
    // Nine filtered taps: each already blends four texels, so the edge is soft over about four texels.
    float t = u_fog_params.z * 1.5;
    lit = 0.0;
    for (int y = -1; y <= 1; ++y)
      for (int x = -1; x <= 1; ++x) lit += texture(u_shadow_map, vec3(s.xy + vec2(x, y) * t, s.z));
    lit /= 9.0;
  }
  // Fade out towards the shadow distance rather than ending in a line.
  float fade = clamp((dist - u_shadow_params.x * 0.8) / (u_shadow_params.x * 0.2), 0.0, 1.0);
  return mix(mix(1.0, lit, u_sun_dir.w), 1.0, fade);
}

vec3 ambient(vec3 n) {
  return n.y > 0.0 ? mix(u_amb_equator.rgb, u_amb_sky.rgb, n.y) : mix(u_amb_equator.rgb, u_amb_ground.rgb, -n.y);
}

vec3 local_lights(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < u_light_count.x; ++i) {
    vec3 to = u_light_pos[i].xyz - v_world;
    float d = length(to);
    float range = u_light_pos[i].w;
    if (d >= range) continue;
    vec3 l = to / max(d, 0.0001);
    float fall = 1.0 - d / range;
    fall *= fall;
    if (u_light_color[i].w > 0.5) {
      float c = dot(-l, u_light_dir[i].xyz);
      fall *= smoothstep(u_light_dir[i].w, mix(u_light_dir[i].w, 1.0, 0.25), c);
    }
    sum += u_light_color[i].rgb * max(dot(n, l), 0.0) * fall;
  }
  return sum;
}
#endif

void main() {
  vec4 base = u_color * texture(u_main_tex, v_uv);
  if (u_params.x > 0.5) base *= v_color;
  float dist = length(v_world - u_camera_pos.xyz);
  vec3 c = base.rgb;
#ifdef LIT
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = u_sun_dir.xyz;
  float ndl = max(dot(n, l), 0.0);
  float shade = ndl > 0.0 ? sun_shadow(n, dist) : 1.0;
  vec3 v = normalize(u_camera_pos.xyz - v_world);
  float gloss = u_params.z;
  float spec = gloss * pow(max(dot(n, normalize(l + v)), 0.0), mix(8.0, 96.0, gloss)) * ndl;
  c = base.rgb * (ambient(n) + u_sun_color.rgb * ndl * shade + local_lights(n)) + u_sun_color.rgb * spec * shade;
#endif
  c += u_emission.rgb;
  float f = haze(dist);
  // Added light fades into the haze; everything else turns into it.
  c = u_params.w > 0.5 ? c * (1.0 - f) : mix(c, u_fog_color.rgb, f);
  o_color = vec4(to_screen(max(c, 0.0)), base.a);
}
)";

// The colour is a constant, since a depth pass is drawn for its depth values.
const char* const kDepthFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1,
// 3). The depth comes out as exactly 1, so a strict less-than test against a depth buffer cleared
// to 1 would reject the sky.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
  // One triangle that covers the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs between the pixel's near and far points, each divided by its w. Clouds lie on
// a flat layer reached by dividing by h + 0.08, and stopping at h = -0.02 keeps that divisor above
// zero. Cover 0.45 makes clouds build up as the noise goes from 0.5 to 0.85. The haze share is 1
// at the horizon and about 0.11 at h = 0.2; with haze off it is 0 everywhere.
const char* const kSkyFragment = R"(
in vec2 v_ndc;
out vec4 o_color;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float fbm(vec2 p) {
  float v = 0.0;
  float a = 0.5;
  for (int i = 0; i < 5; ++i) {
    v += a * noise(p);
    p = p * 2.03 + vec2(1.7, 9.2);
    a *= 0.5;
  }
  return v;
}

void main() {
  vec4 a = u_inv_view_proj * vec4(v_ndc, -1.0, 1.0);
  vec4 b = u_inv_view_proj * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float h = dir.y;
  vec3 c = h > 0.0 ? mix(u_sky_horizon.rgb, u_sky_top.rgb, pow(h, 0.55))
                   : mix(u_sky_horizon.rgb, u_sky_ground.rgb, pow(min(-h * 3.0, 1.0), 0.7));
  vec3 sun = u_sun_dir.xyz;
  float sd = max(dot(dir, sun), 0.0);
  if (h > -0.02) {
    float cover = u_sky_params.y;
    vec2 uv = dir.xz / (h + 0.08) * 0.9 + vec2(u_camera_pos.w * u_sky_params.z * 0.004, 0.0);
    float n = fbm(uv * 1.3);
    float cloud = smoothstep(1.0 - cover - 0.05, 1.0 - cover + 0.3, n) * smoothstep(0.0, 0.2, h);
    vec3 cloud_color = mix(u_sky_horizon.rgb * 0.9, vec3(1.0), 0.6 + 0.4 * sd) * (0.8 + 0.35 * n);
    c = mix(c, cloud_color, cloud * 0.9);
    float disc = smoothstep(u_sky_params.x - 0.00004, u_sky_params.x + 0.00004, sd);
    c += u_sun_color.rgb * (pow(sd, 400.0) * 0.6 + pow(sd, 12.0) * 0.12) * (1.0 - cloud * 0.8);
    c = mix(c, vec3(1.0, 0.97, 0.9) * 1.4, disc * (1.0 - cloud * 0.9));
  }
  // Towards the horizon the sky turns into the haze, so far scenery melts into it.
  float haze = u_fog_color.w * (h > 0.0 ? pow(1.0 - h, 10.0) : 1.0);
  c = mix(c, u_fog_color.rgb, haze);
  o_color = vec4(to_screen(max(c, 0.0)), 1.0);
}
)";

// Vertices arrive in world space, so there is no model matrix and one batch can hold many
// particles.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
out float v_dist;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_dist = length(a_position - u_camera_pos.xyz);
  gl_Position = u_view_proj * vec4(a_position, 1.0);
}
)";

// Here u_params.x marks additive drawing, whereas the surface shader keeps that flag in w. The
// round shape is solid up to r = 0.2 and gone at 1, so the quad's corners vanish. Additive output
// is already multiplied by alpha and the other kind is not, so the blend function has to match the
// flag.
const char* const kParticleFragment = R"(
uniform sampler2D u_main_tex;
uniform vec4 u_color;
uniform vec4 u_params;  // x: additive
in vec2 v_uv;
in vec4 v_color;
in float v_dist;
out vec4 o_color;
void main() {
  float r = length(v_uv * 2.0 - 1.0);
  float soft = 1.0 - smoothstep(0.2, 1.0, r);
  vec4 c = u_color * v_color * texture(u_main_tex, v_uv);
  c.a *= soft;
  float f = u_fog_color.w * clamp((v_dist - u_fog_params.x) / max(u_fog_params.y - u_fog_params.x, 0.001), 0.0, 1.0);
  vec3 rgb = u_params.x > 0.5 ? c.rgb * (1.0 - f) : mix(c.rgb, u_fog_color.rgb, f);
  rgb = to_screen(max(rgb, 0.0));
  o_color = u_params.x > 0.5 ? vec4(rgb * c.a, c.a) : vec4(rgb, c.a);
}
)";

// Positions pass straight through, so whoever builds the quad must allow for the screen's aspect
// ratio.
const char* const kFlareVertex = R"(
layout(location = 0) in vec3 a_position;  // in normalised device space
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position, 1.0);
}
)";

// The colour's alpha acts as brightness. At the centre the core and halo add up to 1.35; at r =
// 0.7 the faint ring dominates; at r = 1 under 0.001 is left, so the quad's edge does not show.
// Writing zero alpha makes premultiplied blending purely additive.
const char* const kFlareFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  float r = length(v_uv * 2.0 - 1.0);
  float core = exp(-r * r * 40.0);
  float halo = exp(-r * r * 6.0) * 0.35;
  float ring = exp(-pow((r - 0.7) * 12.0, 2.0)) * 0.06;
  float g = (core + halo + ring) * v_color.a;
  o_color = vec4(pow(v_color.rgb, vec3(1.0 / 2.2)) * g, 0.0);
}
)";

}  // namespace engine::shaders
