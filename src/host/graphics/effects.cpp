/*
 * Applies a view's image effects to a finished picture. It first makes a small blurred copy if one
 * is needed, then runs one finishing shader, put together from the steps that are switched on and
 * kept for later frames. With motion blur that pass draws into a trail that persists between
 * frames, and the trail is then copied to the target. The frame counter decides whether the trail
 * is recent enough to go on with, and it also varies the grain, so it has to advance once per
 * frame.
 */
#include "host/graphics/effects.h"

#include <array>

namespace gloam {
namespace {

constexpr float kBlurRadius = 1.0f / 160;  // of the picture's height, for an amount of 1
constexpr float kStrongestBlur = 16;
constexpr float kKernelRadius = 1.7f;   // what the blur shader gives with steps of one texel
constexpr float kLongestTrail = 0.92f;  // beyond it, 8-bit channels leave a stain that never fades
constexpr int kGrainPatterns = 61;

// Nine taps of a Gaussian, fetched as five.
constexpr const char* kBlur = R"(
uniform vec2 stride;
vec4 pair(float offset) { return texture(source, uv + stride * offset) + texture(source, uv - stride * offset); }
void main() { result = texture(source, uv) * 0.227027 + pair(1.384615) * 0.316216 + pair(3.230769) * 0.070270; })";

// Opens main and leaves it open: the chosen steps are appended, each changing the result of the
// one before, and then the closing brace. The texel is fetched by its position in the framebuffer,
// which is why the target must lie in the corner.
constexpr const char* kFinishUniforms = R"(
uniform sampler2D blurred;
uniform vec2 blurShare;  // in focus, and out of it
uniform float focus, range, saturation, contrast, vignette, grain, seed;
uniform vec3 shadows, highlights;
void main() {
    result = texelFetch(source, ivec2(gl_FragCoord.xy), 0);
)";

// Sharpness depends on height alone. With focus 0.5 and range 0.1, a point at 0.55 is in focus,
// one at 0.725 is halfway, and from 0.85 on the full blur applies.
constexpr const char* kMixBlur = R"(
    float away = smoothstep(0.0, 0.25, abs(uv.y - focus) - range);
    result = mix(result, texture(blurred, uv), mix(blurShare.x, blurShare.y, away));
)";

constexpr const char* kCurves = R"(
    vec3 vivid = mix(vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), result.rgb, saturation);
    result.rgb = mix(shadows, highlights, clamp((vivid - 0.5) * contrast + 0.5, 0.0, 1.0));
)";

// The squared distance is 1 at the middle of an edge and 2 in a corner, so corners get the full
// effect: a vignette of 0.8 already turns them black.
constexpr const char* kVignette = R"(
    vec2 fromCenter = uv * 2.0 - 1.0;
    result.rgb *= max(1.0 - vignette * smoothstep(0.1, 1.6, dot(fromCenter, fromCenter)) * 1.25, 0.0);
)";

// Taking off a half centres the noise, so it hardly shifts the overall brightness. A grain of 1
// changes a channel by at most 0.125 either way.
constexpr const char* kGrain = R"(
    vec3 hash = fract((gl_FragCoord.xyx + seed * vec3(37.0, 17.0, 37.0)) * 0.1031);
    hash += dot(hash, hash.yzx + 33.33);
    result.rgb += (fract((hash.x + hash.y) * hash.z) - 0.5) * grain * 0.25;
)";

float blurAmount(float amount) {
    return clamp01(amount / kStrongestBlur) * kStrongestBlur;
}

}  // namespace

bool Effects::any(const ViewEffects& effects) {
    return effects.curves || effects.blur > 0 || effects.vignette > 0 || effects.motionBlur > 0 ||
           effects.grain > 0 || effects.depthOfField > 0;
}

Effects::Effects() : blur_(kBlur) {}

void Effects::apply(const ViewEffects& effects, const Texture& source, const Surface& target) {
    // This has to come before blending is switched on, because it may draw the blurred copies,
    // which must replace what their canvases held.
    const Pass& finish = finishingPass(effects, source);
    if (!(effects.motionBlur > 0)) return finish.run(source, target);

    // A trail last drawn in frame 10 is continued in frame 11 but not in 12, where it would bring
    // back an old picture. Then, or after a change of size, the new picture simply replaces it.
    if (trailFrame_ + 1 >= frame_ && trail_.texture().size() == source.size()) {
        glEnable(GL_BLEND);
        glBlendColor(0, 0, 0, std::min(effects.motionBlur, kLongestTrail));
        glBlendFunc(GL_ONE_MINUS_CONSTANT_ALPHA, GL_CONSTANT_ALPHA);
    }
    trailFrame_ = frame_;
    finish.run(source, trail_.surface(source.size()));
    glDisable(GL_BLEND);
    copy_.run(trail_.texture(), target);
}

// Each halving of the picture halves the radius left to blur, until the small kernel can cover it.
// A radius of 10 goes to 5, 2.5 and 1.25, so the blur runs at an eighth of the size. The result
// lives in a shared canvas and holds only until the next call.
const Texture& Effects::blurred(const Texture& source, float radius) {
    std::size_t level = 0;
    for (;; ++level) {
        // Growing the vector may move its canvases, so the reference to the larger one is taken
        // afterwards.
        if (level == shrunk_.size()) shrunk_.emplace_back();
        const Texture& larger = level == 0 ? source : shrunk_[level - 1].texture();
        copy_.run(larger, shrunk_[level].surface((larger.size() + 1) / 2));
        radius /= 2;
        if (radius <= kKernelRadius) break;
    }
    Canvas& small = shrunk_[level];
    const PixelSize size = small.texture().size();
    const Vec2 stride = radius / kKernelRadius / Vec2(size);
    blur_.use();
    blur_.set("stride", Vec2(stride.x, 0));
    // The blur runs across and then down. The second canvas is needed because a pass cannot read
    // the texture it draws into.
    blur_.run(small.texture(), halfBlurred_.surface(size));
    blur_.set("stride", Vec2(0, stride.y));
    blur_.run(halfBlurred_.texture(), small.surface(size));
    return small.texture();
}

const Pass& Effects::finishingPass(const ViewEffects& effects, const Texture& source) {
    const float pixelsPerAmount = static_cast<float>(source.size().y) * kBlurRadius;
    const float inFocus = blurAmount(effects.blur) * pixelsPerAmount;
    // Never less than the blur in focus, so one copy at the larger radius serves both, and the
    // weaker blur is a smaller share of it: radii of 3 and 9 give shares of 1/3 and 1.
    const float outOfFocus = std::max(inFocus, blurAmount(effects.depthOfField) * pixelsPerAmount);
    // Blurring uses other shaders, so it is finished before the final pass is put in use. Unit 1
    // is the one that the sampler is set to below.
    if (outOfFocus > 0) blurred(source, outOfFocus).bind(GL_TEXTURE1);

    const std::array<std::pair<bool, const char*>, 4> steps = {{{outOfFocus > 0, kMixBlur},
                                                                {effects.curves.has_value(), kCurves},
                                                                {effects.vignette > 0, kVignette},
                                                                {effects.grain > 0, kGrain}}};
    unsigned chosen = 0;
    // One bit for each step, the first highest: curves and grain alone give 0101, which is 5. The
    // order of the steps is thus part of the key as well as of the shader.
    for (const auto& [on, code] : steps) chosen = chosen << 1 | on;
    if (!finishingPasses_.contains(chosen)) {
        std::string shader = kFinishUniforms;
        for (const auto& [on, code] : steps) shader += on ? code : "";
        finishingPasses_.try_emplace(chosen, shader + "}");
    }

    const Pass& pass = finishingPasses_.at(chosen);
    pass.use();
    pass.set("blurred", 1);
    // Even the slightest blur is made at half size, so one of less than a pixel is faded in.
    pass.set("blurShare", Vec2(inFocus, outOfFocus) / std::max(outOfFocus, 1.0f));
    pass.set("focus", effects.focus);
    pass.set("range", effects.focusRange);
    pass.set("vignette", effects.vignette);
    pass.set("grain", effects.grain);
    // The remainder keeps the seed small, where a shader's floats are still precise; the patterns
    // repeat after 61 frames.
    pass.set("seed", static_cast<float>(frame_ % kGrainPatterns));
    if (const auto& curves = effects.curves) {
        pass.set("saturation", curves->saturation);
        pass.set("contrast", curves->contrast);
        pass.set("shadows", curves->shadows);
        pass.set("highlights", curves->highlights);
    }
    return pass;
}

}  // namespace gloam
