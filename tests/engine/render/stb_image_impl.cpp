// The image reader the tests use to look at saved screenshots.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
