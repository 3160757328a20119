#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/picture_measure.h"
#include "engine/world/fields.h"

namespace gloam {

// Something read from the pack once and shared. The pack owns it, and it never changes.
struct AssetData {
    virtual ~AssetData() = default;
    std::string name;                     // its path within the pack, or the place where it was written
    std::vector<const AssetData*> holds;  // those read while it was, which come with it wherever it is used
};

// A field that holds an asset, or nothing. T has `static const T* read(ContentReader&, const Node&)`.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(const T* data) : data_(data) {}

    explicit operator bool() const { return data_ != nullptr; }
    const T* pointer() const { return data_; }
    const T& operator*() const {
        if (!data_) throw std::runtime_error("the " + std::string(typeName<T>()) + " it needs is unset");
        return *data_;
    }
    const T* operator->() const { return &**this; }
    bool operator==(const Asset&) const = default;

    void read(ContentReader& reader, const Node& node) { data_ = T::read(reader, node); }
    std::string_view label() const { return data_ ? std::string_view(data_->name) : std::string_view(); }

private:
    const T* data_ = nullptr;
};

// A PNG or an SVG. The engine knows only its size and what it costs to decode; the host decodes it.
struct ImageFile : AssetData {
    // A side of a picture, as its file gives it, may be up to kLargestSide. It is decoded to no more than
    // kLargestDecodedSide a side and kMostPixels in all: 64 MB. A PNG of more pixels is refused, as it can
    // only be decoded whole; an SVG is drawn smaller.
    static constexpr float kLargestSide = 16384;
    static constexpr int kLargestDecodedSide = 4096;
    static constexpr double kMostPixels = 4096.0 * 4096;
    // Two hundred times the largest picture of the game, which is a room of 18 KB.
    static constexpr std::size_t kLargestSvgFile = 4 << 20;
    // A PNG of the most pixels, stored without compression, with room for what else it may hold. The game
    // has none.
    static constexpr std::size_t kLargestPngFile = 80 << 20;
    // Drawing an SVG costs 10 to 20 ns for each of its pixels and each of its shapes, as any shape may cover
    // all of it. One that could cost more than one or two seconds is drawn smaller, with a warning; the
    // game's heaviest, a room that takes 70 ms, is at three fifths of this at its own size.
    static constexpr double kMostShapePixels = 1e8;
    // A shape's time grows faster than its points, and drawing it smaller saves little. At this bound one
    // shape of 2,800 crossing lines, or of 1,400 stroked with thin rounded joins, takes under a second at
    // 4096 pixels a side. A wide stroke rounds its joins and ends with more lines. The game's most intricate
    // picture, the stars of the ending, is at a quarter of it: each of its dots is a stroke with two rounded
    // ends.
    static constexpr double kMostIntricacy = 32e6;
    static constexpr std::size_t kMostShapes = 10'000;  // 200 times the most of any picture of the game
    // The ends of a stroke's dashes are lines of its shape, rounded with more of them the wider the stroke. A
    // picture whose dashes take it past the intricacy above is drawn with solid strokes, with a warning, as
    // is one whose dashes are too fine for the rasteriser's arithmetic where they are drawn: it would never
    // reach their end. One of more dashes than this is refused: so many take a fifth of a second, spread
    // over a picture of 4096 pixels a side. The game's most dashed picture, the lift's gear, has 32.
    static constexpr double kMostDashes = 100'000;
    // The rasteriser sorts a gradient's stops as it reads them, in a time that grows as the square of their
    // count, and copies them all into every shape and stroke that it paints; the game's largest gradient has
    // 8, and its most painted picture, the dust in the light, 130 in all.
    static constexpr std::size_t kMostStops = 1000;
    static constexpr double kMostGradientStops = 100'000;  // ten for each of the most shapes
    // The rasteriser finds each shape's gradient by looking through them all, and again for each gradient
    // that takes its stops from another, in about 2.5 ns a look. The game's most, the hall, takes 128 looks.
    static constexpr double kMostGradientSearches = 10e6;
    // The rasteriser keeps track of 128 levels; the game's pictures nest theirs 5 deep at most.
    static constexpr std::size_t kDeepestNesting = 64;
    // What the pictures of a scene and of the templates that it may create take, decoded at 4 bytes a pixel.
    // The busiest scene of the game, Episode04-09, takes 52 MB.
    static constexpr double kMostDecodedBytes = 256e6;

    std::filesystem::path path;
    Vec2 size{0};                // in pixels: what a sprite of it measures
    glm::ivec2 decoded{0};       // what the host decodes it at: its size, or less within the bounds above
    bool tooManyShapes = false;  // what made it smaller: its shapes, and not its size alone
    bool solidStrokes = false;   // its dashes would take too long to draw, so its strokes are drawn solid
    PictureMeasure measure;      // of the file as it was when read

    // What the host is to decode: the file read again within its size and, for an SVG, written anew as it
    // was measured. Throws std::runtime_error when that is no longer the picture that was measured.
    std::string decodable() const;
    static const ImageFile* read(ContentReader& reader, const Node& node);
};

// Refuses a scene whose pictures, with those of the templates that it may create, would take more than
// ImageFile::kMostDecodedBytes decoded, at the place that names the one that takes it past.
void checkPictureBudget(ContentReader& reader);

// A WAV, OGG or FLAC. The engine knows only its length; the host decodes it.
struct SoundFile : AssetData {
    // What the mixer plays: mono or stereo, from the lowest rate still heard as sound to the highest that
    // studios record at, in frames a second. Whatever a header claims beyond them is refused.
    static constexpr int kMostChannels = 2;
    static constexpr int kLowestRate = 1000;
    static constexpr int kHighestRate = 192'000;

    std::filesystem::path path;

    // In seconds; 0 when the file cannot be decoded. Measured when first asked for.
    float length() const;
    // Why the mixer cannot play the file, such as "has 3 channels; ...", or nothing if it can. Reads only
    // the first bytes of any usual file.
    static std::optional<std::string> fault(const std::filesystem::path& file);
    // The same for a file that is open, read from its start. The mixer checks the file that it opens so,
    // and so plays only what would pass at load.
    static std::optional<std::string> fault(int descriptor);
    static const SoundFile* read(ContentReader& reader, const Node& node);

private:
    mutable float length_ = -1;
};

struct TextFile : AssetData {
    // The most bytes of a text, such as a language table: thirty times all the game's English, which is
    // 31 KB of descriptions.
    static constexpr std::size_t kLargestFile = 1 << 20;

    std::string text;

    static const TextFile* read(ContentReader& reader, const Node& node);
};

using Image = Asset<ImageFile>;
using Sound = Asset<SoundFile>;
using TextAsset = Asset<TextFile>;
// The name of an installed family. Empty and "Arial.ttf" are the default font.
using Font = std::string;

}  // namespace gloam
