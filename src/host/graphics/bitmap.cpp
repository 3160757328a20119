#include "host/graphics/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <mutex>

namespace gloam {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* it) { SDL_FreeSurface(it); })>;

constexpr int kPixelBytes = 4;

// Decodes the bytes that were measured, and no others: the file may have changed since it was checked.
OwnedSurface load(const ImageFile& image) {
    if (image.decoded.x < 1 || image.decoded.y < 1) throw std::runtime_error("its size is not known");
    const std::string bytes = image.decodable();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    OwnedSurface surface;
    if (image.path.extension() == ".svg") {
        // Always asked for a size, which the bytes give as it was measured. It keeps the picture's shape
        // within the box.
        surface.reset(IMG_LoadSizedSVG_RW(source, image.decoded.x, image.decoded.y));
    } else {
        // SDL_image starts its PNG decoder on first use, and takes no lock for it.
        static std::once_flag started;
        std::call_once(started, IMG_Init, IMG_INIT_PNG);
        surface.reset(IMG_LoadTyped_RW(source, 0, "PNG"));
    }
    SDL_RWclose(source);
    return surface;
}

// Mixes two pixels, two channels at a time. `share` is how much of the second, out of 256.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
    constexpr std::uint32_t kPair = 0x00ff00ff, kHalves = 0x00800080;
    const std::uint32_t low = (a & kPair) * (256 - share) + (b & kPair) * share + kHalves;
    const std::uint32_t high = (a >> 8 & kPair) * (256 - share) + (b >> 8 & kPair) * share + kHalves;
    return (low >> 8 & kPair) | (high & ~kPair);
}

// The two pixels of a row or column between which one of a shorter row or column lies.
struct Between {
    int first, second;
    std::uint32_t share;

    Between(int index, int shorter, int longer) {
        const auto place = static_cast<int>((2 * index + 1) * 128LL * longer / shorter - 128);
        first = place / 256;
        second = std::min(first + 1, longer - 1);
        share = static_cast<std::uint32_t>(place % 256);
    }
};

std::uint32_t withStraightAlpha(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Bitmap Bitmap::decode(const ImageFile& image) {
    OwnedSurface surface = load(image);
    if (surface && (surface->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    }
    if (!surface) throw std::runtime_error(SDL_GetError());
    if (surface->w < 1 || surface->h < 1) throw std::runtime_error("it is empty");

    Bitmap bitmap{{surface->w, surface->h}, {}};
    bitmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    // It takes only ARGB, but treats red and blue alike.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * kPixelBytes);
    while (std::max(bitmap.size.x, bitmap.size.y) > ImageFile::kLargestDecodedSide) bitmap = bitmap.halved();
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Bitmap Bitmap::halved() const {
    Bitmap half{(size + 1) / 2, {}};
    half.pixels.resize(static_cast<std::size_t>(half.size.x) * half.size.y);
    std::vector<Between> columns;
    for (int x = 0; x < half.size.x; ++x) columns.emplace_back(x, half.size.x, size.x);

    std::uint32_t* next = half.pixels.data();
    for (int y = 0; y < half.size.y; ++y) {
        const Between rows(y, half.size.y, size.y);
        const std::uint32_t* upper = pixels.data() + rows.first * size.x;
        const std::uint32_t* lower = pixels.data() + rows.second * size.x;
        for (const auto& [left, right, share] : columns) {
            *next++ =
                mix(mix(upper[left], upper[right], share), mix(lower[left], lower[right], share), rows.share);
        }
    }
    return half;
}

std::optional<std::string> Bitmap::png(Photographer::Channels channels) const {
    const bool withAlpha = channels == Photographer::Channels::Rgba;
    std::vector<std::uint32_t> straight = pixels;
    if (withAlpha) std::ranges::transform(pixels, straight.begin(), withStraightAlpha);
    OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.x, size.y, 32,
                                                            size.x * kPixelBytes, SDL_PIXELFORMAT_ABGR8888));
    const Uint32 format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
    if (!surface) return std::nullopt;

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t each, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), each * count);
        return count;
    };
    if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) return std::nullopt;
    return bytes;
}

}  // namespace gloam
