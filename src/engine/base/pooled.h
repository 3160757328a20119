#pragma once

#include <cstddef>
#include <memory_resource>
#include <new>

namespace gloam {

// A base for the small things of which a scene has thousands. Those of one size are kept side by side, so a
// pass over them reads little else, and their memory is reused without asking the system. A class aligned to
// a cache line starts one. For the game's thread only.
struct Pooled {
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size);
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment);
};

// The same pools, for containers that come and go often, such as a list made during a step.
std::pmr::memory_resource& pooledMemory();

}  // namespace gloam
