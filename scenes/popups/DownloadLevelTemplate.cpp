/*
 * Builds the popup that offers new rooms for download, with a picture, a coin prize, a progress
 * bar, the buttons and a flight of coins. The stages of the offer share one area near the bottom,
 * and the popup receives pointers to their parts to switch between them. Texts that depend on the
 * state start empty. The coins start from the prize and fly to a counter on the backdrop, and the
 * popup hears of the first arrival and of the end.
 */
#include "scenes/popups/DownloadLevelTemplate.h"

#include "scenes/kit.h"
#include "scenes/popups/OfferParts.h"

namespace {

constexpr Art RoomCards{"room_cards"};

constexpr Vector2 BoxSize{Style::PopupWidth, 1200.0f};
constexpr Vector2 RewardPosition{16.0f, -150.0f};
constexpr float ButtonY = -425.0f;
constexpr float StatusY = -280.0f;

void AddOffer(PopupDownloadLevel& popup, RectTransform& box) {
    Image& well = Kit::AddImage(box, Arts::PanelInset, Kit::At({0, 250}, {740, 440}));
    Kit::AddImage(well, RoomCards, Kit::At({}, {640, 400}));
    popup.txtDes = &Kit::AddText(box, "", Kit::At({0, -30}, {760, 80}), Style::FontSize::Button);

    Image& prize = Kit::AddImage(box, Arts::Pill, Kit::At(RewardPosition, {280, 100}));
    Kit::AddImage(prize, Arts::Coin, Kit::At({30, 0}, 128.0f, Anchor::Left));
    // The left inset keeps the amount clear of the coin, which is 128 wide and centred 30 from the
    // pill's left edge, so it ends at 94.
    popup.reward = &Kit::AddText(prize, "", Kit::Stretch(96, 8, 28, 2), Style::FontSize::Button);
}

// The count and the bar hang from one group, so switching progressBar on or off affects both.
void AddProgress(PopupDownloadLevel& popup, RectTransform& box) {
    RectTransform& group = Kit::AddRect(box, "Progress");
    popup.progressBar = &group.Object();
    popup.countLevelProgress =
        &Kit::AddText(group, "", Kit::At({0, StatusY - 30}, {760, 60}), Style::FontSize::Body, Style::SoftInk);

    const ProgressBar bar = Kit::AddProgressBar(group, {0, ButtonY}, 640, Anchor::Center, 84);
    bar.Fill.SetSprite(Kit::SpriteOf(Arts::BarFillLong));
    // A filled image shows a part of its sprite according to the fill amount, so the bar can
    // advance without being resized.
    bar.Fill.SetType(ImageType::Filled);
    // The bar is a local bundle of references, so the addresses taken here are those of the
    // scene's own objects and outlive this function.
    popup.imgProgressBar = &bar.Fill;
    popup.pecentProgress = &bar.Text;
}

void AddButtons(PopupDownloadLevel& popup, const PopupFrame& frame) {
    // Download, Collect and OK lie exactly on top of each other, and the progress bar has the same
    // height on the screen. Just one of them should be visible at a time.
    const Placement place = Kit::At({0, ButtonY}, Style::WideButtonSize);
    popup.btnDownload =
        &Kit::AddIconTextButton(frame.Box, "ButtonDownload", Arts::Download, "Download", place, Arts::ButtonBlue);
    popup.btnCollect = &Kit::AddTextButton(frame.Box, "ButtonCollect", "Collect", place);
    popup.btnOk = &Kit::AddTextButton(frame.Box, "ButtonOk", "OK", place, Arts::ButtonOrange);
    popup.btnClose = &frame.AddCloseButton();
    // OK and the close button end the popup in the same way. Download and Collect get no handler
    // here; the popup holds pointers to both.
    for (Button* button : {popup.btnOk, popup.btnClose}) {
        button->OnClick().Bind({&popup, &PopupDownloadLevel::OnClickClose});
    }
}

void AddCoinFlight(PopupDownloadLevel& popup, const PopupFrame& frame) {
    const CoinDisplay& counter = Kit::AddCoinCounter(frame.Backdrop);
    // The same constant places the prize in AddOffer, so the coins leave from the pill even if it
    // is moved.
    UIParticleEffect& coins = OfferParts::StartFrom(counter.CoinParticle(), frame, RewardPosition);
    coins.OnFirstArrival().Bind({&popup, &PopupDownloadLevel::OnFirstCoinFinish});
    coins.OnStop().Bind({&popup, &PopupDownloadLevel::OnCoinStop});
    popup.coinParitcle = &coins;
}

PopupDownloadLevel& Build(Transform* parent) {
    const PopupFrame frame =
        Kit::AddPopupFrame(parent, {.Name = "PopupDownloadLevel", .Title = "New Rooms", .Size = BoxSize});
    auto& popup = frame.AddPopup<PopupDownloadLevel>();
    AddOffer(popup, frame.Box);
    AddProgress(popup, frame.Box);
    popup.txtDes2 =
        &Kit::AddText(frame.Box, "", Kit::At({0, StatusY}, {780, 60}), Style::FontSize::Body, Style::SoftInk);
    AddButtons(popup, frame);
    AddCoinFlight(popup, frame);
    return popup;
}

}  // namespace

Prefab<PopupDownloadLevel> DownloadLevelTemplate() { return {"PopupDownloadLevel", Build}; }
