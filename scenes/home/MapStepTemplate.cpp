/*
 * Builds one step of the map in its left variant and notes on ChangeSide what has to be mirrored
 * or swapped for the right one. BuildStep makes the root, the center and ChangeSide first, because
 * the helpers that add the stairs, the room and the decorations push into its lists. Parts that
 * float or turn gray are gathered in lists on LTStep in the same way. MapStepTemplate wraps all
 * this in a prefab and passes in one star prefab for the stickers.
 */
#include "scenes/home/MapStepTemplate.h"

#include "home/effects/Floating.h"
#include "home/map/ChangeSide.h"
#include "home/map/LTStep.h"
#include "home/map/LTSticker.h"
#include "play/sticker/Star.h"
#include "scenes/kit.h"
#include "scenes/kit/ParticleLooks.h"

namespace {

constexpr Vector2 StepSize{1080, 920};
constexpr float RoomX = 170;     // the room's distance from the middle, to the left for odd levels
constexpr float RoomFoot = 320;  // where the room stands, above the step's bottom
constexpr float StairRise = 75;
constexpr float StairRun = 120;
constexpr float FirstStairY = 30;
constexpr Vector2 StairSize{156, 58};
constexpr Color RoomColor = Style::White;
constexpr Color RoomColorGray = Color::Hex(0xD9D9E2);
constexpr Color TextColorGray = Color::Hex(0x8B8690);

namespace MapArts {
constexpr Art Stair{"map/stair"};
constexpr Art Island{"map/island"};
constexpr Art Balloon{"map/balloon"};
constexpr Art BirdLeft{"map/bird_left"};
constexpr Art BirdRight{"map/bird_right"};
constexpr Art Sparkle{"map/sparkle"};
constexpr Art PremiumBadge{"map/premium_badge"};
constexpr Art LevelBadge{"map/level_badge"};
constexpr Art ComingSoon{"map/coming_soon"};
}  // namespace MapArts

// The name must match a picture's file: "stair" loads ui/map/stair_outline.svg.
SpritePtr OutlineOf(const char* name) { return Sprite::Load(std::string("ui/map/") + name + "_outline.svg"); }

// A map sticker shows the fold's texture over itself while it folds.
LTSticker& MakeSticker(Image& image, SpritePtr outline, const Prefab<Star>& star) {
    auto& sticker = image.Object().AddComponent<LTSticker>();
    sticker.stickerImage = &image;
    sticker.outlineSprite = std::move(outline);
    sticker.hasStarVfx = true;
    sticker.starTemplate = star;
    auto& fold = Kit::AddRect(image, "Fold").Object().AddComponent<RawImage>();
    fold.SetRaycastTarget(false);
    sticker.rawImage = &fold;
    BuildScope::StartInactive(fold.Object());
    return sticker;
}

// The sides swap by mirroring x: a value here is the left variant's, that of an even index.
void Mirrors(LTStep& step, RectTransform& rect, float leftX) {
    // The two lists are parallel, so an entry goes into both at once. Just the sign is kept: 120
    // gives 1 and -170 gives -1, while 0 counts as positive.
    step.changeSide->transforms.push_back(&rect);
    step.changeSide->leftXSigns.push_back(leftX < 0 ? -1.0f : 1.0f);
}

Floating& Floats(Component& part, float distance, float duration) {
    auto& floating = part.Object().AddComponent<Floating>();
    floating.distance = distance;
    floating.duration = duration;
    return floating;
}

void AddStairs(LTStep& step, RectTransform& parent, const Prefab<Star>& star) {
    RectTransform& stairs = Kit::AddRect(parent, "Stairs");
    step.stairsObj = &stairs.Object();
    for (int k = 0; k < 3; ++k) {
        // In the left variant the stairs climb from the room below, on the right, to this one.
        const float x = StairRun * static_cast<float>(1 - k);
        // The stairs come out at (120, 30), (0, 105) and (-120, 180), from the lowest to the
        // highest.
        const float y = FirstStairY + StairRise * static_cast<float>(k);
        Image& image = Kit::AddImage(stairs, MapArts::Stair, Kit::At({x, y}, StairSize, Anchor::Bottom));
        step.stairStickers.push_back(&MakeSticker(image, OutlineOf("stair"), star));
        Mirrors(step, image.GetRectTransform(), x == 0 ? 1.0f : x);
    }
}

// In the middle of the step, whichever side its room would take.
void AddComingSoon(LTStep& step, RectTransform& place) {
    // RoomPlace is 170 to the left of the middle and this rect 170 to the right of RoomPlace,
    // which add up to 0. Both are mirrored, so the other variant gives 170 - 170 = 0 as well;
    // mirroring just one would put the sign 340 off.
    RectTransform& soon = Kit::AddRect(place, "ComingSoon", Kit::At({RoomX, 130}, {600, 330}));
    Mirrors(step, soon, RoomX);
    Kit::AddImage(soon, MapArts::ComingSoon, Kit::Stretch());
    Image& plate = Kit::AddImage(soon, Arts::Pill, Kit::At({0, 215}, {420, 96}));
    Kit::AddText(plate, "Coming soon", Kit::Stretch(30, 8, 30, 4), Style::FontSize::Body);
    step.comingSoonObj = &soon.Object();
}

void AddRoom(LTStep& step, RectTransform& place, const Prefab<Star>& star) {
    Kit::AddImage(place, MapArts::Island, Kit::At({0, -70}, {700, 140}));
    step.roomTransform = &Kit::AddRect(place, "Room", Kit::At({}, 0.0f));
    step.roomImage = &Kit::AddColor(*step.roomTransform, "RoomImage", Style::White, Kit::At({}, step.roomSize));
    step.roomImage->SetEnabled(false);  // until its picture has loaded
    step.roomSticker = &MakeSticker(*step.roomImage, OutlineOf("room"), star);
    // The box the picture is fitted into takes the taps, so that a room answers before its picture has come.
    const Vector2 box = step.roomSize;
    // The rect is placed by its centre, so half the box's height brings its lower edge to the
    // place's origin, and PictureDrop then lowers it by that much.
    Image& tapArea =
        Kit::AddColor(place, "RoomButton", Style::Clear, Kit::At({0, box.y / 2 - LTStep::PictureDrop}, box));
    tapArea.SetRaycastTarget(true);
    Button& button = tapArea.Object().AddComponent<Button>();
    button.targetGraphic = step.roomImage;
    button.OnClick().Bind({&step, &LTStep::OnClick});
    AddComingSoon(step, place);

    Image& badge = Kit::AddImage(place, MapArts::LevelBadge, Kit::At({0, -56}, 128));
    step.levelText = &Kit::AddText(badge, "1", Kit::Stretch(18), Style::FontSize::Title);
    step.levelText->SetWrap(false);
    step.textColor = Style::Ink;
    step.textColorGray = TextColorGray;
    step.premiumTransform = &Kit::AddImage(place, MapArts::PremiumBadge, Kit::At({250, 560}, 120)).GetRectTransform();

    Image& sparkle = Kit::AddImage(place, MapArts::Sparkle, Kit::At({-262, 610}, 76));
    step.starObj = &sparkle.Object();
    step.floatings.push_back(&Floats(sparkle, 16, 1.6f));
    // This assignment replaces the list, so it has to run before AddDecorations appends the
    // balloon; the other way round the balloon would be lost.
    step.grayImages = {step.roomImage, &badge, &sparkle};
}

void AddDecorations(LTStep& step, RectTransform& center) {
    Image& balloon = Kit::AddImage(center, MapArts::Balloon, Kit::At({360, 640}, {112, 196}, Anchor::Bottom));
    Mirrors(step, balloon.GetRectTransform(), 360);
    step.floatings.push_back(&Floats(balloon, 36, 3.2f));
    step.grayImages.push_back(&balloon);

    Image& bird = Kit::AddImage(center, MapArts::BirdLeft, Kit::At({300, 860}, {96, 56}, Anchor::Bottom));
    Mirrors(step, bird.GetRectTransform(), 300);
    step.floatings.push_back(&Floats(bird, 24, 2.4f));
    // The bird has a picture for each side, so that is swapped as well as its position. The three
    // lists are parallel and take one entry each.
    step.changeSide->images.push_back(&bird);
    step.changeSide->leftSprites.push_back(Kit::SpriteOf(MapArts::BirdLeft));
    step.changeSide->rightSprites.push_back(Kit::SpriteOf(MapArts::BirdRight));
}

Star& BuildMapStar(Transform* parent) {
    auto& star = SceneObject::Create("Star", parent).AddComponent<Star>();
    star.ps = &star.Object().AddComponent<ParticleSystem>();
    star.ps->SetSortingLayer(SortingLayer::UI);
    // One above the home screen in the same layer, so that the stars appear over the map.
    star.ps->SetSortingOrder(Style::SortingOrder::HomeScreen + 1);
    star.ps->Settings() = ParticleLooks::StarBurst(ParticleLooks::OnCanvas);
    return star;
}

LTStep& BuildStep(Transform* parent, const Prefab<Star>& star) {
    const BuildScope scope;
    RectTransform& root = Kit::AddRect(parent, "LTStep", Kit::At({}, StepSize, Anchor::Top));
    auto& step = root.Object().AddComponent<LTStep>();
    step.center = &Kit::AddRect(root, "Center");
    step.changeSide = &step.center->Object().AddComponent<ChangeSide>();
    // A material for each step, so that a change to it does not spread to the other steps.
    step.grayMaterial = std::make_shared<Material>();

    AddStairs(step, *step.center, star);
    // A point without size, 320 above the step's bottom: the offsets in AddRoom count from here,
    // so the level badge at -56 is centred 264 above the bottom.
    RectTransform& place = Kit::AddRect(*step.center, "RoomPlace", Kit::At({-RoomX, RoomFoot}, 0.0f, Anchor::Bottom));
    Mirrors(step, place, -RoomX);
    AddRoom(step, place, star);
    AddDecorations(step, *step.center);
    step.roomColor = RoomColor;
    step.roomColorGray = RoomColorGray;
    return step;
}

}  // namespace

Prefab<LTStep> MapStepTemplate() {
    const Prefab<Star> star("MapStar", BuildMapStar);
    // The star prefab is captured by value, because the builder runs after this function has
    // returned.
    return {"LTStep", [star](Transform* parent) -> LTStep& { return BuildStep(parent, star); }};
}
