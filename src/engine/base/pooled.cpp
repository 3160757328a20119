#include "engine/base/pooled.h"

#include <memory_resource>

namespace gloam {
namespace {

std::pmr::memory_resource& pool() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // a pool would hide a use after free
#else
    static std::pmr::unsynchronized_pool_resource bySize;
    return bySize;
#endif
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
    return pool().allocate(size);
}

void Pooled::operator delete(void* memory, std::size_t size) {
    pool().deallocate(memory, size);
}

}  // namespace gloam
