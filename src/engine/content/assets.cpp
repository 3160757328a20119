#include "engine/content/assets.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/content/picture_measure.h"
#include "engine/content/reader.h"

namespace gloam {
namespace {

// Two hundred times the largest picture of the game, which is a room of 18 KB.
constexpr std::size_t kLargestSvgFile = 4 << 20;

// Shrinks a picture within the bounds of the decoded size, and of the cost of drawing its shapes.
void fitDecodedSize(ImageFile& image, std::size_t shapes) {
    const double pixels = static_cast<double>(image.size.x) * image.size.y;
    const double bySize =
        std::min({1.0, ImageFile::kLargestDecodedSide / double(std::max(image.size.x, image.size.y)),
                  std::sqrt(ImageFile::kMostPixels / pixels)});
    const double byShapes = std::sqrt(ImageFile::kMostShapePixels / (pixels * std::max<double>(shapes, 1)));
    image.tooManyShapes = byShapes < bySize;
    const Vec2 decoded = glm::round(image.size * static_cast<float>(std::min(bySize, byShapes)));
    image.decoded = glm::max(glm::ivec2(decoded), 1);
}

}  // namespace

const ImageFile* ImageFile::read(ContentReader& reader, const Node& node) {
    return reader.fileAsset<ImageFile>(node, [&](const std::filesystem::path& file, ImageFile& image) {
        image.path = file;
        const bool isSvg = file.extension() == ".svg";
        const std::string bytes = readFile(file, isSvg ? kLargestSvgFile + 1 : 24).value_or("");
        const PictureMeasure measure = isSvg ? measureSvg(bytes) : measurePng(bytes);
        image.size = measure.size;
        const auto pixels = static_cast<double>(image.size.x) * image.size.y;
        const auto says = [&](std::string_view what) {
            reader.error(node, fmt::format("'{}' {}", node.text, what));
        };
        if (bytes.size() > kLargestSvgFile) {
            says(fmt::format("is over {} MB, and an SVG may be at most that", kLargestSvgFile >> 20));
        } else if (!(image.size.x >= 1 && image.size.y >= 1)) {
            says("is not a PNG or SVG picture of a usable size");
        } else if (std::max(image.size.x, image.size.y) > kLargestSide) {
            says(fmt::format("is {} by {} pixels, and a picture may be at most {} a side", image.size.x,
                             image.size.y, kLargestSide));
        } else if (!isSvg && pixels > kMostPixels) {
            says(fmt::format("is {} by {} pixels, and a PNG may have at most {} ({} by {})", image.size.x,
                             image.size.y, kMostPixels, kLargestDecodedSide, kLargestDecodedSide));
        } else if (measure.shapes > kMostShapes) {
            says(
                fmt::format("has {} shapes, and a picture may have at most {}", measure.shapes, kMostShapes));
        } else if (measure.intricacy > kMostIntricacy) {
            says(fmt::format("has shapes too intricate to draw in time ({} points in the largest)",
                             measure.points));
        }
        fitDecodedSize(image, measure.shapes);
    });
}

float SoundFile::length() const {
    if (length_ >= 0) return length_;
    length_ = 0;
    SF_INFO info{};
    if (SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info)) {
        if (info.samplerate > 0)
            length_ = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
        sf_close(file);
    }
    return length_;
}

const SoundFile* SoundFile::read(ContentReader& reader, const Node& node) {
    return reader.fileAsset<SoundFile>(node, [&](const std::filesystem::path& file, SoundFile& sound) {
        sound.path = file;
        // Opening every sound of the catalogue would slow the start; its first bytes tell enough.
        const std::string magic = readFile(file, 4).value_or("");
        if (magic != "RIFF" && magic != "OggS" && magic != "fLaC") {
            reader.error(node, fmt::format("'{}' is not a WAV, OGG or FLAC sound", node.text));
        }
    });
}

const TextFile* TextFile::read(ContentReader& reader, const Node& node) {
    return reader.fileAsset<TextFile>(node, [&](const std::filesystem::path& file, TextFile& asset) {
        const auto text = readFile(file);
        if (!text) reader.error(node, fmt::format("cannot read '{}'", node.text));
        asset.text = text.value_or("");
    });
}

}  // namespace gloam
