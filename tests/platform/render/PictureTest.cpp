#include "platform/render/Picture.h"

#include <gmock/gmock.h>

#include <cstdint>

#include "platform/files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace {

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

// A whole PNG of one pixel whose header then declares another size, as a small file in a downloaded room may.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
    std::string png = Picture(1, 1, {10, 20, 30, 255}).EncodeToPng();
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    const std::uint32_t crc = Crc32(std::string_view(png).substr(12, 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

}  // namespace

TEST(Picture, APngThatDeclaresMorePixelsThanAPictureMayHaveIsNotDecoded) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/art.png";
    struct Case {
        std::uint32_t width, height;
        bool isRefused;
    };
    for (const Case c : {Case{20'000, 20'000, true}, Case{8193, 1, true}, Case{1, 8193, true}, Case{4097, 4097, true},
                         Case{8192, 2048, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ASSERT_TRUE(Files::Write(path, PngDeclaring(c.width, c.height)));
        const CapturedLog log;
        const std::optional<Picture> picture = Picture::Load(path);
        EXPECT_EQ(log.Count("beyond the 8192 a side and 16777216 in all that a picture may have"), c.isRefused);
        // Within the bounds the decoder finds the pixels missing, and a picture of one pixel reads whole.
        EXPECT_EQ(picture.has_value(), c.width == 1 && c.height == 1);
    }
}
