/*
 * Keeps images as textures at several sizes, decoding each when it is first needed or ahead of a
 * new scene. A decoding is a deferred future: `anticipate` has a background thread wait for them,
 * and `prepare` waits for those that a list needs now, so whichever comes first does the work.
 * Other threads only make bitmaps; the textures are made by the thread that calls `prepare`, where
 * the OpenGL context is current. Entries carry the number of the frame that last used them, by
 * which `evict` picks what to drop.
 */
#include "host/graphics/pictures.h"

#include <fmt/core.h>

#include <atomic>

namespace gloam {
namespace {

// Linear filtering starts to skip texels at 2.
constexpr float kMostTexelsPerPixel = 1.8f;
constexpr int kSmallestLevel = 4;
// What may be kept of pictures that are not on screen, and of those that a new scene does not list.
constexpr std::size_t kSpareBytes = 48 << 20;
constexpr std::size_t kSpareBytesBetweenScenes = 4 << 20;

// Returns when every job is done, as the workers join on leaving. A job that fails keeps its
// exception for whoever gets its result.
template <class Job>
void runInParallel(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].wait();
    };
    std::vector<std::jthread> workers;
    // The calling thread works too, so 3 jobs on 8 cores start 2 workers. Where the number of
    // cores is unknown it is 0, and the caller does everything.
    const std::size_t count = std::min<std::size_t>(jobs.size(), std::thread::hardware_concurrency());
    while (workers.size() + 1 < count) workers.emplace_back(work);
    work();
}

}  // namespace

// Needs at least one level. A 512 by 512 picture shown at 100 by 100 may have 180 texels a side,
// so 512 and 256 are passed over for 128. Both sides must be too fine, so that a picture squeezed
// one way stays sharp the other way.
const Texture& Picture::levelFor(Vec2 shownSize) const {
    const Vec2 most = shownSize * kMostTexelsPerPixel;
    const auto tooFine = [&](Vec2 size) { return size.x > most.x && size.y > most.y; };
    auto level = levels.begin();
    while (level + 1 != levels.end() && tooFine(level->size())) ++level;
    return *level;
}

Pictures::Pictures(Log& log) : log_(log) {
    constexpr std::uint32_t kWhite = 0xffffffff;
    white_.levels.emplace_back(PixelSize(1), &kWhite);
    white_.opaque = true;
}

void Pictures::anticipate(std::span<const ImageFile* const> images) {
    std::unordered_map<const ImageFile*, Decoding> wanted;
    std::vector<Decoding> jobs;
    ++frame_;
    for (const ImageFile* image : images) {
        if (const auto kept = ready_.find(image); kept != ready_.end()) {
            kept->second.lastFrame = frame_;
        } else if (!wanted.contains(image)) {
            // Both hold the same future, so a picture that comes into view early is not decoded
            // twice.
            jobs.push_back(wanted[image] = takeDecoding(*image));
        }
    }
    // Only now, as the loop has taken over what the last scene had begun. Deferred decodings that
    // are dropped here never run.
    anticipated_ = std::move(wanted);
    evict(kSpareBytesBetweenScenes);
    // Assigning stops the previous thread and waits for it, which takes no longer than the picture
    // it is on.
    background_ = std::jthread([jobs = std::move(jobs)](const std::stop_token& stop) mutable {
        for (auto job = jobs.begin(); job != jobs.end() && !stop.stop_requested(); ++job) {
            // Lets go of each future once it is done, so that this thread does not keep the
            // bitmaps in memory.
            std::exchange(*job, {}).wait();
        }
    });
}

void Pictures::prepare(const DrawList& list) {
    ++frame_;
    std::vector<const ImageFile*> missing;
    const ImageFile* previous = nullptr;
    for (const DrawList::Item& item : list.items) {
        if (!item.image || item.image == std::exchange(previous, item.image)) continue;
        // The entry exists before its picture is decoded, so an image that recurs in the list is
        // loaded once, and one that fails is not tried again every frame.
        const auto [entry, isNew] = ready_.try_emplace(item.image);
        entry->second.lastFrame = frame_;
        if (isNew) missing.push_back(item.image);
    }
    if (missing.empty()) return;
    // Before loading, so that old textures make room for new ones. The new entries bear this
    // frame's number and are spared.
    evict(kSpareBytes);
    // The largest first, so that the threads end together.
    std::ranges::sort(missing, std::greater(), [](const ImageFile* it) { return it->size.x * it->size.y; });
    load(missing);
}

Pictures::Decoding Pictures::takeDecoding(const ImageFile& image) {
    if (auto begun = anticipated_.extract(&image)) return std::move(begun.mapped());
    return std::async(std::launch::deferred, [image] {
        Decoded decoded;
        std::vector<Bitmap>& levels = decoded.levels;
        levels.push_back(Bitmap::decode(image));
        decoded.opaque = levels.back().isOpaque();
        // A picture of 256 by 64 gets five levels, the last 16 by 4.
        while (std::min(levels.back().size.x, levels.back().size.y) > kSmallestLevel) {
            levels.push_back(levels.back().halved());
        }
        return decoded;
    });
}

void Pictures::load(const std::vector<const ImageFile*>& images) {
    std::vector<Decoding> jobs;
    for (const ImageFile* image : images) jobs.push_back(takeDecoding(*image));
    runInParallel(jobs);

    for (std::size_t i = 0; i < images.size(); ++i) {
        const ImageFile& image = *images[i];
        if (image.tooManyShapes) {
            log_.warning(
                fmt::format("'{}' has too many shapes to draw in time at {} by {} pixels, so it is drawn "
                            "at {} by {}",
                            image.name, image.size.x, image.size.y, image.decoded.x, image.decoded.y));
        }
        if (image.solidStrokes) {
            log_.warning(
                fmt::format("'{}' has dashes that would take too long to draw, so its strokes are "
                            "drawn solid",
                            image.name));
        }
        Entry& entry = ready_.at(images[i]);
        try {
            const Decoding job = std::move(jobs[i]);  // so that its bitmaps go as their textures come
            // Throws here if the decoding failed.
            const Decoded& decoded = job.get();
            entry.picture.opaque = decoded.opaque;
            for (const Bitmap& level : decoded.levels) {
                entry.picture.levels.emplace_back(level.size, level.pixels.data());
                entry.bytes += std::span(level.pixels).size_bytes();
            }
        } catch (const std::exception& failure) {
            log_.error(fmt::format("cannot decode the picture '{}': {}", images[i]->name, failure.what()));
        }
    }
}

void Pictures::evict(std::size_t spareBytes) {
    std::vector<std::pair<std::uint64_t, const ImageFile*>> idle;
    for (const auto& [image, entry] : ready_) {
        if (entry.lastFrame != frame_) idle.emplace_back(entry.lastFrame, image);
    }
    std::ranges::sort(idle, std::greater());
    std::size_t bytes = 0;
    for (const auto& [lastFrame, image] : idle) {
        bytes += ready_.at(image).bytes;
        // The newest come first, and once the sum is over, all that are older go. With 4 MiB to
        // spare, idle pictures of 3, 2 and 1 MiB leave only the first.
        if (bytes > spareBytes) ready_.erase(image);
    }
}

}  // namespace gloam
