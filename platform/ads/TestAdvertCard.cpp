#include "platform/ads/TestAdvertCard.h"

#include <cmath>
#include <limits>

#include "platform/text.h"
#include "platform/ui.h"

namespace {

constexpr Color Background = Color::Hex(0x27304A);
constexpr Color Accent = Color::Hex(0xFFD24A);
constexpr Color Muted = Color::Hex(0xB4BEDC);
constexpr Vector2 TopRight{1, 1};
constexpr Vector2 LineSize{900, 140};

template <class T>
T& AddChild(Transform& parent, std::string name, Vector2 position, Vector2 size) {
    SceneObject& child = SceneObject::CreateUI(std::move(name), &parent);
    child.GetRectTransform().SetAnchoredPosition(position);
    child.GetRectTransform().SetSizeDelta(size);
    return child.AddComponent<T>();
}

Image& AddPicture(Transform& parent, std::string name, const std::string& file, Vector2 position) {
    auto& image = AddChild<Image>(parent, std::move(name), position, {});
    image.SetSprite(Sprite::Load("sdk/" + file));
    image.SetNativeSize();
    return image;
}

Label& AddLine(Transform& parent, const std::string& text, float y, float fontSize, Color color) {
    auto& label = AddChild<Label>(parent, "Text", {0, y}, LineSize);
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBold(true);
    label.SetColor(color);
    return label;
}

}  // namespace

TestAdvertCard& TestAdvertCard::Open(AdFormat format, const AdScript& script, ClosedHandler onClosed) {
    const BuildScope scope;
    SceneObject& root = SceneObject::CreateUI("TestAdvert");
    DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer(SortingLayer::Top);
    canvas.SetSortingOrder(std::numeric_limits<int>::max());
    auto& card = root.AddComponent<TestAdvertCard>(format, script, std::move(onClosed));
    card.Build();
    return card;
}

TestAdvertCard::TestAdvertCard(AdFormat format, const AdScript& script, ClosedHandler onClosed)
    : isRewarded(format == AdFormat::Rewarded),
      closesItself(script.ClosesItself),
      endTime(Time::UnscaledTime() + script.Seconds),
      onClosed(std::move(onClosed)) {}

void TestAdvertCard::Close() {
    onClosed(isRewarded && HasRun());
    Destroy(Object());
}

void TestAdvertCard::Update() {
    RefreshStatus();
    if (closesItself && HasRun()) Close();
}

void TestAdvertCard::Build() {
    Transform& root = GetTransform();
    auto& background = AddChild<Image>(root, "Background", {}, {});
    background.GetRectTransform().SetAnchors({}, TopRight);
    background.SetColor(Background);

    AddPicture(root, "Picture", "test_advert.svg", {0, 240});
    AddLine(root, "Test advert", -190, 96, Color::White());
    AddLine(root, "A real one would play here.", -300, 42, Muted);
    status = &AddLine(root, "", -520, 54, Accent);
    RefreshStatus();

    Image& close = AddPicture(root, "ButtonCloseAdvert", "close.svg", {-100, -100});
    close.GetRectTransform().SetAnchors(TopRight, TopRight);
    close.Object().AddComponent<Button>().OnClick().Bind({this, &TestAdvertCard::Close});
}

bool TestAdvertCard::HasRun() const { return Time::HasReached(Time::UnscaledTime(), endTime); }

void TestAdvertCard::RefreshStatus() {
    if (!isRewarded) return status->SetText("Close it to go on");
    if (HasRun()) return status->SetText("Reward earned!\nClose the advert to get it");
    status->SetText(
        Format("Reward in {0} s", std::lround(std::ceil(static_cast<float>(endTime - Time::UnscaledTime())))));
}
