#pragma once

#include <future>
#include <span>
#include <thread>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/gl.h"

namespace gloam {

// An image as textures: at its own size, at half of it, at a quarter and so on. Choosing one for a whole
// quad is far cheaper without a GPU than letting every pixel choose.
struct Picture {
    std::vector<Texture> levels;  // none when the file could not be decoded
    bool opaque = false;

    // The one that is sharp, but does not shimmer, when it covers that many pixels.
    const Texture& levelFor(Vec2 shownSize) const;
};

// Decodes images when they are first drawn, and forgets those that have been out of use longest. They are
// known by address, so their pack must outlive this.
class Pictures {
public:
    explicit Pictures(Log& log);

    // A new scene has these. They are decoded in the background, so that none holds up the frame in which it
    // comes into view, and the last scene's are dropped.
    void anticipate(std::span<const ImageFile* const> images);
    // Readies every image of the list.
    void prepare(const DrawList& list);
    // Null is plain white.
    const Picture& operator[](const ImageFile* image) const {
        return image ? ready_.at(image).picture : white_;
    }

private:
    struct Decoded {
        std::vector<Bitmap> levels;
        bool opaque = false;
    };
    // Runs on the first thread that waits for it.
    using Decoding = std::shared_future<Decoded>;
    struct Entry {
        Picture picture;
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;
    };

    Decoding takeDecoding(const ImageFile& image);
    void load(const std::vector<const ImageFile*>& images);
    void evict(std::size_t spareBytes);

    Log& log_;
    Picture white_;
    std::unordered_map<const ImageFile*, Entry> ready_;
    std::unordered_map<const ImageFile*, Decoding> anticipated_;
    std::uint64_t frame_ = 0;
    std::jthread background_;
};

}  // namespace gloam
