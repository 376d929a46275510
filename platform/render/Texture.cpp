/*
 * Makes textures from SVG text, pictures or a render target's size, and turns them into pixels on
 * request. Load shares one live texture per file in a run. SVG text is kept as text until
 * Rasterize is given a scale, whereas a bitmap holds its pixels from the start.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "platform/content/Sha256.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/WeakCache.h"
#include "platform/render/backend/PictureFilters.h"
#include "platform/render/backend/Svg.h"

namespace {
struct LoadedTextures {
    // Weak, so that a level's art goes with the level.
    WeakCache<std::string, const Texture> ByPath;
};

// An unreadable file becomes empty text or an empty picture, which the factories answer with null,
// so Load can report every failure in one place.
TexturePtr ReadFile(const std::string& path) {
    if (path.ends_with(".svg")) return Texture::FromSvg(Files::Read(path).value_or(""));
    return Texture::FromPicture(Picture::Load(path).value_or(Picture{}));
}

// Background rasterising may hold the last reference, so a texture can end on any thread.
std::atomic<int> LiveTextures;

// Rounds up, and never below one pixel: 10.2 gives 11 and 0 gives 1.
int PixelCount(float length) { return std::max(1, static_cast<int>(std::ceil(length))); }
}  // namespace

Texture::Texture(Kind kind, Vector2 size) : kind(kind), size(size) { ++LiveTextures; }

Texture::~Texture() { --LiveTextures; }

int Texture::LiveCount() { return LiveTextures; }

TexturePtr Texture::Load(const std::string& path) {
    // Normalised so that spellings such as "ui/../ui/a.png" and "ui/a.png" share one cache key.
    const std::string fullPath = std::filesystem::path(Application::ContentPath(path)).lexically_normal();
    TexturePtr texture = RunState<LoadedTextures>().ByPath.Get(fullPath, [&] { return ReadFile(fullPath); });
    if (!texture) Log::Error("Cannot load the image " + fullPath);
    return texture;
}

TexturePtr Texture::FromSvg(std::string svg) {
    const auto size = Svg::ReadSize(svg);
    if (!size) return nullptr;
    if (const std::optional<std::string> passed = Svg::PassedBound(svg)) {
        Log::Error("An SVG picture is not drawn: it holds " + *passed);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<Texture> texture(new Texture(Kind::Vector, *size));
    // Must come before the next line, which moves the text away.
    texture->gainsDetailWhenEnlarged = !Svg::IsSoft(svg);
    texture->svg = std::move(svg);
    return texture;
}

TexturePtr Texture::FromPicture(Picture picture) {
    if (picture.Pixels().empty()) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(Kind::Bitmap, Vector2(picture.Width(), picture.Height())));
    texture->bitmap = std::move(picture);
    return texture;
}

TexturePtr Texture::CreateRenderTarget(int width, int height) {
    return TexturePtr(new Texture(Kind::RenderTarget, Vector2(std::max(width, 1), std::max(height, 1))));
}

std::string Texture::ContentHash() const { return kind == Kind::Vector ? Sha256Hex(svg) : std::string(); }

Picture Texture::Rasterize(float scale) const {
    if (kind == Kind::Vector) return Svg::Rasterize(svg, PixelCount(size.x * scale), PixelCount(size.y * scale));
    Picture picture = bitmap;
    // Halves while the result is still at least as large as asked: 0.25 halves twice, 0.3 only
    // once, and anything above 0.5 not at all. The pixel count ends the loop at a scale of 0, and
    // skips it for a render target's empty picture.
    for (; scale <= 0.5f && picture.Pixels().size() > 1; scale *= 2) picture = PictureFilters::Halve(picture);
    return picture;
}
