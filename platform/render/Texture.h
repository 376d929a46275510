#pragma once

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/Picture.h"

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// An image that can be drawn. Its size is in reference pixels, whatever resolution it is rasterised at.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind { Vector, Bitmap, RenderTarget };

    // An SVG or PNG file, by absolute path or relative to the content folder; one texture per file while it is held.
    // Null, with an error line, when the file is missing or is no image.
    static TexturePtr Load(const std::string& path);
    // Null when the text is no SVG with a size, and, with a line, when it holds more than a picture may (Svg.h).
    static TexturePtr FromSvg(std::string svg);
    // Null for an empty picture.
    static TexturePtr FromPicture(Picture picture);
    // What an off-screen camera draws into; transparent until then.
    static TexturePtr CreateRenderTarget(int width, int height);

    Texture(const Texture&) = delete;
    ~Texture();
    // Textures alive in the process, whoever holds them.
    static int LiveCount();

    Kind GetKind() const { return kind; }
    Vector2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // Whether a raster above the reference size is worth making.
    bool GainsDetailWhenEnlarged() const { return gainsDetailWhenEnlarged; }
    // A digest of the SVG text, for caches that outlive the run; empty for any other kind.
    std::string ContentHash() const;
    // The pixels at `scale` times the reference size (a bitmap is only ever halved). Needs no renderer, but is slow:
    // keep the result. Empty for a render target.
    Picture Rasterize(float scale = 1) const;

private:
    Texture(Kind kind, Vector2 size);

    Kind kind;
    Vector2 size;
    std::string svg;
    Picture bitmap;
    bool gainsDetailWhenEnlarged = false;
};
