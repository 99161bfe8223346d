/*
 * Builds a GL program from two shader sources. Each stage is compiled first, and the first one
 * that fails ends the work with its driver log in error. Whatever was made before a failure is
 * deleted, so a result of 0 leaves no GL object behind.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

namespace engine::gl {

namespace {
GLuint compile(GLenum type, const std::string& source, std::string& error) {
  GLuint s = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader does not compile: " + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

uint32_t link_program(const std::string& vertex_source, const std::string& fragment_source, std::string& error) {
  GLuint v = compile(GL_VERTEX_SHADER, vertex_source, error);
  // The fragment shader is compiled only once the vertex shader is good, so error keeps the first
  // failure.
  GLuint f = v ? compile(GL_FRAGMENT_SHADER, fragment_source, error) : 0;
  if (!f) {
    if (v) glDeleteShader(v);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here; GL frees it when the program goes.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("shaders do not link: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine::gl
