/*
 * Owns one descriptor and reads through it, carrying on where read gives less than was asked or a
 * signal interrupts it.
 */
#include "platform/files/FileDescriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        // Closed first, or the descriptor held so far would leak.
        if (fd >= 0) close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd >= 0) close(fd);
}

bool FileDescriptor::IsFile() const {
    struct stat status;
    return fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool FileDescriptor::ReadExactly(void* into, std::size_t bytes) const {
    auto* next = static_cast<char*>(into);
    while (bytes > 0) {
        const ssize_t count = read(fd, next, bytes);
        if (count < 0 && errno == EINTR) continue;
        // Zero is the end of the file: 8 bytes wanted from a file of 5 give false, with those 5
        // already in `into`.
        if (count <= 0) return false;
        next += count;
        bytes -= static_cast<std::size_t>(count);
    }
    return true;
}

std::optional<std::string> FileDescriptor::ReadToEnd() const {
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            if (errno == EINTR) continue;
            // The bytes read so far are dropped, so that a part never passes for the whole.
            return std::nullopt;
        }
        bytes.append(buffer, count);
    }
    return bytes;
}
