/*
 * Passes a few requests on to SDL or to the shared display state; quitting only sets the flag that
 * the frame loop checks.
 */
#include "engine/app/platform.h"

#include <SDL2/SDL.h>

#include "engine/core/display.h"
#include "engine/core/log.h"

namespace engine {

bool open_url(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    if (!url.empty()) log_warning("not opening \"{}\": only http and https links are opened", url);
    return false;
  }
  if (!display().has_window) {
    // Without a window the link is only logged, yet the caller is told it worked.
    log_info("would open {}", url);
    return true;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

void set_resolution(int width, int height, bool fullscreen) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Desktop full screen keeps the desktop's size, so width and height matter only in windowed
  // mode.
  if (!fullscreen) SDL_SetWindowSize(window, width, height);
}

void keep_screen_awake(bool on) {
  if (!display().has_window) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void quit_application() { display().quit_requested = true; }

}  // namespace engine
