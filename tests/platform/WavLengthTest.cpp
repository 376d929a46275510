/*
 * Compares the sound length worked out by WavLength with the length SDL gives after loading the
 * whole file. The small helpers build WAV files in memory from chunks, so a test can choose the
 * format, the order of the chunks and the size a header claims. The reader may decline a file by
 * returning nothing; where it does answer, it must agree with SDL exactly.
 */
#include "platform/audio/WavLength.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/engine.h"
#include "platform/files.h"
#include "tests/support/TempFolder.h"

namespace {

// The length the whole file gives once SDL has read and checked its samples.
std::optional<double> SdlLength(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &samples, &byteCount)) return std::nullopt;
    SDL_FreeWAV(samples);
    // Bytes divided by bytes per second: 4000 bytes of 16-bit mono at 22050 Hz are 4000 / (2 * 1 *
    // 22050), about 0.09 seconds.
    return byteCount / (SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq);
}

// Puts the lowest byte first, as RIFF files do: 0x0102 in two bytes becomes 02 01.
std::string Little(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// The claimed size is passed apart from the body so that a header can promise more than follows.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t claimedSize) {
    return id + Little(claimedSize, 4) + body;
}

// RIFF chunks start at even offsets. An odd body gets a zero byte that its size does not count:
// "abcde" claims 5 and takes 6.
std::string Chunk(const std::string& id, const std::string& body) {
    const auto size = static_cast<std::uint32_t>(body.size());
    return Chunk(id, body + std::string(size & 1, '\0'), size);
}

std::string Fmt(int tag, int channels, int rate, int bits) {
    // Bytes in one frame, a sample for each channel: 2 channels of 16 bits make 4.
    const int block = channels * bits / 8;
    return Chunk("fmt ", Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * block, 4) +
                             Little(block, 2) + Little(bits, 2));
}

// The RIFF size covers the four letters of "WAVE" and all the chunks, but not the first eight
// bytes.
std::string Wav(const std::string& chunks) { return "RIFF" + Little(4 + chunks.size(), 4) + "WAVE" + chunks; }

}  // namespace

TEST(WavLength, EveryGameSoundIsAsLongAsItsSamples) {
    int sounds = 0;
    for (const auto& file : std::filesystem::directory_iterator(Application::ContentPath("sounds"))) {
        ++sounds;
        EXPECT_EQ(WavLength::Read(file.path()), SdlLength(file.path())) << file.path();
    }
    // Without this, an empty folder would pass with nothing compared.
    EXPECT_GT(sounds, 10);
}

TEST(WavLength, HeadersReadAsSdlReadsThemAndTheRestLeftToIt) {
    const std::string samples(4000, '\x10');
    // A false isRead means no length is expected from the reader, whatever SDL makes of the file.
    const struct {
        const char* what;
        std::string bytes;
        bool isRead;
    } cases[] = {
        {"mono, 16 bits", Wav(Fmt(1, 1, 22050, 16) + Chunk("data", samples)), true},
        {"stereo, 8 bits", Wav(Fmt(1, 2, 11025, 8) + Chunk("data", samples)), true},
        {"floats", Wav(Fmt(3, 1, 48000, 32) + Chunk("data", samples)), true},
        {"notes of an odd size first", Wav(Chunk("LIST", "abcde") + Fmt(1, 1, 22050, 16) + Chunk("data", samples)),
         true},
        {"cut off within a frame", Wav(Fmt(1, 2, 22050, 16) + Chunk("data", samples.substr(0, 4003), 4003)), true},
        {"fewer samples than the header says", Wav(Fmt(1, 1, 22050, 16) + Chunk("data", samples, 9000)), true},
        {"24 bits", Wav(Fmt(1, 1, 22050, 24) + Chunk("data", samples.substr(0, 3999))), false},
        {"compressed", Wav(Fmt(2, 1, 22050, 4) + Chunk("data", samples)), false},
        {"samples before their format", Wav(Chunk("data", samples) + Fmt(1, 1, 22050, 16)), false},
        {"no rate", Wav(Fmt(1, 1, 0, 16) + Chunk("data", samples)), false},
        {"no samples at all", Wav(Fmt(1, 1, 22050, 16)), false},
        {"text", "RIFF, but only in words", false},
    };
    const TempFolder folder;
    for (const auto& [what, bytes, isRead] : cases) {
        const std::string path = folder.Path() + "/sound.wav";
        ASSERT_TRUE(Files::Write(path, bytes));
        const std::optional<double> length = WavLength::Read(path);
        EXPECT_EQ(length.has_value(), isRead) << what;
        if (length) {
            EXPECT_EQ(length, SdlLength(path)) << what;
        }
    }
}
