#include "tools/rooms/ui/MapArt.h"

#include <cmath>
#include <string>

#include "tools/rooms/draw/Brushes.h"
#include "tools/rooms/draw/Shading.h"
#include "tools/rooms/draw/Svg.h"

namespace {

constexpr const char* Folder = "ui/map/";
constexpr Colour PureWhite{0xffffff};
constexpr double OutlineMargin = 10;

// A floating plank of the stairs between two rooms, seen a little from above.
Art Stair() {
    return {Solid(Box(0, 0, 150, 26, 10), Walnut), Solid(Taper(0, 20, 150, 128, 30, 10), Wood),
            Line("-50,38 -10,38", Walnut.Light(0.2), 3), Line("14,32 44,32", Walnut.Light(0.2), 3),
            Shine("-56,44 -30,44")};
}

// The cloud that a room stands on.
Art Island() {
    return {Solid(Puff(0, 0, 330, 62, 11), Sky.Light(0.55)), Flat(Puff(0, 12, 290, 40, 9), PureWhite),
            Shine("-210,38 -150,48")};
}

Art Balloon() {
    const Art envelope = Striped(Oval(0, 60, 46, 56), Coral, Butter, 18);
    return {Line("-20,14 -10,-22", Ink, 3), Line("20,14 10,-22", Ink, 3), envelope, Solid(Box(0, -44, 30, 22, 5), Wood),
            Shine("-26,84 -16,98")};
}

// A bird in flight, facing right.
Art Bird() {
    return {Solid(Path("-34,6 Q -14,34 4,8 Q 22,30 40,14 Q 26,-6 4,-4 Q -18,-8 -34,6 Z"), White),
            Solid(Path("-6,2 Q -22,36 -40,40 Q -26,14 -6,2 Z"), Sky), Dot(26, 12, 3),
            Solid(Poly("38,12 50,8 38,6", 1), Gold)};
}

Art Sparkle() { return Solid(Star(0, 0, 34, 4, 0.34), Butter); }

Art Crown() {
    const Shape body = Poly("-44,-24 44,-24 52,30 22,6 0,40 -22,6 -52,30", 5);
    return {Solid(body, Gold),
            Solid(Box(0, -34, 96, 18, 7), Orange),
            Solid(Disc(0, 46, 8), Butter),
            Solid(Disc(-54, 34, 7), Butter),
            Solid(Disc(54, 34, 7), Butter),
            Solid(Disc(0, -2, 9), Coral)};
}

// A cleared room whose premium stage waits: a crown on a plum disc.
Art PremiumBadge() {
    return {Solid(Disc(0, 0, 64), Plum), Flat(Disc(0, 0, 50), Lilac.Faded(0.5)), Crown().Scaled(0.62)};
}

Art LevelBadge() { return {Solid(Disc(0, 0, 62), Orange), Flat(Disc(0, 4, 50), Butter), Shine("-30,30 -14,42")}; }

// Where a level has no room yet: a wrapped present on its cloud.
Art ComingSoon() {
    const Art cloud{Solid(Puff(0, 0, 300, 70, 11), White), Flat(Puff(-60, 30, 140, 40, 6), PureWhite)};
    const Art box{Solid(Box(0, 20, 220, 170, 12), Lilac),
                  Solid(Box(0, 170, 250, 56, 12), Plum.Light(0.3)),
                  Flat(Box(0, 20, 44, 206, 0), Butter),
                  Line("-22,20 -22,226", Ink, 4),
                  Line("22,20 22,226", Ink, 4),
                  Solid(Path("0,226 Q -70,300 -96,250 Q -80,214 0,226 Z"), Gold),
                  Solid(Path("0,226 Q 70,300 96,250 Q 80,214 0,226 Z"), Gold),
                  Solid(Disc(0, 232, 18), Orange),
                  Shine("-86,150 -86,90")};
    return {box.At(0, 40), cloud.At(0, -10)};
}

Art Magnifier() {
    return {Rod("26,-26 58,-58", Walnut, 18), Solid(Disc(0, 0, 42), Sky.Light(0.4)), Line(Disc(0, 0, 42), Ink, 8),
            Shine("-20,14 -6,26")};
}

// One ring of the colour-up's burst; particles grow and fade it.
Art Shockwave() { return {Line(Disc(0, 0, 92), PureWhite.Faded(0.5), 18), Line(Disc(0, 0, 92), PureWhite, 8)}; }

// The bank of mist at the screen's edges, thinning upwards; tinted by the sky's colour.
Art Fog() {
    Art fog = Flat(Box(0, 0, 1280, 70, 0), PureWhite.Faded(0.9));
    for (int i = -6; i <= 6; ++i) {
        const double x = i * 100.0;
        fog += Flat(Disc(x + 40, 110, 60 + 16 * std::abs(std::sin(i * 2.3))), PureWhite.Faded(0.35));
        fog += Flat(Disc(x, 70, 46 + 14 * std::abs(std::sin(i * 1.7))), PureWhite.Faded(0.6));
    }
    return fog;
}

// A tile of the starry sky: it scrolls with the map and wraps around.
Art StarSky() {
    Art sky;
    for (int i = 0; i < 28; ++i) {
        const double x = std::fmod(i * 181.0 + 37, 512.0);
        const double y = std::fmod(i * 293.0 + 71, 512.0);
        const double size = 3 + std::fmod(i * 7.0, 5.0);
        sky += i % 5 == 0 ? Flat(Star(x, y, size * 2.6, 4, 0.3), PureWhite.Faded(0.8))
                          : Flat(Disc(x, y, size * 0.8), PureWhite.Faded(0.35 + 0.1 * (i % 4)));
    }
    return sky;
}

// The bar of a premium-stage play, in the crown's gold; the size of the usual fill, so that it slices alike.
Art PremiumFill() {
    return {Flat(Box(32, 0, 64, 40, 20), Orange.Dark(0.15)), Flat(Box(32, 6, 64, 34, 17), Gold),
            Flat(Box(32, 26, 40, 8, 4), Butter)};
}

void Add(Files& files, const std::string& name, const Art& art) {
    files[Folder + name + ".svg"] = ToSvg(art, PixelFrame(art.Extent().Grown(1)));
}

// A map sticker also has the outline that a draggable copy of it wears.
void AddSticker(Files& files, const std::string& name, const Art& art) {
    Add(files, name, art);
    const Bounds frame = PixelFrame(art.Extent().Grown(1));
    files[Folder + name + "_outline.svg"] =
        ToSvg(Silhouette(art, PureWhite, OutlineMargin), frame.Grown(OutlineMargin));
}

}  // namespace

Files MapArtFiles() {
    Files files;
    AddSticker(files, "stair", Stair());
    Add(files, "island", Island());
    Add(files, "balloon", Balloon());
    Add(files, "bird_right", Bird());
    Add(files, "bird_left", Bird().Flipped());
    Add(files, "sparkle", Sparkle());
    Add(files, "crown", Crown());
    Add(files, "premium_badge", PremiumBadge());
    Add(files, "level_badge", LevelBadge());
    Add(files, "coming_soon", ComingSoon());
    Add(files, "magnifier", Magnifier());
    Add(files, "shockwave", Shockwave());
    Add(files, "fog", Fog());
    files[std::string(Folder) + "bar_fill_premium.svg"] = ToSvg(PremiumFill(), {{0, 0}, {64, 40}});
    files[std::string(Folder) + "star_sky.svg"] = ToSvg(StarSky(), {{0, 0}, {512, 512}});
    // The room sticker's outline follows the frame of the room pictures.
    const Art room = Flat(Box(0, 0, 600, 660, 28), PureWhite);
    files[std::string(Folder) + "room_outline.svg"] =
        ToSvg(Silhouette(room, PureWhite, OutlineMargin), PixelFrame(room.Extent().Grown(OutlineMargin + 1)));
    return files;
}
