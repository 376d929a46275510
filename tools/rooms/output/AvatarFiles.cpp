/*
 * Draws a fixed set of animals, each brought to a common size on a round badge, and returns them
 * as square SVG files. The number in a file's name is the portrait's place in the list, so
 * reordering the list gives existing numbers other animals.
 */
#include "tools/rooms/output/AvatarFiles.h"

#include <algorithm>
#include <functional>

#include "tools/rooms/draw/Svg.h"
#include "tools/rooms/props/Livestock.h"
#include "tools/rooms/props/Pets.h"
#include "tools/rooms/props/Wildlife.h"
#include "tools/rooms/props/Winter.h"

namespace {

constexpr double BadgeRadius = 100;
constexpr double PortraitShare = 1.42;  // of the radius: the animal's larger side
constexpr double Margin = 8;
constexpr double PixelSize = 256;

struct Portrait {
    Art Animal;
    Colour Badge;
};

std::vector<Portrait> Portraits() {
    // AvatarCount in the header repeats the length of this list, so the two have to change
    // together.
    return {
        {SittingCat(Orange), Butter}, {Dog(Wood, Walnut), Sky}, {Rabbit(White), Rose}, {Fox(), Mint},
        {Owl(Walnut), Lilac},         {Penguin(Red), Blue},     {Frog(), Sand},        {Pig(), Teal},
    };
}

// Centred on the badge, its larger side a fixed share of it, standing a little low as a bust does.
Art Fitted(const Art& animal) {
    const Bounds extent = animal.Extent();
    // The larger side becomes 142, so an animal of 71 by 50 is doubled to 142 by 100.
    const double scale = PortraitShare * BadgeRadius / std::max(extent.Width(), extent.Height());
    const Point centre = extent.Centre();
    // Centring comes before scaling, so that the animal grows about its own centre.
    return animal.At(-centre.X, -centre.Y).Scaled(scale).At(0, -BadgeRadius * 0.06);
}

std::string AvatarSvg(const Portrait& portrait) {
    const Art badge{Solid(Disc(0, 0, BadgeRadius), portrait.Badge),
                    Flat(Disc(0, BadgeRadius * 0.08, BadgeRadius * 0.8), portrait.Badge.Light(0.3)),
                    Fitted(portrait.Animal)};
    const double half = BadgeRadius + Margin;
    // With its margins the frame is 216 across, so a scale of about 1.185 gives 256 pixels.
    return ToSvg(badge, {{-half, -half}, {half, half}}, PixelSize / (2 * half));
}

}  // namespace

Files AvatarFiles() {
    Files files;
    const std::vector<Portrait> portraits = Portraits();
    for (size_t i = 0; i < portraits.size(); ++i) {
        files["avatars/avatar_" + std::to_string(i) + ".svg"] = AvatarSvg(portraits[i]);
    }
    return files;
}
