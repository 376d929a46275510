/*
 * Builds the popup shown after a level: the photo of the room, a multiplier bar with a moving
 * pointer, the ways to claim the coins and a button to continue. The box is a vertical stack whose
 * height follows its rows, so the claim rows and the continue row can replace each other without
 * any placing by hand. The bar takes its measures from PopupWin's own ranges, which keeps what is
 * drawn in step with what the popup reads. Coins fly through the wallet's particles, whose first
 * arrival and end are reported to the popup.
 */
#include "scenes/popups/WinTemplate.h"

#include "platform/text.h"
#include "scenes/popups/OfferParts.h"
#include "shell/GameConf.h"
#include "shell/animator/AnimationSteps.h"

namespace {

constexpr Vector2 PhotoSize{640, 700};
constexpr float PhotoBorder = 24;
constexpr float BarScale = 1.36f;  // the bands are measured in the bar's own units
constexpr float BandHeight = 56;
constexpr float ShineSize = 1000;

// The popup opens over the white of the photo flash, which a dimmed backdrop would only turn grey. The wallpaper hides
// that white until the transition home has covered it.
void AddWallpaper(const PopupFrame& frame) {
    using namespace Dravik::Toolkit;
    frame.Backdrop.Object().GetComponent<Image>()->SetColor(Style::Clear);
    CanvasGroup& wall = Kit::AddGroup(frame.Root, "Wall");
    // Moved behind everything else at the root, as it would otherwise cover the box built before
    // it.
    wall.GetTransform().SetAsFirstSibling();
    Kit::AddWallpaper(wall, Style::Sky, Style::Peach);
    frame.OpenAnimator.Add<FadeCanvasGroup>(wall, 0.0f, 1.0f, Style::PopupOpenSeconds);
    // Holds the closing animation for as long as the cover takes, so that the popup isn't gone too
    // early.
    frame.CloseAnimator.Add<Interval>(Style::CoverSeconds);
}

void StackContent(const PopupFrame& frame, PopupWin& popup) {
    // The title's ribbon is a child of the box too; without this the layout would stack it as a
    // row.
    frame.Title->GetTransform().Parent()->Object().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    popup.layoutGroup = &frame.Box.Object().AddComponent<VerticalLayoutGroup>();
    popup.layoutGroup->SetPadding({.Top = 120, .Bottom = 70});
    popup.layoutGroup->SetChildAlignment(Alignment::UpperCenter);
    popup.sizeFitter = &frame.Box.Object().AddComponent<ContentSizeFitter>();
    // The box is as tall as its padding and rows: 120 + 790 + 460 + 70 = 1440 with the three claim
    // rows, or 1170 with the continue row in their place.
    popup.sizeFitter->SetVerticalFit(FitMode::PreferredSize);
}

// A row of the box, whose height includes the gap to the next.
RectTransform& AddRow(const PopupFrame& frame, std::string name, float height) {
    return Kit::AddRect(frame.Box, std::move(name), Kit::At({}, {Style::PopupWidth, height}));
}

void AddPhoto(RectTransform& row, PopupWin& popup) {
    // The extra 8 goes to the lower edge: the mount is 688 x 756, and with the window raised by 4
    // the border is 24 above the photo and 32 below it.
    const Vector2 mountSize = PhotoSize + Vector2{2 * PhotoBorder, 2 * PhotoBorder + 8};
    Kit::AddShine(row, Kit::At({0, 10}, ShineSize));
    Image& mount = Kit::AddImage(row, Arts::PhotoFrame, Kit::At({0, 10}, mountSize));
    RectTransform& window = Kit::AddRect(mount, "Window", Kit::At({0, 4}, PhotoSize));
    // Clips a screenshot that is larger than the window, for instance one with another shape than
    // the photo.
    window.Object().AddComponent<RectMask2D>();
    popup.screenshotImage = &Kit::AddColor(window, "Screenshot", Style::White, Kit::At({}, PhotoSize));
    popup.screenshotTransform = &popup.screenshotImage->GetRectTransform();
    // Tells the popup the size of the window, which the screenshot has to be fitted to.
    popup.sizeThreshold = PhotoSize;

    // Comes to {320, -300}, on the photo's right edge near its foot. The button hangs on the row,
    // not in the window, whose mask would cut it off.
    const Placement corner = Kit::At({PhotoSize.x / 2, 50 - PhotoSize.y / 2}, Style::IconButtonSize);
    Kit::AddIconButton(row, "ButtonShare", Arts::Share, corner, Arts::ButtonBlue)
        .OnClick()
        .Bind({&popup, &PopupWin::OnClickShare});
}

void AddMultiplierBar(RectTransform& row, PopupWin& popup) {
    // The ranges are distances from the centre, hence twice as wide here. BarScale enlarges the
    // whole bar, so positions inside it still compare directly with the ranges.
    RectTransform& bar = Kit::AddRect(row, "Bar", Kit::At({0, -12}, {2 * popup.rangeX2, BandHeight}));
    bar.SetLocalScale(Vector3::Uniform(BarScale));
    Kit::AddImage(bar, Arts::PillPlain, Kit::Stretch(-6), Style::Ink);
    Kit::AddImage(bar, Arts::PillPlain, Kit::Stretch(), Style::Green);
    // The bands lie on one another from wide to narrow, so this order matters: what stays visible
    // of each is the part outside the next one.
    Kit::AddColor(bar, "BandX3", Style::Orange, Kit::At({}, {2 * popup.rangeX3, BandHeight}));
    Kit::AddColor(bar, "BandX5", Style::Red, Kit::At({}, {2 * popup.rangeX5, BandHeight}));

    const auto addMark = [&](const char* text, float x) {
        Kit::AddOutlinedText(bar, text, Kit::At({x, 0}, {70, BandHeight}), Style::FontSize::Small);
    };
    addMark("x5", 0);
    for (const float side : {-1.0f, 1.0f}) {
        // Halfway between the two edges of the visible part. With ranges of 40 and 100, say, the
        // mark would stand at 70 on either side.
        addMark("x3", side * (popup.rangeX5 + popup.rangeX3) / 2);
        addMark("x2", side * (popup.rangeX3 + popup.rangeX2) / 2);
    }
    // A child of the bar, so its x is in the same units as the ranges.
    popup.indicatorTransform = &Kit::AddImage(bar, Arts::Pointer, Kit::At({0, 42}, {45, 50})).GetRectTransform();
}

// "Claim x3", then a coin and the amount.
void AddClaimXButton(RectTransform& row, PopupWin& popup) {
    // The pointer is held first: paying uses up the ticket or the advert that it asks about.
    const auto holdPointer = [&popup] { popup.StopIndicator(); };
    WatchAdButton& pay = Kit::AddPayButton(row, "ButtonClaimX", "Claim", Kit::At({}, {700, 150}),
                                           {"claim_x", "ingame_popup_win"}, Arts::ButtonOrange, holdPointer);
    pay.onClick.Add({&popup, &PopupWin::OnClickClaimX});
    popup.claimXTransform = &pay.GetRectTransform();

    // Counted from the button's left edge, the parts take 140 to 340, 345 to 445, 462 to 538 and
    // 540 to 670 of its 700.
    const auto slot = [](float x, float width) { return Kit::At({x, 6}, {width, 90}, Anchor::Left); };
    // Done before the two texts below are added, so the search finds the button's own label.
    slot(240, 200).ApplyTo(pay.Object().GetComponentInChildren<Label>()->GetRectTransform());
    popup.xText = &Kit::AddOutlinedText(pay, "x2", slot(395, 100));
    Kit::AddImage(pay, Arts::Coin, slot(500, 76));
    popup.coinText = &Kit::AddOutlinedText(pay, "", slot(605, 130));
}

void AddClaimButton(RectTransform& row, PopupWin& popup) {
    // The reward is read while building, so this text stays as it is for the life of the popup.
    const std::string text = Format("Claim {0}", GameConf::Ins().WinCoinReward);
    Button& claim = Kit::AddIconTextButton(row, "ButtonClaim", Arts::Coin, text, Kit::At({}, {420, 120}));
    claim.OnClick().Bind({&popup, &PopupWin::OnClickClaim});
    popup.claimTransform = &claim.GetRectTransform();
}

void AddChoices(const PopupFrame& frame, PopupWin& popup) {
    // The rows are made first, and their order here is their order in the box.
    RectTransform& multiplier = AddRow(frame, "Multiplier", 150);
    RectTransform& claimX = AddRow(frame, "ClaimX", 180);
    RectTransform& claim = AddRow(frame, "Claim", 130);
    AddMultiplierBar(multiplier, popup);
    AddClaimXButton(claimX, popup);
    AddClaimButton(claim, popup);
    // Whole rows are listed, not the buttons in them, so that hiding them also frees their height.
    popup.claimObjs = {&multiplier.Object(), &claimX.Object(), &claim.Object()};

    RectTransform& next = AddRow(frame, "Continue", 190);
    Kit::AddTextButton(next, "ButtonContinue", "Continue", Kit::At({}, Style::WideButtonSize))
        .OnClick()
        .Bind({&popup, &PopupWin::OnClickContinue});
    popup.continueObj = &next.Object();
}

// Stars twinkle at both ends of the title's ribbon.
void AddTitleStars(const PopupFrame& frame) {
    // The ribbon is reached through the title's parent, which therefore has to be a rect.
    RectTransform& ribbon = *frame.Title->GetTransform().Parent()->AsRect();
    Kit::AddTwinklingStars(ribbon, {{{-380, 60}, 64}, {{-300, 100}, 40}, {{370, 70}, 58}, {{290, 108}, 36}});
}

PopupWin& Build(Transform* parent) {
    const PopupFrame frame =
        Kit::AddPopupFrame(parent, {.Name = "PopupWin", .Title = "Level Complete!", .Position = {0, -40}});
    auto& popup = frame.AddPopup<PopupWin>();
    AddWallpaper(frame);

    StackContent(frame, popup);
    AddPhoto(AddRow(frame, "Photo", 790), popup);
    AddChoices(frame, popup);
    // Added to the root after the box, so the confetti falls in front of it.
    Kit::AddParticles(frame.Root, "Confetti", ParticleLooks::Confetti(ParticleLooks::OnCanvas), {0, 200});
    AddTitleStars(frame);

    // Placed at the height of the top bar instead of the default below it.
    popup.coinParticle = &OfferParts::AddWallet(frame, Style::TopBarY).Coins.CoinParticle();
    popup.coinParticleTransform = &popup.coinParticle->GetRectTransform();
    popup.coinParticle->OnFirstArrival().Bind({&popup, &PopupWin::OnFirstParticleFinish});
    popup.coinParticle->OnStop().Bind({&popup, &PopupWin::OnStop});
    return popup;
}

}  // namespace

Prefab<PopupWin> WinTemplate() { return {"PopupWin", Build}; }
