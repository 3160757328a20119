// A crowd of small sprites that all move and fade, beside a bare loop and bare OpenGL doing the same.
#include "bench/bench.h"
#include "harness/temporary_folder.h"
#include "host/offscreen_renderer.h"

namespace gloam::bench {
namespace {

// The view for both crowds: Crowd gives it to its machine, and drawWithBareGl asks for a surface
// of this size.
constexpr PixelSize kPicture{1200, 720};
constexpr float kSide = 16;       // the camera makes a unit a pixel
constexpr float kSpeed = 0.001f;  // slow enough that nobody leaves the view or fades away

// Scatters the dots by multiplying and wrapping, so every run has the same layout and both crowds
// share it. Index 40 gives 1480 % 1160 = 320 and 4040 % 680 = 640, less the offset (-260, 300).
Vec2 placeOf(long index) {
    return Vec2(index * 37 % 1160, index * 101 % 680) - Vec2(580, 340);
}

const std::filesystem::path& writeCrowd(const TemporaryFolder& folder, long count) {
    folder.write("art/dot.svg",
                 R"(<svg width="16" height="16"><circle cx="8" cy="8" r="8" fill="#fc8"/></svg>)");
    folder.write("templates/dot.yaml",
                 fmt::format("components: {{Sprite: {{image: art/dot.svg, size: [{0}, {0}]}},"
                             " ObjMover: {{speed: {1}}}, opacity: {{speed: {1}}}}}",
                             kSide, kSpeed));
    std::string scene = "objects:\n  - components: {Camera: {main: true, size: 360}}\n";
    for (long i = 0; i < count; ++i) {
        scene +=
            fmt::format("  - {{use: templates/dot.yaml, position: [{}, {}]}}\n", placeOf(i).x, placeOf(i).y);
    }
    folder.write("scenes/Crowd.yaml", scene);
    return folder.path();
}

// The members are built in the order they are declared, and each needs the one before: writeCrowd
// fills the folder while pack is being initialised, and the game reads from the pack.
struct Crowd {
    Crowd(const Kinds& kinds, long count) : pack(writeCrowd(folder, count), kinds) {
        game.machine.size = kPicture;
        game.world.enterScene("Crowd");
        game.frames(3);
        // A dot that is not drawn would make the timing look better than it is, so a count that
        // differs stops the benchmark.
        if (std::ssize(game.world.drawList().items) != count)
            throw std::logic_error("the crowd is not all there");
    }

    TemporaryFolder folder;
    Pack pack;
    HeadlessGame game{pack};
};

// No objects, no visibility and no order: an array, and the vertices made from it.
class BareCrowd {
public:
    struct Vertex {
        Vec2 position, uv;
        float alpha;
    };

    explicit BareCrowd(long count) : vertices(count * 4) {
        for (long i = 0; i < count; ++i) dots_.push_back({placeOf(i), 1});
    }

    // Moves each dot by a sixtieth of kSpeed, one frame's share at 60 a second, and rewrites its
    // four vertices in place. Corner (0, 0) lies 8 units left of and below the place, which is
    // thus the dot's centre.
    void step() {
        auto vertex = vertices.begin();
        for (auto& [place, alpha] : dots_) {
            place.x += kSpeed / 60;
            alpha -= kSpeed / 60;
            // The index pattern in drawWithBareGl relies on this order of corners.
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                *vertex++ = {place + (corner - 0.5f) * kSide, corner, alpha};
            }
        }
    }

    std::vector<Vertex> vertices;

private:
    std::vector<std::pair<Vec2, float>> dots_;
};

void drawWithBareGl(benchmark::State& state) {
    using Vertex = BareCrowd::Vertex;
    BareCrowd crowd(state.range());
    std::vector<GLuint> indices;
    // Two triangles for each dot, sharing the edge between corners 1 and 2. The second dot starts
    // at 4 and gets 4, 5, 6, 6, 5, 7.
    for (GLuint first = 0; first < crowd.vertices.size(); first += 4) {
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    const std::vector<std::uint32_t> pixels(16 * 16, 0xc06090c0);
    const Texture texture({16, 16}, pixels.data());
    // Dividing by half of kPicture stands in for the camera: x = 300 lands at 0.5, halfway to the
    // right edge.
    const Program program(R"(layout(location = 0) in vec4 place; layout(location = 1) in float fade;
                             out vec2 uv; out float alpha;
                             void main() { uv = place.zw; alpha = fade;
                                           gl_Position = vec4(place.xy / vec2(600, 360), 0, 1); })",
                          R"(uniform sampler2D source; in vec2 uv; in float alpha; out vec4 result;
                             void main() { result = texture(source, uv) * alpha; })");
    Canvas canvas;
    canvas.surface(kPicture).bind();
    program.use();
    texture.bind();
    glEnable(GL_BLEND);
    // The blend takes colours already multiplied by their alpha, which is why the shader scales
    // the whole texel by the fade and not its alpha alone.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, the pointers below are addresses in crowd.vertices. They are set only
    // once, so the vector must not grow afterwards; step only overwrites it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Four floats take in position and uv together, so uv must directly follow position in Vertex.
    glVertexAttribPointer(0, 4, GL_FLOAT, false, sizeof(Vertex), &crowd.vertices[0].position);
    glVertexAttribPointer(1, 1, GL_FLOAT, false, sizeof(Vertex), &crowd.vertices[0].alpha);
    for (auto _ : state) {
        crowd.step();
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
        // Waits until the drawing is done, so that its time counts in this round.
        glFinish();
    }
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glDisable(GL_BLEND);
}

}  // namespace

void addCrowdBenchmarks(const Kinds& kinds) {
    const auto atBothSizes = [](const std::string& name, auto run) {
        add(name, run)->Arg(5'000)->Arg(50'000);
    };

    atBothSizes("crowd/logic", [&](benchmark::State& state) {
        Crowd crowd(kinds, state.range());
        for (auto _ : state) crowd.game.frames();
    });
    atBothSizes("crowd/logic/bare", [](benchmark::State& state) {
        BareCrowd crowd(state.range());
        for (auto _ : state) {
            crowd.step();
            // Keeps the compiler from dropping vertices that nothing reads.
            benchmark::DoNotOptimize(crowd.vertices.data());
        }
    });
    atBothSizes("crowd/drawn", [&](benchmark::State& state) {
        Crowd crowd(kinds, state.range());
        OffscreenRenderer renderer(crowd.game.log);
        // Whatever only a first draw has to do happens here, outside the timing.
        renderer.draw(crowd.game.world.drawList());
        for (auto _ : state) {
            crowd.game.frames();
            renderer.draw(crowd.game.world.drawList());
        }
    });
    atBothSizes("crowd/drawn/bare", [](benchmark::State& state) {
        // The OpenGL objects in drawWithBareGl need this context, and they are gone before it is.
        const GlWindow context(GlWindow::Place::Offscreen);
        drawWithBareGl(state);
    });
}

}  // namespace gloam::bench
