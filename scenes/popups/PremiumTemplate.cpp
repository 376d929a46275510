/*
 * Builds the premium sticker popup as a hierarchy of objects and fills in the pointers through
 * which PopupPremium drives it. Build makes the frame and the popup component first, since every
 * later helper adds to the frame's box and stores what it made in the popup. All pack sizes, both
 * sets of texts and both get buttons are built up front, the alternatives on the same spot, so
 * just one of each may show at a time. Nothing here picks between them.
 */
#include "scenes/popups/PremiumTemplate.h"

#include <algorithm>

#include "home/effects/Floating.h"
#include "home/popups/StickersPack.h"
#include "platform/text.h"
#include "scenes/popups/OfferParts.h"

namespace {

// The last size of the loop in AddStickerDisplay; a larger value builds more packs.
constexpr int LargestPack = 6;
// Up to this many cards stand in one row; a bigger pack is split in two.
constexpr int LongestRow = 3;
constexpr Vector2 DisplayPosition{0, 90};
constexpr float CardTilt = 7;  // degrees between neighbours
constexpr float FanDrop = 22;  // of a card one place from the middle

// A white silhouette under a question mark, on a coloured card. `place` counts from the middle of its row.
Image& AddCard(RectTransform& pack, float place, float rowY, float width) {
    // Cards 250 wide stand 255 apart. The drop grows with the square of the distance, so cards at
    // places -1 and 1 hang 22 lower than the middle one, and those at -0.5 and 0.5 hang 5.5.
    const Vector2 position{place * width * 1.02f, rowY - FanDrop * place * place};
    Image& card = Kit::AddImage(pack, Arts::Card, Kit::At(position, {width, width * 1.2f}));
    // Negative because a positive angle turns anticlockwise: cards right of the middle lean right,
    // those on the left lean left.
    card.GetTransform().SetLocalEulerAngles({0, 0, -place * CardTilt});
    Image& face = Kit::AddImage(card, Arts::Rounded, Kit::Stretch(18, 26, 18, 18), Style::Purple);
    // This inner image is what the caller gets, not the card. The question mark is added after it
    // and so is drawn over it.
    Image& slot = Kit::AddColor(face, "Sticker", Style::White, Kit::Stretch(18));
    slot.SetPreserveAspect(true);
    Kit::AddOutlinedText(face, "?", Kit::Stretch(), width * 0.36f, Style::Gold);
    Kit::AddImage(card, Arts::Crown, Kit::At({0, 0}, width * 0.32f, Anchor::Top));
    return slot;
}

// One fanned row of cards, or two rows of smaller ones.
StickersPack& AddPack(RectTransform& display, int count) {
    RectTransform& rect = Kit::AddRect(display, Format("Pack{0}", count));
    auto& pack = rect.Object().AddComponent<StickersPack>();
    const bool isOneRow = count <= LongestRow;
    // Rounded up, so the upper row takes the odd card: 4 gives 2 and 2, 5 gives 3 and 2, 6 gives 3
    // and 3. A count of zero would give zero here, but then the loop that divides by it doesn't
    // run.
    const int perRow = isOneRow ? count : (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int rowLength = std::min(perRow, count - row * perRow);
        // Centres each row by its own length: three cards get -1, 0 and 1, and the two in the
        // lower row of five get -0.5 and 0.5.
        const float place = static_cast<float>(i % perRow) - static_cast<float>(rowLength - 1) / 2;
        const float rowY = isOneRow ? 0.0f : (row == 0 ? 110.0f : -115.0f);
        pack.images.push_back(&AddCard(rect, place, rowY, isOneRow ? 250.0f : 172.0f));
    }
    return pack;
}

void AddStickerDisplay(const PopupFrame& frame, PopupPremium& popup) {
    Kit::AddShine(frame.Box, Kit::At(DisplayPosition, 760));
    RectTransform& display = Kit::AddRect(frame.Box, "Stickers", Kit::At(DisplayPosition, {780, 520}));
    // Floating sits on the display, so the packs and twinkles belong to what it moves, while the
    // shine hangs on the box and stays put.
    popup.floating = &display.Object().AddComponent<Floating>();
    popup.floating->isDelay = false;
    for (int count = PopupPremium::SmallestPack; count <= LargestPack; ++count) {
        // Pushed in order of size, so packs[i] holds SmallestPack + i cards.
        popup.packs.push_back(&AddPack(display, count));
    }
    Kit::AddParticles(display, "Twinkles", ParticleLooks::Twinkles(ParticleLooks::OnCanvas, {720, 460}));
}

void AddTexts(const PopupFrame& frame, PopupPremium& popup) {
    const Placement heading = Kit::Row(-160, 80, Anchor::Top, 70);
    const auto addDescription = [](Component& parent, const std::string& text) -> Label& {
        return Kit::AddText(parent, text, Kit::At({0, -220}, {700, 110}), Style::FontSize::Small, Style::SoftInk);
    };
    // The first gift's heading and description are two separate objects, which have to be shown
    // and hidden together.
    popup.titleDesObj = &Kit::AddText(frame.Box, "A gift for your first room!", heading).Object();
    popup.desObj = &addDescription(frame.Box, "Every room hides a few special stickers. These are on us!").Object();

    RectTransform& usual = Kit::AddRect(frame.Box, "UsualTexts");
    Kit::AddText(usual, "Add the finishing touches!", heading);
    addDescription(usual, "These special stickers were made for this room.");
    // One pointer covers both usual texts, because they share this parent.
    popup.titleDesObj1 = &usual.Object();
}

void AddButtons(const PopupFrame& frame, PopupPremium& popup) {
    const Placement place = Kit::At({0, 165}, Style::WideButtonSize, Anchor::Bottom);
    Button& get = Kit::AddTextButton(frame.Box, "ButtonGet", "Get Free", place);
    // OnClickGet takes a string, which the advert button passes by itself; the plain button has
    // none to pass and gives "free".
    get.OnClick().Bind([&popup] { popup.OnClickGet("free"); });
    popup.getObj = &get.Object();

    WatchAdButton& getAd =
        Kit::AddPayButton(frame.Box, "ButtonGetAd", "Get All", place, {"premium_sticker", "ingame_popup_premium"});
    getAd.onClick.Add({&popup, &PopupPremium::OnClickGet});
    popup.getAdObj = &getAd.Object();

    Button& skip = OfferParts::AddDeclineButton(frame, "ButtonSkip", "No, thanks");
    skip.OnClick().Bind({&popup, &PopupPremium::OnClickSkip});
    // Relies on the canvas group that AddDeclineButton puts on the button's object.
    popup.skipGroup = skip.Object().GetComponent<CanvasGroup>();
}

PopupPremium& Build(Transform* parent) {
    const PopupFrame frame =
        Kit::AddPopupFrame(parent, {.Name = "PopupPremium", .Title = "Premium Stickers", .Size = {940, 1100}});
    auto& popup = frame.AddPopup<PopupPremium>();
    OfferParts::AddWallet(frame);
    AddStickerDisplay(frame, popup);
    AddTexts(frame, popup);
    AddButtons(frame, popup);
    return popup;
}

}  // namespace

Prefab<PopupPremium> PremiumTemplate() { return {"PopupPremium", Build}; }
