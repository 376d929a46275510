#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// Pixels in memory. Like the screen, a picture has its origin at the bottom left.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});
    // Reads a PNG file; empty when it cannot be read.
    static std::optional<Picture> Load(const std::string& path);

    int Width() const { return width; }
    int Height() const { return height; }
    // Throws std::out_of_range outside the picture.
    Pixel At(int x, int y) const;
    // Row after row from the top, the order of files and of the graphics driver.
    std::vector<Pixel>& Pixels() { return pixels; }
    const std::vector<Pixel>& Pixels() const { return pixels; }

    // The bytes of a PNG file, without alpha when the picture is opaque. Throws on an empty picture.
    std::string EncodeToPng() const;
    // Replaces the file in one step, so a failure leaves an earlier one whole. Throws std::runtime_error.
    void SavePng(const std::string& path) const;

    bool operator==(const Picture&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
