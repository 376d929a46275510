/*
 * Loads, holds and encodes pictures as PNG. Load reads the whole file, checks the size its header
 * declares and only then lets SDL_image decode it. Saving runs the other way: EncodeToPng wraps
 * the pixels in a surface, writes it through a stream into a string, and SavePng hands that to the
 * file system.
 */
#include "platform/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/backend/Sdl.h"
#include "platform/text.h"

namespace {

// More than the game draws anything at: the pixels of a small file can fill gigabytes.
constexpr std::uint32_t MaxSide = 8192;
// As much as 4096 x 4096, or 64 MiB at four bytes a pixel. Both limits count: 8192 x 2048 passes,
// 8192 x 4096 does not.
constexpr std::uint64_t MaxPixels = 16'777'216;

// The size that a PNG's header declares: its signature, then its first chunk, which holds the width and the height.
std::optional<std::pair<std::uint32_t, std::uint32_t>> DeclaredSize(std::string_view bytes) {
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    // The 24 bytes reach to the end of the height. Without a size, Load skips its limits and
    // leaves the bytes to the decoder.
    if (bytes.size() < 24 || !bytes.starts_with(Signature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const auto number = [&](size_t at) {
        std::uint32_t value = 0;
        // The highest byte comes first: 0, 0, 2, 88 gives 2 * 256 + 88 = 600. The cast keeps bytes
        // above 127 from turning negative.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return std::pair(number(16), number(20));
}

// A stream that appends what is written to `bytes`.
SdlPtr<SDL_RWops> StreamInto(std::string& bytes) {
    auto stream = Sdl::Own(SDL_AllocRW(), "Cannot create a stream");
    // The stream only borrows the string, which must outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}
}  // namespace

// Negative sides become 0, so the body must use `this->width`, the clamped member, and not the
// parameter. Widening before the multiplication keeps the product out of int.
Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

std::optional<Picture> Picture::Load(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    // SDL takes the length as an int, so a larger file is refused here.
    if (!bytes || !std::in_range<int>(bytes->size())) return std::nullopt;
    if (const auto size = DeclaredSize(*bytes);
        size && (size->first > MaxSide || size->second > MaxSide ||
                 static_cast<std::uint64_t>(size->first) * size->second > MaxPixels)) {
        Log::Warning(
            Format("{0} declares {1} x {2} pixels, beyond the {3} a side and {4} in all that a picture may "
                   "have: it is not decoded",
                   path, size->first, size->second, MaxSide, MaxPixels));
        return std::nullopt;
    }
    // The stream reads straight from `bytes`, which therefore has to live until decoding ends. An
    // empty file yields no stream.
    const SdlPtr<SDL_RWops> file(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())));
    if (!file) return std::nullopt;
    Picture picture = Sdl::ToPicture(SdlPtr<SDL_Surface>(IMG_LoadPNG_RW(file.get())));
    if (picture.pixels.empty()) return std::nullopt;
    return picture;
}

Pixel Picture::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) throw std::out_of_range("Pixel outside the picture");
    // Rows are stored from the top while y counts from the bottom: in a picture 10 high, y = 0
    // reads row 9.
    return pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
}

std::string Picture::EncodeToPng() const {
    if (pixels.empty()) throw std::runtime_error("Cannot encode an empty picture");
    // SDL only reads the pixels, but has no surface over constant ones.
    auto surface = Sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                               width * sizeof(Pixel), Sdl::PixelFormat),
                            "Cannot create a surface");
    // One pixel that is not fully opaque is enough to keep the alpha channel.
    if (std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == SDL_ALPHA_OPAQUE; })) {
        surface = Sdl::Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), "Cannot drop the alpha");
    }
    std::string bytes;
    // The 0 tells SDL_image not to close the stream, since the temporary pointer owns it.
    if (IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), 0) != 0) Sdl::Fail("Cannot encode a PNG");
    return bytes;
}

void Picture::SavePng(const std::string& path) const {
    // Encoding finishes before the write begins, so a failure there never touches the file.
    if (!Files::Write(path, EncodeToPng())) throw std::runtime_error("Cannot write " + path);
}
