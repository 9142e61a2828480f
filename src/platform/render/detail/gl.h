#pragma once
// Internal to the renderer: the OpenGL ES 3 header and small helpers around it. Never included by a
// public header, so that no GL type leaves this folder.

#include <GLES3/gl3.h>

#include <string>

namespace tov::gl {

/// Logs every pending GL error as an error, naming the pass that raised it. True when there was none.
bool check(const char* pass);

/// Compiles and links a program from the bodies of a vertex and a fragment shader, each prefixed
/// with the version line, precision and `defines`. A failure logs the compiler's words and gives 0.
GLuint program(const std::string& defines, const char* vertex, const char* fragment, const char* name);

/// The location of a uniform, cached per program by the caller's static table when hot.
inline GLint uniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

}  // namespace tov::gl
