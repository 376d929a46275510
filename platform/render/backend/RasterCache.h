#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/backend/VisibleParts.h"

enum class TextureLook { Colored, Gray, Silhouette };

// A texture as the renderer holds it.
struct Raster {
    SDL_Texture* Handle = nullptr;
    bool IsOpaque = false;
    bool IsPremultiplied = false;
    const VisibleParts* Parts = nullptr;  // good until the next raster is asked for
};

// Keeps each texture rasterised near the size it is drawn at. Sizes go in powers of two, so that a zoom or a scale
// tween rasterises a few times rather than every frame.
class RasterCache {
public:
    explicit RasterCache(SDL_Renderer* renderer) : renderer(renderer) {}

    // `scale` is screen pixels per reference pixel. A render target has one raster, whatever is asked.
    Raster Get(const Texture& texture, float scale, TextureLook look);
    // Forgets the rasters of textures that are gone, and those not drawn for a while.
    void EndFrame();

private:
    struct Level {
        int Exponent;
        TextureLook Look;
        SdlPtr<SDL_Texture> Handle;
        bool IsOpaque;
        VisibleParts Parts;
        int LastFrame = 0;
    };
    struct Entry {
        std::weak_ptr<const Texture> Source;
        std::vector<Level> Levels;
    };

    Level Build(const Texture& texture, int exponent, TextureLook look) const;

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, Entry> entries;
    int frame = 0;
};
