/*
 * Times one scene drawn in two ways: as SpriteRenderer objects stepped by a TestWorld, and as
 * ready-made vertex quads passed to SDL_RenderGeometry. Both take their pictures from MakeArt and
 * their positions and tints from MakePlacements, so the two results can be compared. Scene
 * building and one first frame come before each timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/random.h"
#include "platform/render.h"
#include "platform/render/Quad.h"
#include "platform/render/backend/RenderDevice.h"
#include "tests/support/TestWorld.h"

// One 1080x1920 frame of tinted, translucent sprites on off-screen GL: through the engine, and the same quads handed
// straight to SDL. Both wait for the frame to be finished.
namespace {

constexpr int SpriteCount = 200;
constexpr int ArtCount = 20;
constexpr float SpriteSide = 160;

struct Placement {
    int Art;
    Vector2 Center;  // in screen pixels
    Color Tint;
};

std::vector<TexturePtr> MakeArt() {
    std::vector<TexturePtr> art;
    for (int i = 0; i < ArtCount; ++i) {
        // The radius runs from 55 to 74. With half of the stroke added the widest circle reaches
        // 77, still inside the half side of 80. The centre is written out as 80, so it has to
        // change along with SpriteSide.
        art.push_back(
            Texture::FromSvg(Format("<svg width='{0}' height='{0}'><circle cx='80' cy='80' r='{1}' fill='#fc8' "
                                    "stroke='#532' stroke-width='6'/></svg>",
                                    SpriteSide, 55 + i)));
    }
    return art;
}

std::vector<Placement> MakePlacements() {
    // The fixed seed gives both benchmarks the same placements. Braced lists are evaluated from
    // left to right, so the random values also land in the same fields each time.
    Random::Seed(1);
    std::vector<Placement> placements;
    for (int i = 0; i < SpriteCount; ++i) {
        // Sprites 0, 20, 40 and so on share picture 0. Neighbours in the list therefore never
        // share a texture.
        placements.push_back({i % ArtCount,
                              Vector2::Scale({Random::Value(), Random::Value()}, Screen::Size()),
                              {Random::Value(), Random::Value(), Random::Value(), Random::Range(0.4f, 0.9f)}});
    }
    return placements;
}

void SpriteFrameThroughTheEngine(benchmark::State& state) {
    TestWorld world;
    const Camera& camera = world.Spawn<Camera>();
    const auto art = MakeArt();
    std::vector<Transform*> sprites;
    for (const Placement& placement : MakePlacements()) {
        auto& renderer = world.Spawn<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(art[placement.Art]));
        renderer.SetColor(placement.Tint);
        // Placements are in screen pixels, while transforms are in world units.
        renderer.GetTransform().SetPosition(camera.ScreenToWorldPoint(placement.Center));
        sprites.push_back(&renderer.GetTransform());
    }
    Display::Open(DisplayKind::Offscreen);
    Display::DrawEveryFrame();
    world.Step();
    for (int frame = 0; auto _ : state) {
        // A pixel to and fro, so that every sprite is drawn again each frame.
        const float step = (frame++ % 2 ? -1.0f : 1.0f) / camera.PixelsPerUnit();
        // Even frames add a pixel and odd frames take it back, so the sprites do not wander off
        // during a long run.
        for (Transform* sprite : sprites) sprite->SetPosition(sprite->Position() + Vector3{step, 0, 0});
        world.Step();
        ScreenCapture::Read(0, 0, 1, 1);
    }
}

std::array<SDL_Vertex, 4> BareQuad(const Placement& placement) {
    // Expects a channel from 0 to 1 and cuts off the fraction: 0.5 becomes 127.
    const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255); };
    const Color tint = placement.Tint;
    const Vector2 corner = placement.Center - Vector2::Uniform(SpriteSide / 2);
    std::array<SDL_Vertex, 4> quad;
    auto* out = quad.data();
    // SDL counts y from the top, so both y and v are turned over; turning only one would draw the
    // picture upside down. On a screen 1920 high, y = 820 becomes 1100. The array has room for
    // exactly four corners.
    for (const Vertex& vertex : Quad::Corners({corner.x, corner.y, SpriteSide, SpriteSide}, {0, 0, 1, 1})) {
        *out++ = {{vertex.Position.x, Screen::Height() - vertex.Position.y},
                  {byte(tint.r), byte(tint.g), byte(tint.b), byte(tint.a)},
                  {vertex.Uv.x, 1 - vertex.Uv.y}};
    }
    return quad;
}

void SpriteFrameThroughBareSdl(benchmark::State& state) {
    const TestWorld world;
    const RenderDevice device(DisplayKind::Offscreen);
    SDL_Renderer* renderer = device.GetRenderer();
    const auto target = Sdl::CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, Screen::Width(), Screen::Height());
    SDL_SetRenderTarget(renderer, target.get());
    // The quads below hold bare pointers to these textures, so this list has to outlive every
    // drawFrame call.
    std::vector<SdlPtr<SDL_Texture>> textures;
    for (const TexturePtr& art : MakeArt()) {
        const Picture picture = art->Rasterize();
        textures.push_back(Sdl::CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height()));
        Sdl::Upload(textures.back().get(), {0, 0}, picture);
        // Without blending, the tints' alpha of 0.4 to 0.9 would not let the sprites below show
        // through.
        SDL_SetTextureBlendMode(textures.back().get(), SDL_BLENDMODE_BLEND);
    }
    std::vector<std::pair<SDL_Texture*, std::array<SDL_Vertex, 4>>> quads;
    for (const Placement& placement : MakePlacements()) {
        quads.emplace_back(textures[placement.Art].get(), BareQuad(placement));
    }

    const auto drawFrame = [&] {
        SDL_RenderClear(renderer);
        for (const auto& [texture, quad] : quads) {
            SDL_RenderGeometry(renderer, texture, quad.data(), quad.size(), Quad::Indices, std::size(Quad::Indices));
        }
        // Reading a pixel makes SDL carry out its queued drawing; without it the loop would mostly
        // time the queueing.
        Sdl::ReadPixels(renderer, {0, 0, 1, 1});
    };
    drawFrame();
    for (auto _ : state) drawFrame();
}

}  // namespace

BENCHMARK(SpriteFrameThroughTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpriteFrameThroughBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
