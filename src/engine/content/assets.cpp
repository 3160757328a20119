#include "engine/content/assets.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/files.h"
#include "engine/content/reader.h"

namespace gloam {
namespace {

constexpr float kLargestImage = 16384;

Vec2 pngSize(std::string_view header) {
    if (header.size() < 24 || !header.starts_with("\x89PNG\r\n\x1a\n")) return Vec2(0);
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (const unsigned char byte : header.substr(at, 4)) value = value << 8 | byte;
        return static_cast<float>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

Vec2 svgSize(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) return Vec2(0);
    const pugi::xml_node svg = document.child("svg");
    Vec2 size(svg.attribute("width").as_float(), svg.attribute("height").as_float());
    if (size.x > 0 && size.y > 0) return size;
    float left = 0, top = 0;
    std::istringstream(replaceAll(svg.attribute("viewBox").value(), ",", " ")) >> left >> top >> size.x >>
        size.y;
    return size;
}

}  // namespace

const ImageFile* ImageFile::read(ContentReader& reader, const Node& node) {
    return reader.fileAsset<ImageFile>(node, [&](const std::filesystem::path& file, ImageFile& image) {
        image.path = file;
        image.size = file.extension() == ".svg" ? svgSize(file) : pngSize(readFile(file, 24).value_or(""));
        const auto fits = [](float side) { return side >= 1 && side <= kLargestImage; };
        if (!fits(image.size.x) || !fits(image.size.y)) {
            reader.error(node, fmt::format("'{}' is not a PNG or SVG picture of a usable size", node.text));
        }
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
