#pragma once

#include <span>
#include <vector>

#include "platform/render/backend/FrameDamage.h"
#include "platform/render/backend/Sdl.h"

// Gathers the triangles drawn into a target within a clip, and hands them over in runs that share their texture,
// blend mode and filter. Where quads may be cut, what later drawing paints over is left out first. A frame of one
// target can be kept whole until it ends, and then only what changed since the last one is drawn.
class TriangleBatch {
public:
    // How the triangles at hand are drawn.
    struct Setting {
        SDL_Texture* Texture = nullptr;  // null for a plain fill
        SDL_BlendMode Blend = SDL_BLENDMODE_NONE;
        SDL_ScaleMode Filter = SDL_ScaleModeLinear;
        bool IsLive = false;  // the texture is drawn into, so its pixels change without a trace
        bool operator==(const Setting&) const = default;
    };

    explicit TriangleBatch(SDL_Renderer* renderer);

    void Use(const Setting& setting);
    const Setting& Current() const;
    void Add(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices);
    // Tells that what follows paints over every pixel of `area`, so what came before need not be drawn there.
    void Cover(const SDL_FRect& area);
    // Fills the clip with a colour, as clearing the target would.
    void Clear(SDL_Color color);
    // What follows goes into `target`, within `clip`.
    void DrawInto(SDL_Texture* target, const SDL_Rect& clip);
    // From now until EndFrame, what goes into `target`, of the size of `whole`, is kept.
    void BeginFrame(SDL_Texture* target, const SDL_Rect& whole);
    // Draws what the kept frame changed since the last one, and ends it.
    void EndFrame();
    // Hands over everything gathered, so that the renderer may be used directly. A kept frame is drawn whole, and so
    // is the next.
    void Flush();

private:
    struct Run {
        Setting With;
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
        std::vector<SDL_FRect> CoveredAfter;  // painted over by what follows
        std::vector<SDL_Rect> Bounds;         // of each shape, once the frame is compared
    };
    struct Segment {
        SDL_Texture* Target;
        SDL_Rect Clip;
        std::vector<Run> Runs;
    };

    Segment& Open();  // the segment being filled
    void LeaveOutHidden(Segment& segment) const;
    std::vector<DrawnShape> ShapesOf(std::vector<Segment>& kept) const;
    // Within `area`, or all of it.
    void Draw(Segment& segment, const SDL_Rect* area);
    void Draw(Run& run, const SDL_Rect* area);
    void DrawAll();

    SDL_Renderer* renderer;
    bool leavesOutHidden;
    std::vector<Segment> segments;  // one, unless a frame is kept
    SDL_Texture* keptTarget = nullptr;
    SDL_Rect keptWhole{};
    FrameDamage damage;
    std::vector<int> shown;  // the indices of a run that fall in an area
};
