#include "platform/audio/WavLength.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
constexpr std::uint32_t IntegerPcm = 1, FloatPcm = 3;
// Headers put a few chunks of notes before the samples; a file with more is left to the full reader.
constexpr int MaxChunks = 32;

struct Format {
    std::uint32_t Tag, Channels, Rate, BlockAlign, Bits;
};

std::uint32_t Little(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Samples kept as they are stored: 24 bits and the compressed formats are converted when read, so not here.
bool IsPlain(const Format& format) {
    const bool isInteger = format.Tag == IntegerPcm && (format.Bits == 8 || format.Bits == 16 || format.Bits == 32);
    const bool isFloat = format.Tag == FloatPcm && format.Bits == 32;
    return (isInteger || isFloat) && format.Channels > 0 && format.Rate > 0 &&
           format.BlockAlign == format.Channels * format.Bits / 8;
}
}  // namespace

std::optional<double> WavLength::Read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    char riff[12];
    if (error || !file.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::optional<Format> format;
    std::uintmax_t at = sizeof riff;
    for (int chunk = 0; chunk < MaxChunks; ++chunk) {
        char head[8];
        if (!file.seekg(static_cast<std::streamoff>(at)) || !file.read(head, sizeof head)) return std::nullopt;
        const std::uint32_t size = Little(head + 4, 4);
        at += sizeof head;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            char body[16];
            if (size < sizeof body || !file.read(body, sizeof body)) return std::nullopt;
            format = Format{Little(body, 2), Little(body + 2, 2), Little(body + 4, 4), Little(body + 12, 2),
                            Little(body + 14, 2)};
            if (!IsPlain(*format)) return std::nullopt;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!format) return std::nullopt;
            // A cut-off file plays the whole frames it still holds.
            const std::uintmax_t bytes = std::min<std::uintmax_t>(size, fileSize - std::min(fileSize, at));
            const std::uintmax_t frames = bytes / format->BlockAlign;
            return static_cast<double>(frames * format->BlockAlign) /
                   (static_cast<double>(format->BlockAlign) * format->Rate);
        }
        // Chunks keep to even offsets.
        at += size + (size & 1);
    }
    return std::nullopt;
}
