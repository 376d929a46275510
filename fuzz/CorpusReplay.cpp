// Runs a fuzz target over files and folders of inputs, without libFuzzer.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"

namespace fs = std::filesystem;

namespace {

int Replay(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string input{std::istreambuf_iterator<char>(stream), {}};
    // Printed before the run, so that when a check aborts, the last file named is the one that
    // broke it.
    std::fprintf(stderr, "%s\n", file.c_str());
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        if (fs::is_directory(argv[i])) {
            for (const fs::directory_entry& entry : fs::directory_iterator(argv[i])) {
                // Subfolders are not entered.
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        } else {
            files.emplace_back(argv[i]);
        }
        // A directory is listed in no fixed order; sorting makes runs repeatable.
        std::ranges::sort(files);
        for (const fs::path& file : files) replayed += Replay(file) == 0;
    }
    std::printf("%d inputs replayed\n", replayed);
    // No arguments or only empty folders give exit code 1, so a run that tested nothing does not
    // pass.
    return replayed > 0 ? 0 : 1;
}
