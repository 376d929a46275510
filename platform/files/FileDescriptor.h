#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// An open file descriptor, closed when this object goes. Empty holds -1.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    // Hands the descriptor over, to be closed by whoever takes it.
    int Release() { return std::exchange(fd, -1); }
    // Whether it is open on a plain file (not a folder, a FIFO, a socket or a device).
    bool IsFile() const;
    // Reads exactly that many bytes; false at a failure or at an end before them.
    bool ReadExactly(void* into, std::size_t bytes) const;
    // Reads what is left; nothing at a failure.
    std::optional<std::string> ReadToEnd() const;

private:
    int fd = -1;
};
