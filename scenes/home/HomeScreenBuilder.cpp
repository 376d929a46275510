/*
 * Builds the home screen's object tree and fills in the references that CanvasHome works with. The
 * scenery and the level map go in first, then a controls group split into a top and a bottom half,
 * and the reward show last. Feature buttons carry their own views, while the settings, play and
 * download buttons call CanvasHome directly. Later steps read fields that earlier ones set, so the
 * order in BuildHomeScreen matters.
 */
#include "scenes/home/HomeScreenBuilder.h"

#include "home/CanvasHome.h"
#include "home/map/LevelTree.h"
#include "home/rewards/Noti.h"
#include "play/screen/Progress.h"
#include "scenes/features/ButtonDailyBuilder.h"
#include "scenes/home/AvatarArt.h"
#include "scenes/home/HomeScenery.h"
#include "scenes/home/LevelMapBuilder.h"
#include "scenes/home/RewardShowBuilder.h"
#include "scenes/kit.h"
#include "services/ads/BannerSpace.h"

namespace {

constexpr Vector2 PlayButtonSize{640.0f, 200.0f};
constexpr float PlayButtonY = 240.0f;
constexpr float ProgressScale = 1.4f;

// A red dot that pulses while there is something to take.
Noti& AddNoti(Button& button) {
    // Unlike the badge from DailyParts, this one is left active and starts with a mark instead of
    // a count.
    Label& count = Kit::AddBadge(button, "!");
    auto& noti = count.GetTransform().Parent()->Object().AddComponent<Noti>();
    noti.countText = &count;
    return noti;
}

// The view of a feature on its button's object, which it handles the click of.
template <class T>
T& AddView(Button& button, const std::string& caption) {
    Kit::AddOutlinedText(button, caption, Kit::At({0, -26}, {200, 60}, Anchor::Bottom), Style::FontSize::Small);
    // T must be a component with an OnClick method. It lives on the same object as the button, so
    // the bound pointer and the button belong to one object.
    T& view = button.Object().AddComponent<T>();
    button.OnClick().Bind({&view, &T::OnClick});
    return view;
}

HomeFeatures::LuckySpin::ButtonSpin& AddSpinButton(RectTransform& controls, const Placement& placement) {
    Button& button = Kit::AddIconButton(controls, "ButtonSpin", Arts::LuckySpin, placement);
    auto& view = AddView<HomeFeatures::LuckySpin::ButtonSpin>(button, "Spin");
    view.button = &button;
    // Shade and padlock sit under one group, so the view can hide or show both through lockObj.
    // The badge is added after it and is drawn on top.
    CanvasGroup& lock = Kit::AddGroup(button, "Lock");
    Kit::AddImage(lock, Arts::Rounded, Kit::Stretch(4), Style::LockShade);
    Kit::AddImage(lock, Arts::Lock, Kit::At({0, 6}, 76));
    view.lockObj = &lock.Object();
    view.noti = &AddNoti(button);
    return view;
}

HomeFeatures::DailyLogin::ButtonDailyLogin& AddDailyLoginButton(RectTransform& controls, const Placement& placement) {
    Button& button = Kit::AddIconButton(controls, "ButtonDailyLogin", Arts::DailyLogin, placement);
    auto& view = AddView<HomeFeatures::DailyLogin::ButtonDailyLogin>(button, "Login");
    view.noti = &AddNoti(button);
    return view;
}

// The player's avatar on a round frame.
HomeFeatures::Profile::ProfileHome& AddProfileButton(RectTransform& controls, const Placement& placement) {
    Button& button = Kit::AddButton(controls, "ButtonProfile", Arts::ButtonCream, placement);
    auto& view = AddView<HomeFeatures::Profile::ProfileHome>(button, "Profile");
    // The view shares ownership of the avatar list through this pointer, so the list lasts at
    // least as long as the view holds it.
    view.avatarConfig = AvatarArt();
    view.avatarImage = &Kit::AddImage(button, Arts::Circle, Kit::At({0, 6}, 108));
    view.avatarImage->SetPreserveAspect(true);
    return view;
}

void AddFeatureButtons(CanvasHome& home, RectTransform& controls) {
    using namespace HomeFeatures;
    const auto place = [](Vector2 position, Vector2 anchor) {
        return Kit::At(position, Style::IconButtonSize, anchor);
    };
    // The second button on the left sits 180 below the first.
    home.buttonDaily = &AddButtonDaily(controls, place({100, -300}, Anchor::TopLeft));
    home.buttonSpin = &AddSpinButton(controls, place({100, -480}, Anchor::TopLeft));
    home.buttonDailyLogin = &AddDailyLoginButton(controls, place({-100, -300}, Anchor::TopRight));
    home.profileHome = &AddProfileButton(controls, place({-250, Style::TopBarY}, Anchor::TopRight));
    Kit::AddIconButton(controls, "ButtonSettings", Arts::Settings, place({-100, Style::TopBarY}, Anchor::TopRight))
        .OnClick()
        .Bind({&home, &CanvasHome::OnClickSettings});
}

Button& AddStartButton(CanvasHome& home, RectTransform& controls, std::string name, const Art& icon,
                       const std::string& text, const Art& face) {
    // Play and download get the same place and the same handler. They are alternatives, and with
    // both active the later one would cover the first.
    const Placement place = Kit::At({0, PlayButtonY}, PlayButtonSize, Anchor::Bottom);
    Button& button = Kit::AddIconTextButton(controls, std::move(name), icon, text, place, face);
    button.OnClick().Bind({&home, &CanvasHome::OnClickPlay});
    return button;
}

void AddNextLevel(CanvasHome& home, RectTransform& controls) {
    // The plate's centre is at 410 and its lower edge at 358, which leaves 18 above the button's
    // top at 340.
    Image& plate = Kit::AddImage(controls, Arts::Pill, Kit::At({0, PlayButtonY + 170}, {400, 104}, Anchor::Bottom));
    home.levelText = &Kit::AddText(plate, "Level {0}", Kit::Stretch(30, 10, 30, 2), Style::FontSize::Button);
    home.levelText->SetWrap(false);

    home.playButton = &AddStartButton(home, controls, "ButtonPlay", Arts::Play, "Play", Arts::ButtonOrange);
    // Expects the button to have a label among its children; the result is used without a check.
    home.playButton->Object().GetComponentInChildren<Label>()->SetFontSize(Style::FontSize::Huge);
    home.downloadButton =
        &AddStartButton(home, controls, "ButtonDownloadLevels", Arts::Download, "Download", Arts::ButtonBlue);

    home.progress = &Kit::AddRoomProgress(controls, {0, PlayButtonY - 156}, Anchor::Bottom);
    // Scales the whole widget, its text included, instead of giving it a larger size.
    home.progress->GetTransform().SetLocalScale(Vector3::Uniform(ProgressScale));
}

}  // namespace

CanvasHome& BuildHomeScreen(Camera& camera) {
    // Declared first so that it stays alive through the entire build and ends only when the
    // function returns.
    const BuildScope scope;
    Canvas& canvas = Kit::AddCameraCanvas(nullptr, "CanvasHome", Style::SortingOrder::HomeScreen, &camera);
    auto& home = canvas.Object().AddComponent<CanvasHome>();
    home.canvasTransform = &canvas.GetRectTransform();
    home.canvasGroup = &canvas.Object().AddComponent<CanvasGroup>();
    home.background = &AddHomeScenery(home);
    // Needs the background made just before. Adding the map ahead of the controls also keeps it
    // behind them.
    LevelTree& map = AddLevelMap(home, *home.background, camera);

    CanvasGroup& controls = Kit::AddGroup(home, "Controls");
    home.homeTransform = &controls.GetRectTransform();
    // The level map's sticking sequence slides the two halves away.
    RectTransform& top = Kit::AddRect(controls, "Top");
    RectTransform& bottom = Kit::AddRect(controls, "Bottom");
    // Only the bottom half carries this component; the top half and the group around both are
    // without it.
    bottom.Object().AddComponent<BannerSpace>();
    AddInterfaceAnimators(map, controls, top, bottom);
    CoinDisplay& coins = Kit::AddCoinCounter(top);
    home.coinTransform = &coins.GetRectTransform();
    TicketDisplay& tickets = Kit::AddTicketCounter(top);
    AddFeatureButtons(home, top);
    AddNextLevel(home, bottom);

    // Must come after the feature and play buttons, since it dereferences their pointers, which
    // are set only then. Coins and tickets have counters of their own to pass; hints, experience
    // and spins get the rect of a button instead.
    home.rewardAnimator = &AddRewardShow(*home.canvasTransform, {.Coins = coins,
                                                                 .Tickets = tickets,
                                                                 .Hints = home.playButton->GetRectTransform(),
                                                                 .Experience = home.buttonDaily->GetRectTransform(),
                                                                 .Spins = home.buttonSpin->GetRectTransform()});
    // Called last, once the fields filled in above are all set.
    home.Show(false);
    return home;
}
