/*
 * Collects triangles in segments, which fix a target and a clip, and within them in runs that
 * share a setting, and hands them to SDL later. Outside a frame, the next DrawInto or a Flush
 * draws what is held. Between BeginFrame and EndFrame it is kept, compared with the frame before,
 * and drawn again only in the areas that Compare gives. Either way LeaveOutHidden goes first, if
 * the renderer allows it, because the bounds and fingerprints must describe the indices that are
 * left.
 */
#include "platform/render/backend/TriangleBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Quad.h"
#include "platform/render/backend/Occlusion.h"

namespace {
// Mixes plain values in, eight bytes at a time.
class Fingerprint {
public:
    // T must be plain data without padding, whose bytes would enter the print too. The words start
    // at zero so that an incomplete last one is defined: the 20 bytes of an SDL_Vertex fill two
    // words and half of a third.
    template <class T>
    void Add(const T& value) {
        std::uint64_t words[(sizeof(T) + 7) / 8] = {};
        std::memcpy(words, &value, sizeof(T));
        for (const std::uint64_t word : words) {
            print = (print ^ word) * 0x9e3779b97f4a7c15ull;
            // Multiplying carries changes only towards the higher bits; the shift brings them back
            // down for the next word.
            print ^= print >> 29;
        }
    }
    std::uint64_t Value() const { return print; }

private:
    std::uint64_t print = 0xcbf29ce484222325ull;
};

// The whole pixels that the triangles of a shape may touch, within the clip.
SDL_Rect BoundsOf(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const SDL_Rect& clip) {
    // Needs at least one index.
    float left = vertices[indices[0]].position.x, right = left;
    float top = vertices[indices[0]].position.y, bottom = top;
    for (const int index : indices) {
        left = std::min(left, vertices[index].position.x);
        right = std::max(right, vertices[index].position.x);
        top = std::min(top, vertices[index].position.y);
        bottom = std::max(bottom, vertices[index].position.y);
    }
    // Converting a float beyond int's range is undefined, and with these limits the width and
    // height below cannot overflow either.
    const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -1e8f, 1e8f)); };
    // Rounded outwards: from 2.3 to 5.1 gives x 2 and width 4, up to pixel edge 6.
    const int x = whole(std::floor(left)), y = whole(std::floor(top));
    SDL_Rect bounds{x, y, whole(std::ceil(right)) - x, whole(std::ceil(bottom)) - y};
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {};
    return bounds;
}

// Quads go whole, anything else a triangle at a time.
std::size_t ShapeSize(std::span<const int> indices, std::size_t first) {
    return Quad::StartsAt(indices, first) ? std::size(Quad::Indices) : 3;
}
}  // namespace

TriangleBatch::TriangleBatch(SDL_Renderer* renderer)
    : renderer(renderer), leavesOutHidden(Sdl::SamplesExactly(renderer)) {}

void TriangleBatch::Use(const Setting& setting) {
    std::vector<Run>& runs = Open().Runs;
    // A run with covered areas is closed. Triangles added to it later would lie above the cover,
    // yet LeaveOutHidden would cut them as if they lay beneath.
    if (!runs.empty() && runs.back().CoveredAfter.empty()) {
        if (runs.back().With == setting) return;
        if (runs.back().Indices.empty()) {
            runs.back().With = setting;
            return;
        }
    }
    runs.push_back({setting});
}

// A segment that DrawInto has just opened has no runs, so the default setting holds there until
// Use is called.
const TriangleBatch::Setting& TriangleBatch::Current() const {
    static const Setting none;
    return segments.empty() || segments.back().Runs.empty() ? none : segments.back().Runs.back().With;
}

void TriangleBatch::Add(std::span<const SDL_Vertex> newVertices, std::span<const int> newIndices) {
    std::vector<Run>& runs = Open().Runs;
    // Current may refer into the runs themselves; Use copies the setting into a new run before the
    // vector grows.
    if (runs.empty() || !runs.back().CoveredAfter.empty()) Use(Current());
    Run& run = runs.back();
    const int first = static_cast<int>(run.Vertices.size());
    run.Vertices.insert(run.Vertices.end(), newVertices.begin(), newVertices.end());
    // The indices of a shape count from its own first vertex: after 4 vertices in the run, its
    // index 2 becomes 6.
    for (const int index : newIndices) run.Indices.push_back(first + index);
}

void TriangleBatch::Cover(const SDL_FRect& area) {
    std::vector<Run>& runs = Open().Runs;
    if (!runs.empty()) runs.back().CoveredAfter.push_back(area);
}

void TriangleBatch::Clear(SDL_Color color) {
    const SDL_Rect& clip = Open().Clip;
    const float left = clip.x, top = clip.y, right = clip.x + clip.w, bottom = clip.y + clip.h;
    const SDL_Vertex corners[] = {
        {{left, top}, color, {}}, {{right, top}, color, {}}, {{right, bottom}, color, {}}, {{left, bottom}, color, {}}};
    // Without blending the fill replaces what is there, so LeaveOutHidden counts it as opaque and
    // can drop what the segment drew beneath it.
    Use({nullptr, SDL_BLENDMODE_NONE, Current().Filter});
    Add(corners, Quad::Indices);
    // A run of its own, so that an opaque fill that follows in the same setting hides it.
    Open().Runs.push_back({Current()});
}

void TriangleBatch::DrawInto(SDL_Texture* target, const SDL_Rect& clip) {
    // Another target ends the keeping of the frame. For the kept target the segments only pile up,
    // as when the clip changes.
    if (keptTarget && target != keptTarget) Flush();
    if (!keptTarget) DrawAll();
    segments.push_back({target, clip, {}});
}

void TriangleBatch::BeginFrame(SDL_Texture* target, const SDL_Rect& whole) {
    // What was held from before must not enter the frame's comparison.
    DrawAll();
    keptTarget = target;
    keptWhole = whole;
}

void TriangleBatch::EndFrame() {
    // Empty when a Flush ended the keeping midway; the rest is then drawn in full.
    if (!keptTarget) return DrawAll();
    for (Segment& segment : segments) LeaveOutHidden(segment);
    // Each area is built up again through all segments in their order, so that overlapping shapes
    // blend as in a full drawing.
    for (const SDL_Rect& area : damage.Compare(ShapesOf(segments), keptWhole)) {
        for (Segment& segment : segments) Draw(segment, &area);
    }
    segments.clear();
    keptTarget = nullptr;
}

void TriangleBatch::Flush() {
    // Shapes drawn early never reach Compare, so this frame cannot be compared as a whole.
    if (keptTarget) damage.Forget();
    keptTarget = nullptr;
    if (segments.empty()) return;
    // Copied before DrawAll clears the segments, so that drawing goes on in the same target and
    // clip. The runs are not carried over, nor is their setting.
    const Segment last{segments.back().Target, segments.back().Clip, {}};
    DrawAll();
    segments.push_back(last);
}

TriangleBatch::Segment& TriangleBatch::Open() {
    if (segments.empty()) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        segments.push_back({SDL_GetRenderTarget(renderer), {0, 0, width, height}, {}});
    }
    return segments.back();
}

void TriangleBatch::LeaveOutHidden(Segment& segment) const {
    if (!leavesOutHidden) return;
    Occlusion hidden;
    // From the last run to the first, so that `hidden` holds only what is drawn later. A run's
    // covered areas lie above it and are added before its cut; its own opaque triangles are added
    // after, or they would hide themselves.
    for (auto run = segment.Runs.rbegin(); run != segment.Runs.rend(); ++run) {
        for (const SDL_FRect& area : run->CoveredAfter) hidden.Add(area);
        hidden.Cut(run->Vertices, run->Indices);
        if (run->With.Blend == SDL_BLENDMODE_NONE) hidden.AddOpaque(run->Vertices, run->Indices);
    }
}

std::vector<DrawnShape> TriangleBatch::ShapesOf(std::vector<Segment>& kept) const {
    std::vector<DrawnShape> shapes;
    for (Segment& segment : kept) {
        for (Run& run : segment.Runs) {
            // Draw looks up these bounds by the shape's position, so both must step through the
            // indices with ShapeSize and nothing may change the indices in between.
            run.Bounds.clear();
            const std::span<const int> indices = run.Indices;
            for (std::size_t first = 0; first + 3 <= indices.size(); first += ShapeSize(indices, first)) {
                const auto shape = indices.subspan(first, ShapeSize(indices, first));
                Fingerprint print;
                print.Add(run.With.Texture);
                print.Add(run.With.Blend);
                print.Add(run.With.Filter);
                // With the clip in the print, a shape that stays put but is cut off differently
                // counts as changed.
                print.Add(segment.Clip);
                for (const int index : shape) print.Add(run.Vertices[index]);
                run.Bounds.push_back(BoundsOf(run.Vertices, shape, segment.Clip));
                shapes.push_back({print.Value(), run.Bounds.back(), run.With.IsLive});
            }
        }
    }
    return shapes;
}

void TriangleBatch::Draw(Segment& segment, const SDL_Rect* area) {
    SDL_Rect clip = segment.Clip;
    if (area && !SDL_IntersectRect(&segment.Clip, area, &clip)) return;
    SDL_SetRenderTarget(renderer, segment.Target);
    SDL_RenderSetClipRect(renderer, &clip);
    for (Run& run : segment.Runs) Draw(run, area);
}

void TriangleBatch::Draw(Run& run, const SDL_Rect* area) {
    std::span<const int> indices = run.Indices;
    if (area) {
        shown.clear();
        std::size_t shape = 0;
        for (std::size_t first = 0; first + 3 <= indices.size(); first += ShapeSize(indices, first), ++shape) {
            // Shapes that miss the area are skipped; those that only reach into it go whole, and
            // the clip set before cuts them.
            if (!SDL_HasIntersection(&run.Bounds[shape], area)) continue;
            shown.insert(shown.end(), indices.begin() + static_cast<std::ptrdiff_t>(first),
                         indices.begin() + static_cast<std::ptrdiff_t>(first + ShapeSize(indices, first)));
        }
        indices = shown;
    }
    // SDL takes null indices to mean all vertices in order, and an empty vector may give null, so
    // a run with nothing left must stop here.
    if (indices.empty()) return;
    SDL_Texture* texture = run.With.Texture;
    if (texture) {
        SDL_SetTextureBlendMode(texture, run.With.Blend);
        SDL_ScaleMode filter = run.With.Filter;
        SDL_GetTextureScaleMode(texture, &filter);
        if (filter != run.With.Filter) {
            // SDL changes the filter at once, also for the drawing that it still holds back.
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(texture, run.With.Filter);
        }
    } else {
        // Without a texture, SDL takes the blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(renderer, run.With.Blend);
    }
    SDL_RenderGeometry(renderer, texture, run.Vertices.data(), static_cast<int>(run.Vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void TriangleBatch::DrawAll() {
    for (Segment& segment : segments) {
        LeaveOutHidden(segment);
        Draw(segment, nullptr);
    }
    segments.clear();
}
