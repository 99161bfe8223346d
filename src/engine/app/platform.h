#pragma once
// What the game asks of the operating system beyond the frame: links, the window's size, quitting.

#include <string>

namespace engine {

/// Opens an http or https link in the system browser. Anything else, or an empty link, opens nothing and returns
/// false.
bool open_url(const std::string& url);

/// The window's size and mode; ignored without a window.
void set_resolution(int width, int height, bool fullscreen);

/// Keeps the screen from dimming or locking while the game runs; ignored without a window.
void keep_screen_awake(bool on);

/// Asks the loop to end after this frame.
void quit_application();

}  // namespace engine
