/*
 * Turns the files that content names into picture, sound and text assets, and reports those that
 * cost too much or cannot be used. Each asset's read passes reader.fileAsset a callback that fills
 * the asset and reports faults against the node that named it. Pictures and sounds keep their
 * path, and decodable and length go back to the file through it when the contents are wanted.
 * checkPictureBudget adds up the decoded sizes that ImageFile::read works out, so it belongs after
 * the reads.
 */
#include "engine/content/assets.h"

#include <fmt/core.h>
#include <sndfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "engine/base/descriptor.h"
#include "engine/base/files.h"
#include "engine/content/picture_measure.h"
#include "engine/content/reader.h"

namespace gloam {
namespace {

// Shrinks a picture within the bounds of the decoded size, and of the cost of drawing its shapes.
void fitDecodedSize(ImageFile& image, std::size_t shapes) {
    const double pixels = static_cast<double>(image.size.x) * image.size.y;
    // Limits on area become factors for a side through the square root: four times the allowed
    // pixels gives a factor of 0.5. The 1.0 keeps small pictures from being enlarged.
    const double bySize =
        std::min({1.0, ImageFile::kLargestDecodedSide / double(std::max(image.size.x, image.size.y)),
                  std::sqrt(ImageFile::kMostPixels / pixels)});
    // Treats every shape as if it covered the whole picture, so twice the shapes allow half the
    // pixels. No shapes count as one, which avoids a division by zero.
    const double byShapes = std::sqrt(ImageFile::kMostShapePixels / (pixels * std::max<double>(shapes, 1)));
    image.tooManyShapes = byShapes < bySize;
    const Vec2 decoded = glm::round(image.size * static_cast<float>(std::min(bySize, byShapes)));
    // A thin picture keeps at least one pixel each way: 1000 by 1 at a factor of 0.25 rounds to
    // 250 by 0 and becomes 250 by 1.
    image.decoded = glm::max(glm::ivec2(decoded), 1);
}

// How a sound is laid out, as its header says.
struct SoundShape {
    long long rate = 0;  // frames a second
    int channels = 0;
};

// Takes the last byte first, so 44 AC 00 00 gives 0xAC44, or 44100. The caller makes sure that `at
// + count` lies within `bytes`, and `count` may be at most 4.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i - 1]);
    return value;
}

// Reads the first bytes of a WAV, an OGG Vorbis or a FLAC; nothing if they do not say.
std::optional<SoundShape> soundShape(std::string_view header) {
    if (header.starts_with("RIFF")) {
        // The format chunk is nearly always first, but other chunks may come before it.
        for (std::size_t at = 12; at + 16 <= header.size();) {
            const std::uint32_t size = littleEndian(header, at + 4, 4);
            if (header.substr(at, 4) == "fmt ")
                return SoundShape{littleEndian(header, at + 12, 4),
                                  static_cast<int>(littleEndian(header, at + 10, 2))};
            // A chunk of odd size is followed by a padding byte: a size of 5 moves on by 8 + 5 + 1
            // = 14.
            at += 8 + std::size_t{size} + (size & 1);
        }
    } else if (header.starts_with("OggS") && header.size() > 27) {
        // The first page holds the identification header alone, after the table of its segments.
        const std::size_t packet = 27 + static_cast<unsigned char>(header[26]);
        if (header.size() >= packet + 16 && header.substr(packet, 7) == "\x01vorbis")
            return SoundShape{littleEndian(header, packet + 12, 4),
                              static_cast<unsigned char>(header[packet + 11])};
    } else if (header.starts_with("fLaC") && header.size() >= 22) {
        // The stream's first block is its summary: 20 bits of rate, then 3 of channels less one.
        const auto byte = [&](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(header[at]));
        };
        // The bytes 0A C4 42 give a rate of 0xA000 | 0xC40 | 4 = 44100, and the low bits of 42
        // give 1 + 1 = 2 channels.
        return SoundShape{byte(18) << 12 | byte(19) << 4 | byte(20) >> 4,
                          static_cast<int>((byte(20) >> 1 & 7) + 1)};
    }
    return std::nullopt;
}

// The decoder, from the start of an open file, which stays open when the decoder is closed.
SNDFILE* openDecoder(int descriptor, SF_INFO& info) {
    // The decoder starts where the descriptor stands, so it is rewound first. Null means that the
    // file cannot seek or cannot be decoded; anything else is the caller's to close.
    return ::lseek(descriptor, 0, SEEK_SET) == 0 ? sf_open_fd(descriptor, SFM_READ, &info, SF_FALSE)
                                                 : nullptr;
}

// From the header if it says, or else from the decoder, which reads further.
std::optional<SoundShape> soundShape(int descriptor, std::string_view header) {
    if (const auto shape = soundShape(header)) return shape;
    // Zeroed because libsndfile wants the format field to be 0 when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* sound = openDecoder(descriptor, info);
    if (!sound) return std::nullopt;
    sf_close(sound);
    return SoundShape{info.samplerate, info.channels};
}

bool isSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

// A count that may have no bound.
std::string counted(double count) {
    // Infinity and not-a-number both fail this comparison and so get the words instead of digits.
    return count <= 1e12 ? fmt::format("{:.0f}", count) : "over a trillion";
}

}  // namespace

// Reads the file afresh and returns bytes ready for decoding: a PNG's as they are, an SVG's as
// drawableSvg rewrites them. Throws if the file cannot be read or no longer matches its measure.
std::string ImageFile::decodable() const {
    const std::size_t largest = isSvg(path) ? kLargestSvgFile : kLargestPngFile;
    FileRead read = readFile(path, largest);
    if (!read) throw std::runtime_error("it " + read.fault(isSvg(path) ? "an SVG" : "a PNG"));
    // The limits were checked against the stored measure, so they hold for these bytes only if
    // they measure the same.
    if ((isSvg(path) ? measureSvg(read.bytes) : measurePng(read.bytes)) != measure)
        throw std::runtime_error("it has changed since it was loaded");
    return isSvg(path) ? drawableSvg(read.bytes, solidStrokes) : std::move(read.bytes);
}

const ImageFile* ImageFile::read(ContentReader& reader, const Node& node) {
    return reader.fileAsset<ImageFile>(node, [&](const std::filesystem::path& file, ImageFile& image) {
        image.path = file;
        // A PNG's first bytes say what it costs; it is read whole only when it is drawn.
        const std::string bytes = readStart(file, isSvg(file) ? kLargestSvgFile + 1 : 24).value_or("");
        const PictureMeasure& measure = image.measure = isSvg(file) ? measureSvg(bytes) : measurePng(bytes);
        image.size = measure.size;
        const auto pixels = static_cast<double>(image.size.x) * image.size.y;
        const auto says = [&](std::string_view what) {
            reader.error(node, fmt::format("'{}' {}", node.text, what));
        };
        // The chain below reports the first fault it meets and no others, so a picture gets at
        // most one message from it.
        std::error_code unknown;
        if (bytes.size() > kLargestSvgFile) {
            says(fmt::format("is over {} MB, and an SVG may be at most that", kLargestSvgFile >> 20));
        } else if (!(image.size.x >= 1 && image.size.y >= 1)) {
            says("is not a PNG or SVG picture of a usable size");
        } else if (std::max(image.size.x, image.size.y) > kLargestSide) {
            says(fmt::format("is {} by {} pixels, and a picture may be at most {} a side", image.size.x,
                             image.size.y, kLargestSide));
        } else if (!isSvg(file) && pixels > kMostPixels) {
            says(fmt::format("is {} by {} pixels, and a PNG may have at most {} ({} by {})", image.size.x,
                             image.size.y, kMostPixels, kLargestDecodedSide, kLargestDecodedSide));
        } else if (!isSvg(file) && std::filesystem::file_size(file, unknown) > kLargestPngFile && !unknown) {
            says(fmt::format("is over {} MB, and a PNG may be at most that", kLargestPngFile >> 20));
        } else if (measure.depth > kDeepestNesting) {
            says(fmt::format("nests its elements {} deep, and a picture may nest them at most {}",
                             measure.depth, kDeepestNesting));
        } else if (measure.shapes > kMostShapes) {
            says(
                fmt::format("has {} shapes, and a picture may have at most {}", measure.shapes, kMostShapes));
        } else if (measure.intricacy > kMostIntricacy) {
            says(fmt::format("has shapes too intricate to draw in time ({} points in the largest)",
                             measure.points));
        } else if (measure.dashes > kMostDashes) {
            says(fmt::format("has {} dashes in its strokes, and a picture may have at most {}",
                             counted(measure.dashes), kMostDashes));
        } else if (measure.mostStops > kMostStops) {
            says(fmt::format("has a gradient of {} stops, and one may have at most {}", measure.mostStops,
                             kMostStops));
        } else if (measure.gradientStops > kMostGradientStops) {
            says(fmt::format(
                "paints {} gradient stops in all, counting those of a gradient once for each shape "
                "that it paints, and a picture may paint at most {}",
                counted(measure.gradientStops), kMostGradientStops));
        } else if (measure.gradientSearches > kMostGradientSearches) {
            says(
                fmt::format("paints its shapes from gradients looked for {} times, and a picture may look "
                            "for them at most {} times",
                            counted(measure.gradientSearches), kMostGradientSearches));
        }
        // Neither of these is reported as an error. The flag is stored for decodable, which hands
        // it to drawableSvg.
        image.solidStrokes = measure.dashedIntricacy > kMostIntricacy || measure.fineDashes;
        fitDecodedSize(image, measure.shapes);
    });
}

void checkPictureBudget(ContentReader& reader) {
    double bytes = 0;
    for (const auto& [asset, at] : reader.uses()) {
        const auto* image = dynamic_cast<const ImageFile*>(asset);
        if (!image) continue;
        const double before = bytes;
        // Four bytes a pixel at the decoded size, not the file's own: 1000 by 500 adds 2,000,000
        // bytes.
        bytes += 4.0 * image->decoded.x * image->decoded.y;
        // The total never shrinks, so it crosses the limit once at most, and only the picture that
        // takes it across is reported.
        if (before <= ImageFile::kMostDecodedBytes && bytes > ImageFile::kMostDecodedBytes) {
            reader.error(
                at, fmt::format("'{}' takes the pictures of the scene to {} MB decoded, and a scene's "
                                "may take at most {} MB",
                                image->name, std::ceil(bytes / 1e6), ImageFile::kMostDecodedBytes / 1e6));
        }
    }
}

// Measured at the first call and kept; a negative length_ means not yet measured. For example,
// 88200 frames at 44100 a second last 2 seconds.
float SoundFile::length() const {
    if (length_ >= 0) return length_;
    // Set before the file is tried, so one that cannot be opened or decoded counts as 0 seconds
    // and is not tried again.
    length_ = 0;
    SF_INFO info{};
    const Descriptor opened(openRegular(path));
    if (SNDFILE* file = opened ? openDecoder(opened.get(), info) : nullptr) {
        if (info.samplerate > 0)
            length_ = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
        sf_close(file);
    }
    return length_;
}

std::optional<std::string> SoundFile::fault(const std::filesystem::path& file) {
    const Descriptor opened(openRegular(file));
    // errno still holds the reason from openRegular, so no other call that may change it can come
    // between the two.
    if (!opened) return errno == EINVAL ? "is not a plain file" : "cannot be read";
    return fault(opened.get());
}

// Gives the rest of a sentence that begins with the file's name, or nothing if the mixer can play
// the sound. The descriptor stays open.
std::optional<std::string> SoundFile::fault(int descriptor) {
    constexpr std::size_t kHeader = 4096;
    std::string header(kHeader, '\0');
    // A failed read returns -1, which becomes an empty header and is then refused by the test of
    // its first four bytes.
    header.resize(
        static_cast<std::size_t>(std::max<ssize_t>(::pread(descriptor, header.data(), kHeader, 0), 0)));
    const std::string_view magic = std::string_view(header).substr(0, 4);
    // Comes before the decoder is asked, since libsndfile opens many more formats than these
    // three.
    if (magic != "RIFF" && magic != "OggS" && magic != "fLaC") return "is not a WAV, OGG or FLAC sound";
    const auto shape = soundShape(descriptor, header);
    if (!shape) return "cannot be decoded";
    if (shape->channels < 1 || shape->channels > kMostChannels)
        return fmt::format("has {} channels; the mixer plays mono or stereo", shape->channels);
    // Both bounds are themselves allowed.
    if (shape->rate < kLowestRate || shape->rate > kHighestRate) {
        return fmt::format("plays at {} Hz; the mixer plays {} to {} Hz", shape->rate, kLowestRate,
                           kHighestRate);
    }
    return std::nullopt;
}

// Stores the path and checks the sound, but leaves its duration to the first call of length.
const SoundFile* SoundFile::read(ContentReader& reader, const Node& node) {
    return reader.fileAsset<SoundFile>(node, [&](const std::filesystem::path& file, SoundFile& sound) {
        sound.path = file;
        // Opening every sound of the catalogue would slow the start; its first bytes tell enough.
        if (const auto fault = SoundFile::fault(file))
            reader.error(node, fmt::format("'{}' {}", node.text, *fault));
    });
}

// A text, unlike a picture or a sound, is read whole at once and kept in the asset.
const TextFile* TextFile::read(ContentReader& reader, const Node& node) {
    return reader.fileAsset<TextFile>(node, [&](const std::filesystem::path& file, TextFile& asset) {
        FileRead read = readFile(file, kLargestFile);
        if (!read) reader.error(node, fmt::format("'{}' {}", node.text, read.fault("a text")));
        asset.text = std::move(read.bytes);
    });
}

}  // namespace gloam
