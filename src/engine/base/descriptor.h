/*
 * Wraps a POSIX descriptor in an owner that can be moved but not copied, with a negative number
 * for none.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace gloam {

// Owns an open file's descriptor, and closes it.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // The descriptor held so far passes to `other`, which closes it when destroyed; assigning to
    // itself changes nothing.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

}  // namespace gloam
