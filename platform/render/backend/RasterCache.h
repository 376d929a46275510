#pragma once

#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/backend/RasterStore.h"
#include "platform/render/backend/VisibleParts.h"

enum class TextureLook { Colored, Gray, Silhouette };

// A texture as the renderer holds it.
struct Raster {
    SDL_Texture* Handle = nullptr;  // null for a plain colour
    bool IsOpaque = false;
    bool IsPremultiplied = false;
    const VisibleParts* Parts = nullptr;  // good until the next raster is asked for
    Color Fill;                           // the plain colour; white beside a handle
    bool MaySnap = false;  // drawn at its own size it may move onto whole pixels; glyphs must keep their spacing
    bool IsLive = false;   // a camera draws into it, so its pixels change from frame to frame
};

// Keeps each texture rasterised near the size it is drawn at. Sizes go in powers of two, so that a zoom or a scale
// tween rasterises a few times rather than every frame.
class RasterCache {
public:
    // The longest side of a raster of detailed art: drawn larger, it is magnified.
    static constexpr float MaxRasterSide = 2560;

    // With `sharpenInBackground` a zoom does not stall: a softer raster stands in for a few frames.
    RasterCache(SDL_Renderer* renderer, bool sharpenInBackground);

    // `scale` is screen pixels per reference pixel. A render target has one raster, whatever is asked.
    Raster Get(const Texture& texture, float scale, TextureLook look);
    // Notes a raster that a coming Get will ask for, when it has none yet.
    void Want(const Texture& texture, float scale, TextureLook look);
    // Makes what was wanted side by side, on a few threads, and keeps it.
    void MakeWanted();
    // Takes in finished background work; forgets the rasters of textures that are gone, and those not drawn for a
    // while.
    void EndFrame();

private:
    struct Variant {
        int Exponent;
        TextureLook Look;
        bool operator==(const Variant&) const = default;
    };
    struct Level {
        Variant Key;
        SdlPtr<SDL_Texture> Handle;
        bool IsOpaque;
        VisibleParts Parts;
        int LastFrame;
        Color Fill;
    };
    struct Entry {
        std::weak_ptr<const Texture> Source;
        std::vector<Level> Levels;
    };
    // A raster's pixels and what drawing them needs to know of them; any thread may make it.
    struct Made {
        Picture Pixels;
        std::optional<Color> Fill;  // of a picture that is one opaque colour all over
        bool IsOpaque = false;
        VisibleParts Parts;
    };
    struct Job {
        TexturePtr Source;
        Variant Key;
        std::future<Made> Result;
    };
    struct Wanted {
        TexturePtr Source;
        Variant Key;
    };

    static Variant KeyFor(const Texture& texture, float scale, TextureLook look);
    static Made Analyse(Picture picture, bool samplesExactly);
    Level* Find(const Texture& texture, Variant key);
    // The sharpest raster below `key`'s size; null when there is none.
    Level* Softer(const Texture& texture, Variant key);
    // A softer raster to draw while the wanted one is made in the background; null when there is none.
    Level* StandIn(const Texture& texture, Variant key);
    // The first frame of a run takes its rasters from the store, and leaves them there for the next start. Any thread
    // may run it while the frame's thread waits.
    Picture Make(const Texture& texture, Variant key, bool isRunsFirstFrame);
    bool IsRunsFirstFrame() const;
    Level& Add(const Texture& texture, Variant key, Made made);
    Level& AddTarget(const Texture& texture, Variant key);

    SDL_Renderer* renderer;
    bool samplesExactly;
    bool sharpenInBackground;
    std::unordered_map<const Texture*, Entry> entries;
    std::vector<Job> jobs;
    std::vector<Wanted> wanted;
    RasterStore store;
    int frame = 0;
};
