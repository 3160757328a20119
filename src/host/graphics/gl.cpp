/*
 * Wraps the OpenGL textures, framebuffers and shader programs that drawing is built from. A canvas
 * lends out a surface backed by its own texture, and a pass draws one texture over a surface, so
 * passes can be chained through canvases. Bindings belong to the context and stay as the last call
 * left them, so a pass binds its program, target and source anew.
 */
#include "host/graphics/gl.h"

#include <array>
#include <stdexcept>

namespace gloam {
namespace {

// The corners come from the vertex number alone, so no vertex buffer is needed: number 2 gives uv
// (0, 1) and the clip position (-1, 1).
constexpr const char* kWholeSurface = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// A body that does not compile is noticed only when the program then fails to link.
void attach(GLuint program, GLenum stage, const std::string& body) {
    const std::array parts = {"#version 300 es\nprecision highp float;\n", body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
}

}  // namespace

PixelSize largestTarget() {
    PixelSize viewport{0};
    GLint renderbuffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &viewport.x);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    // OpenGL ES 3 promises 2048 of each, so a driver that answers less is not believed.
    constexpr int kLeastPromised = 2048;
    // With viewports up to 16384 by 8192, renderbuffers to 8192 and textures to 4096, this gives
    // 4096 by 4096.
    return glm::max(glm::min(viewport, PixelSize(std::min(renderbuffer, texture))), kLeastPromised);
}

// By clearing a pixel that the frame draws over.
void settleWindowSize() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Left on, the scissor would confine later clears to that one pixel.
    glDisable(GL_SCISSOR_TEST);
}

Texture::Texture(PixelSize size, const void* pixels) : name_(glGenTextures), size_(size) {
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, name());
}

void Texture::write(PixelSize corner, PixelSize size, const void* pixels) const {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

Surface Canvas::surface(PixelSize size) {
    // A new canvas has size 0, so its first real size allocates as well. The framebuffer is
    // renewed along with the texture attached to it.
    if (texture_.size() != size) {
        texture_ = Texture(size);
        framebuffer_ = GlName<glDeleteFramebuffers>(glGenFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
    }
    return {framebuffer_.get(), size};
}

Program::Program(const std::string& vertexShader, const std::string& fragmentShader)
    : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, vertexShader);
    attach(name_, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> problem{};
    glGetProgramInfoLog(name_, problem.size(), nullptr, problem.data());
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // once its log is read.
    glDeleteProgram(name_);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + problem.data());
}

Pass::Pass(const std::string& fragmentShader)
    : Program(kWholeSurface, "uniform sampler2D source;\nin vec2 uv;\nout vec4 result;\n" + fragmentShader) {}

// The source must not be the target's own texture: OpenGL leaves the result of reading what is
// being drawn undefined.
void Pass::run(const Texture& source, const Surface& target) const {
    use();
    target.bind();
    source.bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace gloam
