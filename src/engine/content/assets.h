#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/world/fields.h"

namespace gloam {

// Something read from the pack once and shared. The pack owns it, and it never changes.
struct AssetData {
    virtual ~AssetData() = default;
    std::string name;  // its path within the pack, or the place where it was written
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

// A PNG or an SVG. The engine knows only its size; the host decodes it.
struct ImageFile : AssetData {
    std::filesystem::path path;
    Vec2 size{0};  // in pixels

    static const ImageFile* read(ContentReader& reader, const Node& node);
};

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
    static const SoundFile* read(ContentReader& reader, const Node& node);

private:
    mutable float length_ = -1;
};

struct TextFile : AssetData {
    std::string text;

    static const TextFile* read(ContentReader& reader, const Node& node);
};

using Image = Asset<ImageFile>;
using Sound = Asset<SoundFile>;
using TextAsset = Asset<TextFile>;
// The name of an installed family. Empty and "Arial.ttf" are the default font.
using Font = std::string;

}  // namespace gloam
