#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

#include "engine/platform/platform.h"

// Owners for the few OpenGL objects we use. All colours in textures are premultiplied by their alpha.
namespace gloam {

// The largest framebuffer and viewport that the driver can draw, in pixels: the least of its limits on
// viewports, renderbuffers and textures. A software driver that is asked for more can crash.
PixelSize largestTarget();

// Has the driver learn the window's size now. Otherwise it does at the first drawing into the window after
// a swap, which can come late in a frame that draws off screen first.
void settleWindowSize();

// Owns one name of the kind that `destroy` deletes.
template <void (*destroy)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() = default;
    explicit GlName(void (*generate)(GLsizei, GLuint*)) { generate(1, &name_); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName() { destroy(1, &name_); }

    GLuint get() const { return name_; }

private:
    GLuint name_ = 0;
};

// Filtered linearly and clamped at its edges. Pixels are four bytes: red, green, blue and alpha.
class Texture {
public:
    Texture() = default;
    explicit Texture(PixelSize size, const void* pixels = nullptr);

    GLuint name() const { return name_.get(); }
    PixelSize size() const { return size_; }
    void bind(GLenum unit = GL_TEXTURE0) const;
    void write(PixelSize corner, PixelSize size, const void* pixels) const;

private:
    GlName<glDeleteTextures> name_;
    PixelSize size_{0};
};

// A rectangle of a framebuffer to draw into.
struct Surface {
    GLuint framebuffer = 0;  // 0 is the window's
    PixelSize size{0};
    PixelSize corner{0};

    void bind() const;
};

// A texture that can be drawn into.
class Canvas {
public:
    // Its pixels are lost when its size changes.
    Surface surface(PixelSize size);
    const Texture& texture() const { return texture_; }

private:
    Texture texture_;
    GlName<glDeleteFramebuffers> framebuffer_;
};

// A linked pair of shaders, written without their version and precision lines.
class Program {
public:
    Program(const std::string& vertexShader, const std::string& fragmentShader);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    // These need the program to be in use. A uniform that it lacks is ignored.
    void set(const char* uniform, int value) const { glUniform1i(find(uniform), value); }
    void set(const char* uniform, float value) const { glUniform1f(find(uniform), value); }
    void set(const char* uniform, Vec2 value) const { glUniform2fv(find(uniform), 1, &value.x); }
    void set(const char* uniform, Color value) const {
        glUniform3f(find(uniform), value.r, value.g, value.b);
    }
    void set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint find(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
};

// A fragment shader that is run over a whole surface. It is given `uv`, and `source` to sample.
class Pass : public Program {
public:
    explicit Pass(const std::string& fragmentShader);

    void run(const Texture& source, const Surface& target) const;
};

// Stretches a texture over a surface.
class CopyPass : public Pass {
public:
    CopyPass() : Pass("void main() { result = texture(source, uv); }") {}
};

}  // namespace gloam
