#include "engine/base/pooled.h"

#include <array>
#include <utility>

namespace gloam {
namespace {

// Blocks of each multiple of 16 bytes, carved from chunks of their own and reused once freed. Sizes are not
// rounded further, so a sprite of 160 bytes takes 160 and not 192, and a block whose size is a multiple of 64
// bytes starts a cache line.
class SizePools final : public std::pmr::memory_resource {
private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kSizes = 32;  // up to 512 bytes
    static constexpr std::size_t kChunk = 64 * 1024;
    static constexpr std::size_t kCacheLine = 64;

    struct Free {
        Free* next;
    };

    // The pool for a block, or kSizes for the system. A block is aligned to 16 bytes, and to any alignment
    // up to a cache line that its size is a multiple of.
    static std::size_t poolOf(std::size_t size, std::size_t alignment) {
        const std::size_t index = (size - 1) / kGrain;  // 0 wraps around, to the system
        const bool aligned = alignment <= kGrain || (alignment <= kCacheLine && size % alignment == 0);
        return index < kSizes && aligned ? index : kSizes;
    }

    void* do_allocate(std::size_t size, std::size_t alignment) override {
        const std::size_t index = poolOf(size, alignment);
        if (index == kSizes) return ::operator new(size, std::align_val_t(alignment));
        if (!free_[index]) refill(index);
        return std::exchange(free_[index], free_[index]->next);
    }

    void do_deallocate(void* memory, std::size_t size, std::size_t alignment) override {
        const std::size_t index = poolOf(size, alignment);
        if (index == kSizes) return ::operator delete(memory, size, std::align_val_t(alignment));
        free_[index] = new (memory) Free{free_[index]};
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    // Listed so that the chunk is handed out from its start onwards.
    void refill(std::size_t index) {
        const std::size_t block = (index + 1) * kGrain;
        auto* chunk = static_cast<std::byte*>(::operator new(kChunk, std::align_val_t(kCacheLine)));
        for (std::size_t offset = kChunk / block * block; offset > 0;) {
            offset -= block;
            free_[index] = new (chunk + offset) Free{free_[index]};
        }
    }

    std::array<Free*, kSizes> free_{};
};

}  // namespace

std::pmr::memory_resource& pooledMemory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // a pool would hide a use after free
#else
    // Never destroyed, so that what is freed late in the program's exit still has somewhere to go.
    static auto* const pools = new SizePools;
    return *pools;
#endif
}

void* Pooled::operator new(std::size_t size) {
    return pooledMemory().allocate(size);
}

void Pooled::operator delete(void* memory, std::size_t size) {
    pooledMemory().deallocate(memory, size);
}

void* Pooled::operator new(std::size_t size, std::align_val_t alignment) {
    return pooledMemory().allocate(size, static_cast<std::size_t>(alignment));
}

void Pooled::operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
    pooledMemory().deallocate(memory, size, static_cast<std::size_t>(alignment));
}

}  // namespace gloam
