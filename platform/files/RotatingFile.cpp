#include "platform/files/RotatingFile.h"

#include <sys/stat.h>

RotatingFile::RotatingFile(const std::string& folder, std::string name, std::string secondName, long maxBytes)
    : folder(OwnFolder::Open(folder)), name(std::move(name)), secondName(std::move(secondName)), maxBytes(maxBytes) {
    Open();
}

void RotatingFile::Append(std::string_view text) {
    if (file && size >= maxBytes) Rotate();
    // Empty also while a line that opening logs comes back here.
    if (!file) return;
    size += static_cast<long>(std::fwrite(text.data(), 1, text.size(), file.get()));
}

void RotatingFile::Flush() {
    if (file) std::fflush(file.get());
}

void RotatingFile::Open() {
    if (!folder) return;
    FileDescriptor fd = folder->OpenToAppend(name);
    struct stat status;
    if (!fd || fstat(fd.Get(), &status) != 0) return;
    file.reset(fdopen(fd.Get(), "a"));
    if (file) fd.Release();
    size = static_cast<long>(status.st_size);
}

void RotatingFile::Rotate() {
    file.reset();
    const bool isMoved = folder->Rename(name, secondName);
    Open();
    // One that cannot move grows a while longer before the next try.
    if (!isMoved) size = 0;
}
