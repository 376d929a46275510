#pragma once

#include <optional>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/backend/Compositor.h"
#include "platform/render/backend/GlyphAtlas.h"
#include "platform/render/backend/RasterCache.h"
#include "platform/render/backend/TriangleBatch.h"

// How the world lies on a render target.
struct TargetView {
    Vector2 Center;  // the world point in the middle of the target
    float PixelsPerUnit = 1;
};

// The painter over an SDL renderer, where the drawing of y up becomes SDL's y down.
class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, bool sharpenInBackground);

    // Starts drawing into a render target, clearing it first when a colour is given.
    void Begin(const Texture& target, const TargetView& view, std::optional<Color> clearColor);
    // Until EndFrame, what is drawn into `target` is kept, and only what changed since the last frame is drawn,
    // within `area`; what lies wholly outside it is not even rasterised.
    void BeginFrame(const Texture& target, const SDL_Rect& area);
    // Until MakeGathered, drawing draws nothing and only notes the rasters and glyphs it would make; those are then
    // made side by side, so that a frame full of new art waits for its largest picture rather than for all of them.
    void BeginGathering();
    void MakeGathered();
    bool IsGathering() const { return isGathering; }
    // Pops the clips and masks that a renderer left pushed.
    void PopAll();
    // Hands everything drawn to the renderer; gives its texture for the render target.
    SDL_Texture* Finish(const Texture& target);
    void EndFrame();

    void SetTransform(const Matrix& localToWorld) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Paint& paint) override;
    void DrawText(std::string_view text, Vector2 origin, const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override { Pop(); }
    void PushMask(const Sprite& sprite, const Rect& rect, bool inverted, float slicedUnitsPerPixel) override;
    void PopMask() override { Pop(); }

private:
    enum class ScopeKind { Clip, Mask, InvertedMask };
    struct Scope {
        SDL_Texture* Target;
        SDL_Rect Clip;
        ScopeKind Kind = ScopeKind::Clip;
    };

    SDL_Texture* HandleOf(const Texture& target);
    Vector2 ToPixels(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // The whole pixels a local rectangle covers, grown by `margin`, within the clip.
    SDL_Rect VisibleArea(const Rect& rect, float margin) const;
    // Fills `placed` with the vertices on the target; false when none of the shape can be seen.
    bool Place(std::span<const Vertex> vertices);
    // Colours `placed` and adds it to the batch.
    void Submit(const Raster& raster, std::span<const Vertex> vertices, std::span<const int> indices,
                const Paint& paint, bool gray = false, float opacity = 1);
    void DrawGlyph(const GlyphKey& key, Vector2 pen, float size, Color color);
    void DrawMaskShape(const Sprite& sprite, const Rect& rect, float slicedUnitsPerPixel);
    void Push(const Scope& scope);
    void Pop();

    TriangleBatch batch;
    RasterCache rasters;
    GlyphAtlas glyphs;
    Compositor compositor;

    TargetView view;
    Vector2 targetSize;
    Vector2 origin, axisX, axisY;  // local space on the target
    SDL_Texture* frameTarget = nullptr;
    SDL_Rect frameArea{};
    std::vector<Scope> scopes;
    std::size_t maskDepth = 0;
    std::vector<SDL_Vertex> placed;
    bool isGathering = false;
};
