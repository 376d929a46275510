/*
 * Gives rendering tests a ready world with an open display, a camera, simple sprites and a way to
 * read pixels back. A test makes a Stage, puts objects into it with Add or Show, lets a frame be
 * drawn and compares pixels with Looks or Difference. The helpers are static and work on the
 * current world, so a Stage has to exist before objects are added.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/render.h"
#include "tests/support/TestWorld.h"

// A small screen whose camera shows one world unit as 100 pixels, with the world's origin at the bottom left.
class Stage : public TestWorld {
public:
    static constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
    static constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

    explicit Stage(DisplayKind kind) : TestWorld(EngineOptions{.screenWidth = 200, .screenHeight = 400}) {
        Display::Open(kind);
        // Half the height in world units: 400 pixels show 4 units. With the camera at (1, 2), the
        // view runs from 0 to 2 across and 0 to 4 upwards.
        camera.SetOrthographicSize(2);
        camera.GetTransform().SetPosition({1, 2, -10});
    }

    // A sprite one world unit across.
    static SpritePtr Art(const std::string& shapes, const SpriteLayout& layout = {}) {
        return Sprite::Create(Texture::FromSvg("<svg width='100' height='100'>" + shapes + "</svg>"), layout);
    }
    static SpritePtr Square(const std::string& fill) {
        return Art("<rect width='100' height='100' fill='" + fill + "'/>");
    }
    // The radius of 40 leaves a clear rim, so the disc is 0.8 units wide within its sprite of one
    // unit.
    static SpritePtr Disc(const std::string& fill) {
        return Art("<circle cx='50' cy='50' r='40' fill='" + fill + "'/>");
    }
    // Red at the top left, green at the top right, blue below.
    static SpritePtr Quarters(const SpriteLayout& layout = {}) {
        return Art(
            "<rect width='100' height='100' fill='#00f'/><rect width='50' height='50' fill='#f00'/>"
            "<rect x='50' width='50' height='50' fill='#0f0'/>",
            layout);
    }

    template <class T>
    static T& Add(Vector2 position, Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Object", parent);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }
    static SpriteRenderer& Show(SpritePtr sprite, Vector2 position = {1, 1}, Transform* parent = nullptr) {
        auto& renderer = Add<SpriteRenderer>(position, parent);
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }

    // Reads the screen anew on each call, so it shows what was drawn last.
    static Pixel At(int x, int y) { return ScreenCapture::Read(x, y, 1, 1).At(0, 0); }

    // Set up after TestWorld and before the constructor's body, which already uses it.
    Camera& camera = Spawn<Camera>();
};

// The plus turns each byte into an int, which would otherwise be printed as a character.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

// The largest gap of the four channels, not their sum: gaps of 5 and 3 give 5. The bytes become
// ints before subtracting, so negative results are kept for abs.
inline int Difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P(Looks, expected, "looks like " + testing::PrintToString(expected)) { return Difference(arg, expected) <= 6; }
