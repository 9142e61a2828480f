/*
 * Builds shader programs and drains the GL error queue, turning both kinds of failure into log
 * lines and a plain return value. program() puts one shared head before both shader bodies, passes
 * each through compile() and links the two; a failed step deletes what was created before it and
 * gives 0.
 */
#include "platform/render/detail/gl.h"

#include <vector>

#include "platform/log/log.h"

namespace tov::gl {

bool check(const char* pass) {
    bool clean = true;
    // glGetError hands out one recorded error per call, so the loop runs until none is left; a
    // leftover would be blamed on the next pass checked.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        log::error("GL error 0x{:04x} in the {} pass", unsigned(e), pass);
        clean = false;
    }
    return clean;
}

namespace {
GLuint compile(GLenum kind, const std::string& source, const char* name) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::vector<char> words(4096);
        glGetShaderInfoLog(s, GLsizei(words.size()), nullptr, words.data());
        log::error("the {} {} shader does not compile: {}", name,
                   kind == GL_VERTEX_SHADER ? "vertex" : "fragment", words.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GLuint program(const std::string& defines, const char* vertex, const char* fragment, const char* name) {
    std::string head =
        "#version 300 es\nprecision highp float;\nprecision highp int;\n"
        "precision highp sampler2DShadow;\n" +
        defines + "\n";
    GLuint vs = compile(GL_VERTEX_SHADER, head + vertex, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragment, name);
    // Both stages are compiled before this test, so one call logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // While attached, the shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> words(4096);
        glGetProgramInfoLog(p, GLsizei(words.size()), nullptr, words.data());
        log::error("the {} shader does not link: {}", name, words.data());
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace tov::gl
