#pragma once
// What the drawing code shares between its files: whether a GL context is live, GPU names waiting to be freed,
// and the uploads of textures. GL types stay in the .cpp files.

#include <cstdint>

namespace engine {

class Texture;

namespace gpu {
/// True between the render module's start and shutdown with a GL context.
bool alive();
void set_alive(bool alive);
/// Counts the GL contexts made so far: a GPU name belongs to the context it was made in.
uint32_t context();
/// GPU names freed by objects that may die anywhere; deleted at the next frame with the context current.
void trash_texture(uint32_t name);
void trash_framebuffer(uint32_t name);
void trash_renderbuffer(uint32_t name);
void trash_buffer(uint32_t name);
void empty_trash();
/// Where cameras that draw to the screen draw this frame (an offscreen target when the screen is scaled or
/// anti-aliased).
void set_screen_target(uint32_t framebuffer, int width, int height);
uint32_t screen_framebuffer();
int screen_width();
int screen_height();
/// Maximum anisotropy of the driver; 1 without the extension.
float max_anisotropy();
void set_max_anisotropy(float value);
}  // namespace gpu

/// Brings a texture's GPU copy up to date and binds it to the given unit.
struct TextureUploader {
  static void bind(Texture& texture, int unit, int anisotropy);
};

}  // namespace engine
