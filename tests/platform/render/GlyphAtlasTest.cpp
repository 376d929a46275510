#include "platform/render/backend/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "platform/render/backend/RenderDevice.h"
#include "platform/text/Format.h"
#include "tests/support/TestWorld.h"

namespace {

// What drawing learns of a glyph, apart from where in the atlas it went.
std::string Described(const AtlasGlyph& glyph) {
    return Format("{0} {1} {2} {3} {4} {5} {6}", glyph.Page != nullptr, glyph.Bounds.x, glyph.Bounds.y,
                  glyph.Bounds.width, glyph.Bounds.height, glyph.Uv.width, glyph.Uv.height);
}

}  // namespace

TEST(GlyphAtlas, GlyphsRenderedSideBySideAreThoseGetRendersOneByOne) {
    const TestWorld world;
    const RenderDevice device(DisplayKind::Software);
    // Enough of one weight for several threads, in sizes and outlines that a shared font would mix up.
    std::vector<GlyphKey> keys;
    for (const char32_t character : std::u32string(U"Quorle 1234 \u00e9")) {
        for (const int size : {16, 45, 128}) {
            keys.push_back({character, true, size, 0});
            keys.push_back({character, true, size, 3});
        }
        keys.push_back({character, false, 32, 1});
    }
    GlyphAtlas oneByOne(device.GetRenderer()), sideBySide(device.GetRenderer());
    for (const GlyphKey& key : keys) sideBySide.Want(key);
    sideBySide.StartWanted();
    sideBySide.FinishWanted();
    for (const GlyphKey& key : keys) {
        EXPECT_EQ(Described(sideBySide.Get(key)), Described(oneByOne.Get(key)))
            << static_cast<int>(key.Character) << " " << key.Bold << " " << key.Size << " " << key.Outline;
    }
}
