/*
 * Turns shapes, sprites and text into batched SDL triangles on a target. `Begin` sets the view and
 * the bottom scope, `SetTransform` maps a renderer's space to pixels, and each shape then passes
 * through `Place`, which fills the shared `placed` vertices, and `Submit`, which colours them and
 * chooses the blending. Clips and masks form a stack of scopes, the top one saying where drawing
 * goes. While gathering, the same calls keep that stack but only note the rasters and glyphs
 * wanted, which `MakeGathered` then makes. `EndFrame` closes the frame.
 */
#include "platform/render/backend/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Quad.h"
#include "platform/render/backend/PictureFilters.h"
#include "platform/render/backend/Typeface.h"

namespace {
// Half a step of an 8-bit channel. Anything fainter rounds to 0 in `ToByte`, so drawing it would
// change nothing.
constexpr float FaintestAlpha = 0.5f / 255;
// In target pixels: how far a vertex may stray from an exact one-to-one placing and still count as
// one.
constexpr float PixelSlack = 0.02f;
// Over a side 1000 pixels long this leans by 0.1 pixel.
constexpr float InvisibleShear = 1e-4f;

// Starts inside out, so the first value sets both ends, and an extent without values overlaps
// nothing.
struct Extent {
    float Min = std::numeric_limits<float>::infinity();
    float Max = -std::numeric_limits<float>::infinity();

    void Include(float value) {
        Min = std::min(Min, value);
        Max = std::max(Max, value);
    }
    bool Overlaps(int start, int length) const {
        // Touching is not overlapping: 10 to 20 misses a range that starts at 20. A shape without
        // width is left out too.
        return length > 0 && Min < Max && Max > start && Min < start + length;
    }
};

// NaN fails the comparison and gives 0, and large values stop at 1, so the cast stays in range.
Uint8 ToByte(float channel) { return channel > 0 ? static_cast<Uint8>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

SDL_Color ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Premultiplied(Color color) { return {color.r * color.a, color.g * color.a, color.b * color.a, color.a}; }

Color Grayed(Color color) {
    const float luminance = PictureFilters::Luminance(color.r, color.g, color.b);
    return {luminance, luminance, luminance, color.a};
}

// Target pixels per reference pixel along the first triangle's more stretched side.
float DrawnScale(const Texture& texture, std::span<const SDL_Vertex> placed, std::span<const int> indices) {
    float squared = 0;
    for (int side = 0; side < 3; ++side) {
        const SDL_Vertex &from = placed[indices[side]], &to = placed[indices[(side + 1) % 3]];
        const Vector2 drawn{to.position.x - from.position.x, to.position.y - from.position.y};
        const Vector2 source{(to.tex_coord.x - from.tex_coord.x) * texture.Width(),
                             (to.tex_coord.y - from.tex_coord.y) * texture.Height()};
        // Sides of no length on the texture are skipped, as they would divide by zero. Half of a
        // texture 200 wide drawn 150 pixels long gives 150 / 100 = 1.5. Squares are compared so
        // that one root at the end is enough.
        if (source.SqrMagnitude() > 0) squared = std::max(squared, drawn.SqrMagnitude() / source.SqrMagnitude());
    }
    // The cap holds the scale to 1000. A triangle that covers no texture counts as drawn at its
    // own size.
    return squared > 0 ? std::sqrt(std::min(squared, 1e6f)) : 1;
}

// Moves a shape that shows its raster pixel for pixel onto whole pixels, and tells whether it is one. It then needs
// no filtering, which is sharper, and without a graphics card a good deal cheaper.
bool SnapToPixels(SDL_Texture* raster, std::span<SDL_Vertex> placed, std::span<const int> indices) {
    int width = 0, height = 0;
    SDL_QueryTexture(raster, nullptr, nullptr, &width, &height);
    // Where the raster's top left corner would lie if it were shown at one pixel for one. With a
    // width of 100, a vertex at x 50.3 and u 0.4 gives 10.3. The vertices of a triangle agree on
    // it only when it is neither scaled nor turned.
    const auto originOf = [&](int index) {
        const SDL_Vertex& vertex = placed[index];
        return Vector2{vertex.position.x - vertex.tex_coord.x * width, vertex.position.y - vertex.tex_coord.y * height};
    };
    // Not at the half, where centred art of an odd size lies and would flicker between two pixels.
    const auto toPixel = [](Vector2 point) { return Vector2{std::floor(point.x + 0.4f), std::floor(point.y + 0.4f)}; };

    const Vector2 shift = toPixel(originOf(indices[0])) - originOf(indices[0]);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Each triangle has an origin of its own, as the pieces of a shape may show the raster
        // shifted against each other. After the one common shift every origin has to lie on a
        // whole pixel. `i - i % 3` is the triangle's first index: 3 for 3, 4 and 5.
        const Vector2 triangleOrigin = toPixel(originOf(indices[i - i % 3]) + shift);
        if (Vector2::Distance(originOf(indices[i]) + shift, triangleOrigin) > PixelSlack) return false;
    }
    // Reached only after all indices have passed, so a refused shape keeps its positions.
    for (SDL_Vertex& vertex : placed) vertex.position = {vertex.position.x + shift.x, vertex.position.y + shift.y};
    return true;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, bool sharpenInBackground)
    : batch(renderer), rasters(renderer, sharpenInBackground), glyphs(renderer), compositor(renderer) {}

// Has to come before any drawing or clip, since those read the top scope. Scopes left from the
// previous target are dropped.
void SdlPainter::Begin(const Texture& target, const TargetView& newView, std::optional<Color> clearColor) {
    view = newView;
    targetSize = target.Size();
    scopes.clear();
    SDL_Texture* const handle = HandleOf(target);
    const SDL_Rect whole{0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)};
    // Only the frame's own target is held to the frame's area; a camera's texture is drawn whole.
    Push({handle, handle == frameTarget ? Sdl::Intersection(whole, frameArea) : whole});
    if (clearColor && !isGathering) batch.Clear(ToBytes(Premultiplied(*clearColor)));
}

void SdlPainter::BeginFrame(const Texture& target, const SDL_Rect& area) {
    // Set while gathering too, so that `Begin` cuts to the same area in both passes. It has to be
    // called before `Begin` on that target.
    frameTarget = HandleOf(target);
    frameArea = area;
    if (!isGathering) batch.BeginFrame(frameTarget, area);
}

void SdlPainter::BeginGathering() { isGathering = true; }

void SdlPainter::MakeGathered() {
    // From here on calls draw again. The glyphs are started before the rasters and finished after
    // them, so that work on both can overlap.
    isGathering = false;
    glyphs.StartWanted();
    rasters.MakeWanted();
    glyphs.FinishWanted();
}

// The scope from `Begin` stays, ready for the next renderer.
void SdlPainter::PopAll() {
    while (scopes.size() > 1) Pop();
}

SDL_Texture* SdlPainter::Finish(const Texture& target) {
    // Draws wait in the batch, so without this the caller would use a texture that lacks the
    // latest ones.
    batch.Flush();
    return HandleOf(target);
}

void SdlPainter::EndFrame() {
    frameTarget = nullptr;
    batch.EndFrame();
    rasters.EndFrame();
    glyphs.EndFrame();
}

// Looked up with the same scale and look by `Begin`, `BeginFrame` and `Finish`, which is what lets
// `Begin` compare the handle with `frameTarget`.
SDL_Texture* SdlPainter::HandleOf(const Texture& target) { return rasters.Get(target, 1, TextureLook::Colored).Handle; }

void SdlPainter::SetTransform(const Matrix& localToWorld) {
    const auto onTarget = [&](Vector2 world) { return Vector2{world.x, -world.y} * view.PixelsPerUnit; };
    // World y points up and pixel y down. On a 200 by 100 target centred on the world's origin at
    // 10 pixels per unit, the point (3, 2) lands at (100 + 30, 50 - 20) = (130, 30).
    origin = targetSize / 2 + onTarget(localToWorld.translation.XY() - view.Center);
    axisX = onTarget(localToWorld.xAxis.XY());
    axisY = onTarget(localToWorld.yAxis.XY());
    // SDL's software renderer copies any exact rectangle upright, which would undo a quarter turn.
    if (std::abs(axisX.x) < std::abs(axisX.y) * InvisibleShear) axisX.x = axisX.y * InvisibleShear;
}

void SdlPainter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               const Paint& paint) {
    // `Place` comes last as the costliest test, and what follows reads the `placed` it fills.
    if (indices.size() < 3 || std::max(paint.Top.a, paint.Bottom.a) < FaintestAlpha || !Place(vertices)) return;
    const auto lookOf = [&](TextureLook look) {
        return paint.Effect && paint.Effect->IsSilhouette() ? TextureLook::Silhouette : look;
    };
    const auto rasterOf = [&](TextureLook look) {
        if (!texture) return Raster{.IsOpaque = true};
        return rasters.Get(*texture, DrawnScale(*texture, placed, indices), lookOf(look));
    };
    // There are no shaders, so partly grey is the grey picture faded in over the coloured one.
    const float gray = paint.Effect ? paint.Effect->GetFloat(MaterialProperty::GrayAmount) : 0;
    // The tests on `gray` match those of the drawing below, so what is wanted here is what will be
    // asked for there.
    if (isGathering) {
        if (!texture) return;
        const float scale = DrawnScale(*texture, placed, indices);
        if (gray < 1) rasters.Want(*texture, scale, lookOf(TextureLook::Colored));
        if (gray > 0) rasters.Want(*texture, scale, lookOf(TextureLook::Gray));
        return;
    }
    // At 0.3 an opaque picture shows 0.7 of its colour and 0.3 of its grey. From 1 up the coloured
    // one would be covered, so it is not drawn.
    if (gray < 1) Submit(rasterOf(TextureLook::Colored), vertices, indices, paint);
    if (gray > 0) Submit(rasterOf(TextureLook::Gray), vertices, indices, paint, true, std::min(gray, 1.0f));
}

bool SdlPainter::Place(std::span<const Vertex> vertices) {
    Extent x, y;
    placed.clear();
    for (const Vertex& vertex : vertices) {
        const Vector2 point = ToPixels(vertex.Position);
        // An infinite or NaN coordinate makes the sum infinite or NaN as well, so one test serves
        // both.
        if (!std::isfinite(point.x + point.y)) return false;
        x.Include(point.x);
        y.Include(point.y);
        // The v coordinate turns over because SDL counts a texture's rows from the top. The colour
        // stays empty until `Submit`.
        placed.push_back({{point.x, point.y}, {}, {Mathf::Clamp01(vertex.Uv.x), 1 - Mathf::Clamp01(vertex.Uv.y)}});
    }
    const SDL_Rect& clip = scopes.back().Clip;
    // Compares bounding boxes, so a slanted shape near a corner of the clip may pass without
    // touching it.
    return x.Overlaps(clip.x, clip.w) && y.Overlaps(clip.y, clip.h);
}

// Needs `placed` as `Place` left it for these same vertices.
void SdlPainter::Submit(const Raster& raster, std::span<const Vertex> vertices, std::span<const int> indices,
                        const Paint& paint, bool gray, float opacity) {
    const Material* effect = paint.Effect;
    const Color top = effect ? paint.Top * effect->GetColor(MaterialProperty::TopColor) : paint.Top;
    const Color bottom = effect ? paint.Bottom * effect->GetColor(MaterialProperty::BottomColor) : paint.Bottom;
    const bool additive = effect && effect->Blend() == BlendMode::Additive;
    const bool premultiplied = raster.IsPremultiplied && !additive && compositor.CanBlendPremultiplied();

    Extent height;
    for (const Vertex& vertex : vertices) height.Include(vertex.Position.y);
    bool paintIsSolid = !additive;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Measured in the shape's own space, so the gradient turns with it. With heights from 0 to
        // 10, a vertex at 2.5 takes a quarter of the top colour and three quarters of the bottom.
        const float rise = Mathf::InverseLerp(height.Min, height.Max, vertices[i].Position.y);
        Color color = raster.Fill * vertices[i].Tint * Mathf::Lerp(bottom, top, rise);
        color.a *= opacity;
        if (gray) color = Grayed(color);
        placed[i].color = ToBytes(premultiplied ? Premultiplied(color) : color);
        // Tested on the rounded byte, so an alpha of 0.999 still counts as solid.
        paintIsSolid = paintIsSolid && placed[i].color.a == SDL_ALPHA_OPAQUE;
    }

    // Opaque art in solid paint hides what lies under it, so it can be copied without blending.
    // The two lines below override this choice, additive last.
    SDL_BlendMode blend = raster.IsOpaque && paintIsSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (premultiplied) blend = Compositor::PremultipliedBlend();
    if (additive) blend = SDL_BLENDMODE_ADD;
    // May move `placed`, so it has to run before the vertices are handed on.
    const bool unfiltered = raster.MaySnap && SnapToPixels(raster.Handle, placed, indices);
    batch.Use({raster.Handle, blend, unfiltered ? SDL_ScaleModeNearest : SDL_ScaleModeLinear, raster.IsLive});
    if (raster.Parts) return raster.Parts->Draw(batch, placed, indices, scopes.back().Clip, paintIsSolid);
    batch.Add(placed, indices);
}

void SdlPainter::DrawText(std::string_view text, Vector2 start, const TextStyle& style) {
    const float emPixels = style.Size * std::max(axisX.Magnitude(), axisY.Magnitude());
    // Written as a negation so that a NaN size is turned away too, along with text under one pixel
    // high.
    if (!(emPixels >= 1) || style.FillColor.a < FaintestAlpha) return;
    const GlyphLine line = Typeface::Get(style.Bold).Lay(text);
    // The margin of one em leaves room for outlines and for glyphs that reach past the line's box.
    // The area only decides whether the line is drawn at all.
    const SDL_Rect visible = VisibleArea({start.x, start.y, line.Width * style.Size, style.Size}, emPixels);
    if (SDL_RectEmpty(&visible)) return;

    const int size = GlyphAtlas::SizeFor(emPixels);
    const auto drawLine = [&](int outline, Color color) {
        for (const PlacedGlyph& glyph : line.Glyphs) {
            const GlyphKey key{glyph.Character, style.Bold, size, outline};
            if (isGathering) {
                glyphs.Want(key);
            } else {
                DrawGlyph(key, {start.x + glyph.X * style.Size, start.y}, style.Size, color);
            }
        }
    };
    if (style.OutlineWidth > 0) {
        // In pixels of the atlas glyph: a width of 1 on text of size 20 is 0.05, which at an atlas
        // size of 40 makes 2. It is at least 1, because 0 is the key of the plain fill.
        const int outline =
            std::max(1, static_cast<int>(Mathf::Clamp01(style.OutlineWidth / style.Size) * size + 0.5f));
        // Takes on the fill's alpha, so both fade together. The whole line's outlines go first, or
        // a glyph's outline would cover its neighbour's fill.
        drawLine(outline, style.OutlineColor * Color{1, 1, 1, style.FillColor.a});
    }
    drawLine(0, style.FillColor);
}

void SdlPainter::DrawGlyph(const GlyphKey& key, Vector2 pen, float size, Color color) {
    const AtlasGlyph& glyph = glyphs.Get(key);
    if (!glyph.Page) return;
    const Rect& ems = glyph.Bounds;
    // The glyph's bounds are in ems from the pen: an x of 0.1 at size 20 lies 2 units to its
    // right.
    const auto quad =
        Quad::Corners({pen.x + ems.x * size, pen.y + ems.y * size, ems.width * size, ems.height * size}, glyph.Uv);
    if (Place(quad)) Submit({glyph.Page}, quad, Quad::Indices, color);
}

SDL_Rect SdlPainter::VisibleArea(const Rect& rect, float margin) const {
    Extent x, y;
    for (const Vertex& corner : Quad::Corners(rect, {})) {
        const Vector2 point = ToPixels(corner.Position);
        x.Include(point.x);
        y.Include(point.y);
    }
    // Clamped before the cast, so a far-off or huge rectangle cannot overflow an int. Edges at
    // 10.4 and 20.6 become 10 and 21.
    const auto pixel = [](float value, float limit) { return static_cast<int>(std::clamp(value, 0.0f, limit) + 0.5f); };
    const int left = pixel(x.Min - margin, targetSize.x), top = pixel(y.Min - margin, targetSize.y);
    // The upright box round the corners, so a turned rectangle clips more loosely than its own
    // shape.
    return Sdl::Intersection(scopes.back().Clip, {left, top, pixel(x.Max + margin, targetSize.x) - left,
                                                  pixel(y.Max + margin, targetSize.y) - top});
}

void SdlPainter::PushClip(const Rect& rect) { Push({scopes.back().Target, VisibleArea(rect, 0)}); }

void SdlPainter::PushMask(const Sprite& sprite, const Rect& rect, bool inverted, float slicedUnitsPerPixel) {
    const SDL_Rect shapeArea = VisibleArea(rect, 0);
    // A plain mask shows nothing outside its shape, so a layer of the shape's size will do. An
    // inverted one shows everything outside it and needs the whole clip.
    const SDL_Rect area = inverted ? scopes.back().Clip : shapeArea;
    // No shape needs no layers: the plain mask becomes an empty clip that hides all, and the
    // inverted one a clip that changes nothing.
    if (SDL_RectEmpty(&shapeArea)) return Push({scopes.back().Target, area});
    if (isGathering) {
        // The shape's art only, in a clip as the layers would give.
        Push({scopes.back().Target, area});
        DrawMaskShape(sprite, rect, slicedUnitsPerPixel);
        return;
    }

    // Draws still waiting belong to the scope outside, and have to reach it before the layers are
    // set up.
    batch.Flush();
    // The depth gives each nested mask its own number; `Pop` counts it back down.
    const Compositor::Layers& layers = compositor.Begin(maskDepth++, area);
    Push({layers.Shape.get(), area});
    DrawMaskShape(sprite, rect, slicedUnitsPerPixel);
    // Not `Pop`, which would lead the batch back to the outer target just before the next line
    // sends it to the content layer.
    scopes.pop_back();
    Push({layers.Content.get(), area, inverted ? ScopeKind::InvertedMask : ScopeKind::Mask});
}

void SdlPainter::DrawMaskShape(const Sprite& sprite, const Rect& rect, float slicedUnitsPerPixel) {
    if (slicedUnitsPerPixel > 0) {
        DrawSliced(sprite, rect, {}, slicedUnitsPerPixel);
    } else {
        DrawSprite(sprite, rect);
    }
}

void SdlPainter::Push(const Scope& scope) {
    scopes.push_back(scope);
    if (!isGathering) batch.DrawInto(scope.Target, scope.Clip);
}

void SdlPainter::Pop() {
    if (scopes.size() <= 1) return;
    // A copy, since `pop_back` destroys the original and its kind and area are needed below.
    const Scope closed = scopes.back();
    scopes.pop_back();
    if (isGathering) return;
    if (closed.Kind != ScopeKind::Clip) {
        // The masked content has to be in its layer before `End` puts it on the target outside.
        // Counting down first gives the number `PushMask` used.
        batch.Flush();
        compositor.End(--maskDepth, closed.Clip, closed.Kind == ScopeKind::InvertedMask, scopes.back().Target);
    }
    batch.DrawInto(scopes.back().Target, scopes.back().Clip);
}
