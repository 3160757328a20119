/*
 * Replaces the global operator new and delete to count each thread's allocations, so a caller can
 * compare the count before and after a frame.
 */
#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

namespace gloam::bench {

long allocationsSoFar() {
    return allocations;
}

}  // namespace gloam::bench

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
