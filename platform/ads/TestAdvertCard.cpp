/*
 * Shows a placeholder advert and tells its opener, on closing, whether a reward was earned. Open
 * builds the card, Update refreshes the status line, and both the close button and the automatic
 * close end in Close.
 */
#include "platform/ads/TestAdvertCard.h"

#include <cmath>

#include "platform/sdk/SdkCard.h"
#include "platform/ui.h"

using namespace SdkCard;

TestAdvertCard& TestAdvertCard::Open(const std::string& title, bool isRewarded, const AdScript& script,
                                     ClosedHandler onClosed) {
    auto& card = SdkCard::Open<TestAdvertCard>("TestAdvert", isRewarded, script, std::move(onClosed));
    card.Build(title);
    return card;
}

// The end is fixed in unscaled time, so pausing the game through its time scale does not hold the
// advert up.
TestAdvertCard::TestAdvertCard(bool isRewarded, const AdScript& script, ClosedHandler onClosed)
    : isRewarded(isRewarded),
      closesItself(script.ClosesItself),
      endTime(Time::UnscaledTime() + script.Seconds),
      onClosed(std::move(onClosed)) {}

void TestAdvertCard::Close() {
    // A rewarded card closed early reports false, and a plain one always does.
    onClosed(isRewarded && HasRun());
    Destroy(Object());
}

void TestAdvertCard::Update() {
    RefreshStatus();
    if (closesItself && HasRun()) Close();
}

void TestAdvertCard::Build(const std::string& title) {
    Transform& root = GetTransform();
    AddFill(root, "Background", Background);
    AddPicture(root, "Picture", "test_advert.svg", {0, 240});
    AddLine(root, title, {0, -190}, 68, Color::White());
    AddLine(root, "A real one would play here.", {0, -300}, 42, Muted);
    // RefreshStatus writes through this pointer, so the line must be added before the first call.
    status = &AddLine(root, "", {0, -520}, 54, Accent);
    RefreshStatus();

    Image& close = AddPicture(root, "ButtonCloseAdvert", "close.svg", {-100, -100});
    // Anchored to the top right corner, so the negative offset points inwards.
    close.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    close.Object().AddComponent<Button>().OnClick().Bind({this, &TestAdvertCard::Close});
}

bool TestAdvertCard::HasRun() const { return Time::HasReached(Time::UnscaledTime(), endTime); }

void TestAdvertCard::RefreshStatus() {
    if (!isRewarded) return status->SetText("Close it to go on");
    if (HasRun()) return status->SetText("Reward earned!\nClose the advert to get it");
    // Rounded up: 2.1 seconds left read as 3, and 0 is not shown while time remains.
    status->SetText(
        Format("Reward in {0} s", std::lround(std::ceil(static_cast<float>(endTime - Time::UnscaledTime())))));
}
