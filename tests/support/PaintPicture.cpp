/*
 * Fills a picture row by row, asking the callback once for the colour of each pixel.
 */
#include "tests/support/PaintPicture.h"

Picture PaintPicture(int width, int height, const std::function<Pixel(int, int)>& at) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.Pixels()[static_cast<size_t>(y * width + x)] = at(x, y);
    }
    return picture;
}
