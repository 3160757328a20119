#include "engine/base/pooled.h"

#include <array>
#include <new>
#include <utility>

namespace gloam {
namespace {

#ifndef __SANITIZE_ADDRESS__
constexpr std::size_t kCacheLine = 64;

// Blocks of each multiple of 16 bytes, carved from chunks of their own and reused once freed. Sizes are not
// rounded further, so a sprite of 160 bytes takes 160 and not 192, and a block whose size is a multiple of 64
// bytes starts a cache line.
class SizePools {
public:
    void* allocate(std::size_t size) {
        const std::size_t index = (size - 1) / kGrain;  // 0 wraps around, to the system
        if (index >= kSizes) return ::operator new(size);
        if (!free_[index]) refill(index);
        return std::exchange(free_[index], free_[index]->next);
    }

    void deallocate(void* memory, std::size_t size) {
        const std::size_t index = (size - 1) / kGrain;
        if (index >= kSizes) return ::operator delete(memory);
        free_[index] = new (memory) Free{free_[index]};
    }

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kSizes = 32;  // up to 512 bytes
    static constexpr std::size_t kChunk = 64 * 1024;

    struct Free {
        Free* next;
    };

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

// Never destroyed, so that what is freed late in the program's exit still has somewhere to go.
constinit SizePools sizePools;
#endif

}  // namespace

std::pmr::memory_resource& pooledMemory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // a pool would hide a use after free
#else
    static std::pmr::unsynchronized_pool_resource bySize;
    return bySize;
#endif
}

void* Pooled::operator new(std::size_t size) {
#ifdef __SANITIZE_ADDRESS__
    return ::operator new(size);
#else
    return sizePools.allocate(size);
#endif
}

void Pooled::operator delete(void* memory, std::size_t size) {
#ifdef __SANITIZE_ADDRESS__
    ::operator delete(memory, size);
#else
    sizePools.deallocate(memory, size);
#endif
}

// The size of an aligned class is a multiple of its alignment, so a block of that size is aligned too.
void* Pooled::operator new(std::size_t size, std::align_val_t alignment) {
#ifndef __SANITIZE_ADDRESS__
    if (static_cast<std::size_t>(alignment) <= kCacheLine) return sizePools.allocate(size);
#endif
    return ::operator new(size, alignment);
}

void Pooled::operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
#ifndef __SANITIZE_ADDRESS__
    if (static_cast<std::size_t>(alignment) <= kCacheLine) return sizePools.deallocate(memory, size);
#endif
    ::operator delete(memory, size, alignment);
}

}  // namespace gloam
