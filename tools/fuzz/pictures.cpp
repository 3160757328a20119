/*
 * Makes one costly or malformed picture for each seed, an SVG of piled-up shapes or a PNG whose
 * header claims odd sides, and checks that it is either refused or cheap to decode. The picture
 * goes into a small pack with a scene that shows it, and a headless game enters that scene. The
 * images that the scenery then lists are decoded, timed and measured against the bounds. Refusal
 * by the scene or by the decoder is no fault.
 */
#include <fmt/core.h>

#include <chrono>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "app/all_kinds.h"
#include "engine/base/random.h"
#include "fuzz/campaigns.h"
#include "harness/headless_game.h"
#include "harness/temporary_folder.h"
#include "host/graphics/bitmap.h"

namespace gloam::fuzz {
namespace {

// Well within the watchdog's minute, and well beyond what the bounds allow, which is about a second.
constexpr double kSlowestDecode = 8;

// clang-format off
constexpr auto kLengths = std::to_array<std::string_view>({
    "", "0", "-5", "1", "64", "4096", "16384", "16385", "1e9", "99999999999999999999", "1e-3", "NaN", "inf",
    " 12 ", "12px", "400cm", "4000mm", "100in", "1000pt", "100pc", "300em", "300ex", "100%", "50%", "1e6%",
    "3furlongs", "%", "cm"});
// The box is picked apart from the sides, so the two can be wildly at odds: a side of 16384 over a
// box of 1e-9 asks for a scale of about 1.6e13.
constexpr auto kViewBoxes = std::to_array<std::string_view>({
    "", "0 0 100 100", "0,0,300,200", "0 0 1e9 1e9", "0 0 0 0", "-1 -1 -1 -1", "0 0 1e-9 1e-9",
    "0 0 16384 16384", "0 0 6000 3000", "words", "0 0 nan 5"});
constexpr auto kSides = std::to_array<std::uint32_t>({
    0, 1, 64, 4096, 4097, 8192, 16384, 16385, 65535, 2147483647, 4294967295});
// clang-format on

// How many of something: mostly few, now and then very many.
int someOf(Random& random, int most) {
    // The exponent is random rather than the count, so the limit spreads over orders of magnitude:
    // with most at 3000, an exponent of 0.5 gives a limit of 1 + 54 = 55.
    return random.whole(0, 1 + static_cast<int>(std::pow(most, random.range(0, 1))));
}

std::string hostileSvg(Random& random) {
    std::string shapes;
    const std::string_view opacity = random.whole(0, 2) ? R"( opacity="0.1")" : "";
    const std::string_view stroke = random.whole(0, 2) ? R"( stroke="red" stroke-width="30")" : "";
    for (int rect = someOf(random, 3000); rect > 0; --rect) {
        shapes += fmt::format(R"(<rect width="100%" height="100%" fill="#0f0"{}{}/>)", opacity, stroke);
    }
    for (int path = someOf(random, 30); path > 0; --path) {
        std::string data = "M0,0";
        for (int line = someOf(random, 20'000); line > 0; --line) {
            data += fmt::format(" L{},{}", random.whole(0, 100), random.whole(0, 100));
        }
        shapes += fmt::format(R"(<path d="{}Z" fill="#f00"{}{}/>)", data, opacity, stroke);
    }
    for (int group = someOf(random, 200); group > 0; --group)
        shapes = "<g opacity=\"0.5\">" + shapes + "</g>";
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}">{}</svg>)",
        random.pick(kLengths), random.pick(kLengths), random.pick(kViewBoxes), shapes);
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is mixed in just when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 255);
    return bytes;
}

// The length counts the data alone, while the checksum covers the type as well. An IEND chunk
// without data is thus 00 00 00 00, the four letters, then AE 42 60 82.
std::string chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc32(typed));
}

// Rows of transparent pixels, each after its filter byte, in one stored block of a zlib stream.
std::string imageData(std::uint32_t width, std::uint32_t height) {
    // A stored block holds at most 65535 bytes, as its length has 16 bits. The caller's limit of
    // 64 by 64 keeps within that: 64 * (1 + 4 * 64) = 16448.
    const std::string rows(height * (1 + 4 * width), '\0');
    const auto length = static_cast<std::uint16_t>(rows.size());
    std::string data("\x78\x01\x01", 3);
    // The length goes in low byte first, then its complement: a 1 by 1 picture has 5 bytes of
    // rows, written as 05 00 FA FF.
    for (const std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
        data += static_cast<char>(half & 255);
        data += static_cast<char>(half >> 8);
    }
    // The Adler-32 of zeros.
    return data + rows + bigEndian(static_cast<std::uint32_t>(rows.size() % 65521) << 16 | 1);
}

// A header whose sides may be vast, sound in every other way. The image data is whole for a small one, and
// too short for the rest.
std::string hostilePng(Random& random) {
    const std::uint32_t width = random.pick(kSides), height = random.pick(kSides);
    // Eight bits for each of four channels, hence the 4 bytes a pixel in imageData. The count of 5
    // keeps the zero bytes, at which a plain literal would end.
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    const bool small = width > 0 && height > 0 && width <= 64 && height <= 64;
    const std::string data =
        small ? imageData(width, height) : std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", "");
}

// The decoding library keeps a little memory for good, and leaks more on some files that it refuses.
Bitmap decodeIgnoringTheLibrarysLeaks(const ImageFile& image) {
#ifdef __SANITIZE_ADDRESS__
    // An object rather than two calls, so that leak detection comes back on even when decode
    // throws.
    struct Ignoring {
        Ignoring() { __lsan_disable(); }
        ~Ignoring() { __lsan_enable(); }
    } ignoring;
#endif
    return Bitmap::decode(image);
}

// What a picture that was accepted may cost: its bounds, in what it decodes to and in time.
bool decodesWithinBounds(const ImageFile& image) {
    const auto start = std::chrono::steady_clock::now();
    Bitmap bitmap;
    try {
        bitmap = decodeIgnoringTheLibrarysLeaks(image);
    } catch (const std::runtime_error&) {
        return true;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The product is taken in double, which holds it even where a 32-bit int would overflow.
    const bool fits = std::max(bitmap.size.x, bitmap.size.y) <= ImageFile::kLargestDecodedSide &&
                      static_cast<double>(bitmap.size.x) * bitmap.size.y <= ImageFile::kMostPixels;
    if (fits && seconds <= kSlowestDecode) return true;
    fmt::print(stderr, "{} by {} pixels took {:.1f} s to decode\n", bitmap.size.x, bitmap.size.y, seconds);
    return false;
}

}  // namespace

int decodeHostilePictures(Share share) {
    const Kinds kinds = allKinds();
    const TemporaryFolder folder;
    Random random;
    int faults = 0;
    for (; share.amount > 0; --share.amount, ++share.seed) {
        // Seeding anew for each picture makes it independent of those before it, so a reported
        // seed can be tried alone.
        random.seed(share.seed);
        const bool isSvg = random.whole(0, 4) > 0;
        const std::string file = isSvg ? "art/picture.svg" : "art/picture.png";
        const std::string text = isSvg ? hostileSvg(random) : hostilePng(random);
        nowTrying(fmt::format("a picture of seed {}, {} bytes from\n{}", share.seed, text.size(),
                              text.substr(0, 600)));
        folder.write("pack/" + file, text);
        folder.write("pack/scenes/Room.yaml",
                     fmt::format("objects: [{{name: A, components: {{Sprite: {{image: {}}}}}}}]", file));

        Pack pack(folder.path() / "pack", kinds);
        HeadlessGame game(pack);
        // A scene that is refused has no picture to measure, so the next seed follows.
        if (!game.world.enterScene("Room")) continue;
        for (const ImageFile* image : game.world.scenery().spriteImages()) {
            if (decodesWithinBounds(*image)) continue;
            fmt::print(stderr, "the picture of seed {} was accepted, and is beyond its bounds\n", share.seed);
            ++faults;
        }
    }
    return faults;
}

}  // namespace gloam::fuzz
