#include "engine/base/pooled.h"

namespace gloam {

std::pmr::memory_resource& pooledMemory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // a pool would hide a use after free
#else
    static std::pmr::unsynchronized_pool_resource bySize;
    return bySize;
#endif
}

void* Pooled::operator new(std::size_t size) {
    return pooledMemory().allocate(size);
}

void Pooled::operator delete(void* memory, std::size_t size) {
    pooledMemory().deallocate(memory, size);
}

}  // namespace gloam
