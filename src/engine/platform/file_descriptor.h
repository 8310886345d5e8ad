/*
 * Closes the POSIX descriptor it holds when destroyed; a negative value counts as empty and is not
 * closed, moving leaves -1 behind, and assignment swaps, so the by-value parameter's destructor
 * closes the old descriptor.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace tarnwick {

/// Owns an open file or socket.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (*this) {
            ::close(_descriptor);
        }
    }

    explicit operator bool() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace tarnwick
