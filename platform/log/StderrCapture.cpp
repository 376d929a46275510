/*
 * Points the stderr descriptor at a temporary file, then restores it and splits what was written
 * into non-empty lines. Release runs once in effect, since it clears the capture that it tests
 * first.
 */
#include "platform/log/StderrCapture.h"

#include <unistd.h>

#include <sstream>

namespace {

constexpr size_t MaxBytes = 64 * 1024;

}  // namespace

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    capture = std::tmpfile();
    saved = capture ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(fileno(capture), STDERR_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (capture) std::fclose(capture);
        capture = nullptr;
        saved = -1;
    }
}

std::vector<std::string> StderrCapture::Release() {
    if (!capture) return {};
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares its file offset with the capture, so reading has to go back
    // to the start.
    std::rewind(capture);
    std::string text(MaxBytes, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), capture));
    std::fclose(capture);
    capture = nullptr;

    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}
