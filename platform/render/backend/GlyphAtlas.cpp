#include "platform/render/backend/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {
constexpr int PageSize = 512;
constexpr std::size_t MaxPages = 48;
constexpr int ClearBandRows = 64;
// A clear rim that filtering fades into, at the edge of every glyph's quad.
constexpr int Margin = 1;
constexpr float SmallestSize = 16;
constexpr float LargestSize = 256;
constexpr float SizesPerDoubling = 2;
// Below this many a thread more costs more than it saves.
constexpr int GlyphsPerThread = 8;
constexpr int MaxRenderingThreads = 4;

Picture WithMargin(const Picture& image) {
    Picture padded(image.Width() + 2 * Margin, image.Height() + 2 * Margin, {255, 255, 255, 0});
    for (int y = 0; y < image.Height(); ++y) {
        std::copy_n(&image.Pixels()[y * image.Width()], image.Width(),
                    &padded.Pixels()[(y + Margin) * padded.Width() + Margin]);
    }
    return padded;
}
}  // namespace

int GlyphAtlas::SizeFor(float pixels) {
    const float steps = std::ceil(std::log2(std::clamp(pixels, SmallestSize, LargestSize)) * SizesPerDoubling);
    return static_cast<int>(std::lround(std::exp2(steps / SizesPerDoubling)));
}

const AtlasGlyph& GlyphAtlas::Get(const GlyphKey& key) {
    auto found = glyphs.find(key);
    if (found == glyphs.end()) found = glyphs.emplace(key, Add(key, Render(key))).first;
    return found->second;
}

void GlyphAtlas::Want(const GlyphKey& key) {
    if (!glyphs.contains(key)) wanted.insert(key);
}

void GlyphAtlas::StartWanted() {
    struct Share {
        std::vector<GlyphKey> Keys;
        int Renderer;
    };
    // Each thread takes a share of one typeface with a font of its own; every font opens here, before any renders.
    std::vector<Share> shares;
    for (const bool bold : {false, true}) {
        std::vector<GlyphKey> keys;
        std::ranges::copy_if(wanted, std::back_inserter(keys), [&](const GlyphKey& key) { return key.Bold == bold; });
        if (keys.empty()) continue;
        const int threads = Typeface::Get(bold).Renderers(
            std::clamp(static_cast<int>(keys.size()) / GlyphsPerThread, 1, MaxRenderingThreads));
        for (int thread = 0; thread < threads; ++thread) {
            Share& share = shares.emplace_back(Share{{}, thread});
            for (std::size_t i = thread; i < keys.size(); i += threads) share.Keys.push_back(keys[i]);
        }
    }
    wanted.clear();
    for (Share& share : shares) {
        rendering.push_back(std::async(std::launch::async, [share = std::move(share)] {
            std::vector<Rendered> rendered;
            for (const GlyphKey& key : share.Keys) {
                try {
                    rendered.push_back({key, Render(key, share.Renderer)});
                } catch (const std::exception&) {
                    // Get renders it again when it is drawn, and reports the failure then.
                }
            }
            return rendered;
        }));
    }
}

void GlyphAtlas::FinishWanted() {
    std::vector<Rendered> all;
    for (auto& part : std::exchange(rendering, {})) std::ranges::move(part.get(), std::back_inserter(all));
    // The tallest first, so that each shelf of a page holds glyphs of about its height.
    std::ranges::stable_sort(all, std::greater(),
                             [](const Rendered& rendered) { return rendered.Picture.Image.Height(); });
    for (const Rendered& rendered : all) {
        if (!glyphs.contains(rendered.Key)) glyphs.emplace(rendered.Key, Add(rendered.Key, rendered.Picture));
    }
}

void GlyphAtlas::EndFrame() {
    if (pages.size() <= MaxPages) return;
    glyphs.clear();
    pages.clear();
}

GlyphPicture GlyphAtlas::Render(const GlyphKey& key, int renderer) {
    return Typeface::Get(key.Bold).Render(key.Character, key.Size, key.Outline, renderer);
}

AtlasGlyph GlyphAtlas::Add(const GlyphKey& key, const GlyphPicture& rendered) {
    const Picture image = WithMargin(rendered.Image);
    if (rendered.Image.Pixels().empty() || std::max(image.Width(), image.Height()) > PageSize) return {};
    const SDL_Point place = Reserve(image.Width(), image.Height());
    Sdl::Upload(pages.back().get(), place, image);

    const float width = image.Width(), height = image.Height(), em = key.Size, page = PageSize;
    return {pages.back().get(),
            {-(rendered.OriginX + Margin) / em, (rendered.OriginY + Margin - height) / em, width / em, height / em},
            {place.x / page, 1 - (place.y + height) / page, width / page, height / page}};
}

SDL_Point GlyphAtlas::Reserve(int width, int height) {
    if (cursor.x + width > PageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (pages.empty() || cursor.y + height > PageSize) {
        pages.push_back(Sdl::CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize));
        // Cleared a band at a time: a whole page's picture would be a fresh megabyte for the system to hand out.
        static const Picture clearBand(PageSize, ClearBandRows, {255, 255, 255, 0});
        for (int row = 0; row < PageSize; row += ClearBandRows) Sdl::Upload(pages.back().get(), {0, row}, clearBand);
        cursor = {};
        shelfHeight = 0;
    }
    const SDL_Point place = cursor;
    cursor.x += width;
    shelfHeight = std::max(shelfHeight, height);
    return place;
}
