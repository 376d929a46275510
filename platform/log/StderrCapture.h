#pragma once

#include <cstdio>
#include <string>
#include <vector>

// While it exists, what the process writes to stderr goes to a file of its own, for a library that writes its
// complaints there itself: they can then go to the log rather than to the terminal.
class StderrCapture {
public:
    StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    ~StderrCapture() { Release(); }

    // Puts stderr back and gives the lines written meanwhile, the first 64 KiB of them.
    std::vector<std::string> Release();

private:
    std::FILE* capture = nullptr;
    int saved = -1;  // stderr as it was
};
