/*
 * Fills a pooled list with one option per sticker of a stage, keeps the count on its tab and
 * slides the list in and out. Init builds the row and comes before the other calls. An option
 * leaves the row when it lands, through OnOptionCompleted, or when its sticker is already done,
 * through CheckRoomState; the count follows from how many remain. Hints look options up by the
 * stickers they carry and scroll the row to the one found. An animated completion ends in Destroy,
 * which sends the options and then the list back to the pool.
 */
#include "play/tray/StickerScrollView.h"

#include <algorithm>

#include "core/DeferredCallExtensions.h"
#include "core/WaitFor.h"
#include "core/utils/TransformExtensions.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "play/tray/StickerOption.h"

using TransformExtensions::SetAnchorPosX;
using TransformExtensions::SetAnchorPosY;

namespace {

constexpr float HiddenPosY = -900.0f;
constexpr float SlideDuration = 1.0f;
constexpr float TabMoveDuration = 0.5f;
constexpr float TickDuration = 0.35f;
constexpr float ScrollDuration = 1.0f;

constexpr size_t MaxPops = 5;
constexpr float PopDuration = 0.5f;
constexpr float PopInterval = 0.1f;

// One leg of the count's shake: the angle to reach and the time it takes. The last leg goes to 0,
// so the text ends upright.
struct Swing {
    float Degrees;
    float Duration;
};
constexpr Swing TextSwings[] = {{5.0f, 0.2f}, {-4.0f, 0.14f}, {2.0f, 0.16f}, {0.0f, 0.1f}};
constexpr float TextSwellScale = 1.2f;
constexpr float TextSwellDuration = 0.3f;
constexpr float TextSettleDuration = 0.4f;

}  // namespace

void StickerScrollView::OnValidate() {
    if (!scrollRect) scrollRect = Object().GetComponent<ScrollRect>();
}

void StickerScrollView::Init(int index, const std::vector<Sticker*>& stageStickers, bool isPremium) {
    DestroyOptions();
    // OnComplete shrinks the count away and grows the tick, so a reused list needs both put back.
    progressTextTransform->SetLocalScale(Vector3::One());
    tickTransform->SetLocalScale({});
    SetAnchorPosY(GetRectTransform(), 0.0f);

    stickers = stageStickers;
    for (Sticker* sticker : stickers) {
        auto& option = StickerOption::GetInstance(stickerOptionTemplate, scrollRect->content.Get(), true);
        // A pooled option may come back at another place among its siblings. The size before the
        // append is the index of this option, which keeps the row in the order of the stickers.
        option.GetTransform().SetSiblingIndex(static_cast<int>(options.size()));
        option.Init(*this, *sticker);
        options.emplace_back(&option);
    }
    UpdateProgress(false);
    SetBackground(SkinIndex(index, isPremium));

    const bool isFirst = index == 0;
    // The tabs stand one step apart: with the defaults, index 2 sits at 180 + 2 * 120 = 420. Only
    // the first is raised and shows its count; the others wait for Next.
    progressTransform->SetAnchoredPosition({progressBasePosX + progressPosStep * static_cast<float>(index),
                                            isFirst ? progressShowPosY : progressHidePosY});
    progressText->Object().SetActive(isFirst);

    // By then the row has been laid out.
    DeferredCallExtensions::InvokeNextFrame(this, [this, isFirst] {
        scrollRect->SetHorizontalNormalizedPosition(0.0f);
        if (isFirst) StartRoutine(ScaleRoutine());
    });
}

// The last skin is kept for premium lists and the others take turns: with four skins, stage 4 gets
// 4 % 3 = 1. With a single skin the early result also avoids a modulo by zero.
int StickerScrollView::SkinIndex(int stageIndex, bool isPremium) const {
    const int premiumSkin = static_cast<int>(skins.size()) - 1;
    return isPremium || premiumSkin < 1 ? premiumSkin : stageIndex % premiumSkin;
}

void StickerScrollView::SetBackground(int index) {
    const Skin& skin = skins.at(index);
    bodyImage->SetSprite(skin.Body);
    bottomImage->SetSprite(skin.Body);
    topImage->SetSprite(skin.Top);
    progressImage->SetSprite(skin.Progress);
    progressImage->SetNativeSize();
    handleImage->SetSprite(skin.Handle);
    progressText->SetColor(skin.ProgressTextColor);
}

// Pops the first few stickers up one after another. All of them are shrunk before the first wait,
// so none is seen at full size ahead of its turn. Their scales are noted first, since Init fits
// each to its own sticker.
Routine StickerScrollView::ScaleRoutine() {
    std::vector<std::pair<Ref<RectTransform>, float>> pops;
    for (size_t i = 0; i < std::min(MaxPops, options.size()); ++i) {
        RectTransform& holder = options[i]->StickerHolder();
        pops.emplace_back(&holder, holder.LocalScale().x);
        holder.SetLocalScale({});
    }
    // Walks its own copy, so an option that leaves the row during a wait does not disturb the
    // loop. The interval is shorter than a pop, so the pops overlap: the fifth starts 0.4 s after
    // the first.
    for (const auto& [holder, scale] : pops) {
        Tweens::Scale(*holder, scale, PopDuration);
        co_await WaitFor::Seconds(PopInterval);
    }
}

void StickerScrollView::Destroy() {
    DestroyOptions();
    ShowCanvas(false);
    // A tween left running would carry on into the stage that reuses this list.
    for (const auto& moving :
         {Ref(&GetRectTransform()), progressTransform, progressTextTransform, tickTransform, scrollRect->content}) {
        Tweens::Kill(*moving);
    }
    Recycle();
}

// An option's Destroy does not touch this list, so the loop may run over it; clearing afterwards
// keeps a second call from recycling the same options again.
void StickerScrollView::DestroyOptions() {
    for (const auto& option : options) option->Destroy();
    options.clear();
}

void StickerScrollView::Hide() {
    ShowCanvas(false);
    SetAnchorPosY(GetRectTransform(), HiddenPosY);
}

// A list still sliding down does not count as hidden until it has reached the bottom position.
bool StickerScrollView::IsHidden() const { return GetRectTransform().AnchoredPosition().y <= HiddenPosY; }

void StickerScrollView::ShowCanvas(bool isShow) {
    canvasGroupItems->SetAlpha(isShow ? 1.0f : 0.0f);
    canvasGroupItems->SetBlocksRaycasts(isShow);
}

void StickerScrollView::Show(bool isAnimation) {
    ShowCanvas(true);
    if (!isAnimation) return SetAnchorPosY(GetRectTransform(), 0.0f);
    Tweens::AnchorPosY(GetRectTransform(), 0.0f, SlideDuration).SetEase(Ease::OutBack);
}

void StickerScrollView::Next(bool isAnimation) {
    ShowCanvas(true);
    progressText->Object().SetActive(true);
    const Vector2 position{progressBasePosX, progressShowPosY};
    if (!isAnimation) return progressTransform->SetAnchoredPosition(position);
    Tweens::AnchorPos(*progressTransform, position, TabMoveDuration);
}

void StickerScrollView::MoveProgressToLeft(bool isAnimation) {
    // One step from where the tab stands now, so 420 becomes 300 with the default step.
    const float x = progressTransform->AnchoredPosition().x - progressPosStep;
    if (!isAnimation) return SetAnchorPosX(*progressTransform, x);
    Tweens::AnchorPosX(*progressTransform, x, TabMoveDuration);
}

// Without animation the end state is set at once and the list is not recycled; with it, the list
// goes back to the pool when the slide ends.
void StickerScrollView::OnComplete(bool isAnimation) {
    if (!isAnimation) {
        SetAnchorPosY(GetRectTransform(), HiddenPosY);
        progressTextTransform->SetLocalScale({});
        tickTransform->SetLocalScale(Vector3::One());
        return;
    }
    Tweens::AnchorPosY(GetRectTransform(), HiddenPosY, SlideDuration).SetEase(Ease::InBack).OnComplete([this] {
        Destroy();
    });
    // The count shrinks and then the tick grows, 0.7 s together. That fits into the slide of 1 s,
    // whose end kills these tweens.
    Tweens::Scale(*progressTextTransform, 0.0f, TickDuration).OnComplete([this] {
        Tweens::Scale(*tickTransform, 1.0f, TickDuration).SetEase(Ease::OutBack);
    });
}

void StickerScrollView::CheckRoomState(const std::vector<Sticker*>& completed) {
    // Runs backwards, so that an erase does not shift the options still to be checked. The signed
    // index lets the loop end below zero and skip an empty row.
    for (auto i = std::ssize(options) - 1; i >= 0; --i) {
        if (std::ranges::count(completed, options[i]->Stickers().front()) == 0) continue;
        options[i]->Destroy();
        options.erase(options.begin() + i);
    }
    UpdateProgress(false);
}

bool StickerScrollView::Hint(const Sticker* sticker) {
    // An option in flight is already on its way to a target, so another one with the same picture
    // has to serve.
    const auto canDeliver = [&](const auto& option) { return option->Carries(sticker) && !option->IsFlying(); };
    const auto carrier = std::ranges::find_if(options, canDeliver);
    if (carrier == options.end()) return false;
    ScrollTo((*carrier)->GetRectTransform());
    (*carrier)->Hint();
    return true;
}

// Options of the same picture all carry the sticker, so each of them is asked; those without a
// hint return at once.
void StickerScrollView::CheckStopHint(const Sticker* sticker) {
    for (const auto& option : options) {
        if (option->Carries(sticker)) option->StopHint();
    }
}

void StickerScrollView::ScrollTo(const RectTransform& target, float growth) {
    const float viewportWidth = scrollRect->viewport->Size().x;
    // Half of what overhangs the viewport, which is how far the row can move to either side. A row
    // 2000 wide in a viewport of 1000 gives 500.
    const float half = (scrollRect->content->Size().x + growth - viewportWidth) * 0.5f;
    // The row fits into the viewport and has nowhere to go.
    if (half < 0.0f) return;
    // With half = 500 and a viewport of 1000, an option at 1200 needs x = 500 - (1200 - 500) =
    // -200 to stand in the middle. One at 100 would need 900, which the clamp below cuts to 500,
    // the row's start.
    const float x = half - (target.AnchoredPosition().x + growth * 0.5f - viewportWidth * 0.5f);
    // What is left of a fling would carry the row on past the option.
    Tweens::AnchorPosX(*scrollRect->content, Mathf::Clamp(x, -half, half), ScrollDuration).OnComplete([this] {
        scrollRect->StopMovement();
    });
}

void StickerScrollView::OnOptionCompleted(const StickerOption& option) {
    // Only takes the option out of the row; Land recycles it afterwards. It has to go before the
    // count is renewed, or the count would lag by one.
    std::erase(options, &option);
    UpdateProgress(true);
}

void StickerScrollView::UpdateProgress(bool animation) {
    const int total = static_cast<int>(stickers.size());
    // Every option still in the row is a sticker not yet placed: 12 stickers with 9 options left
    // read 3 / 12.
    progressText->SetText(Format("{0} / {1}", total - static_cast<int>(options.size()), total));
    if (animation) ShakeProgressText();
}

// The swings run one after another for 0.6 s, while the swelling and settling run beside them for
// 0.7 s.
void StickerScrollView::ShakeProgressText() {
    const Sequence swings = Tweens::NewSequence();
    for (const Swing& swing : TextSwings) {
        swings.Append(Tweens::Rotate(*progressTextTransform, {0.0f, 0.0f, swing.Degrees}, swing.Duration));
    }
    Tweens::Scale(*progressTextTransform, TextSwellScale, TextSwellDuration).SetEase(Ease::Linear).OnComplete([this] {
        Tweens::Scale(*progressTextTransform, 1.0f, TextSettleDuration).SetEase(Ease::Linear);
    });
}

void StickerScrollView::UpdateContent() {
    // Switching both components off and on again makes them work afresh. The fitter comes back
    // last, when the group is already active to tell it the row's width.
    contentSizeFitter->SetEnabled(false);
    horizontalLayoutGroup->SetEnabled(false);
    horizontalLayoutGroup->SetEnabled(true);
    contentSizeFitter->SetEnabled(true);
}
