#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Says what is wrong with the command line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    // The arguments after the program's name. Throws UsageError.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();

    bool Help = false;
    bool Headless = false;
    bool Autoplay = false;
    bool Reset = false;
    std::optional<int> Levels;
    std::optional<int> Frames;
    std::optional<std::string> DataFolder;
    std::optional<std::uint64_t> Seed;
    std::optional<std::pair<int, int>> ScreenSize;
    std::vector<std::pair<std::string, std::string>> Settings;
};
