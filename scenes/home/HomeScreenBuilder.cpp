#include "scenes/home/HomeScreenBuilder.h"

#include "home/CanvasHome.h"
#include "home/map/LevelTree.h"
#include "play/screen/Progress.h"
#include "scenes/features/ButtonDailyBuilder.h"
#include "scenes/home/HomeScenery.h"
#include "scenes/home/LevelMapBuilder.h"
#include "scenes/home/RewardShowBuilder.h"
#include "scenes/kit.h"

namespace {

constexpr Vector2 PlayButtonSize{640.0f, 200.0f};
constexpr float PlayButtonY = 240.0f;
constexpr float ProgressScale = 1.4f;

template <class T>
T& AddPart(Component& parent, std::string name, const Placement& placement = {}) {
    return Kit::AddRect(parent, std::move(name), placement).Object().AddComponent<T>();
}

// Only their places: a button that led nowhere would be a dead control.
void AddFeatureButtons(CanvasHome& home, RectTransform& controls) {
    using namespace HomeFeatures;
    const auto place = [](Vector2 position, Vector2 anchor) {
        return Kit::At(position, Style::IconButtonSize, anchor);
    };
    home.buttonDaily = &AddButtonDaily(controls, place({100, -300}, Anchor::TopLeft));
    home.buttonSpin = &AddPart<LuckySpin::ButtonSpin>(controls, "ButtonSpin", place({100, -480}, Anchor::TopLeft));
    home.buttonDailyLogin =
        &AddPart<DailyLogin::ButtonDailyLogin>(controls, "ButtonDailyLogin", place({-100, -300}, Anchor::TopRight));
    home.profileHome =
        &AddPart<Profile::ProfileHome>(controls, "ProfileHome", place({-250, Style::TopBarY}, Anchor::TopRight));
}

Button& AddStartButton(CanvasHome& home, RectTransform& controls, std::string name, const Art& icon,
                       const std::string& text, const Art& face) {
    const Placement place = Kit::At({0, PlayButtonY}, PlayButtonSize, Anchor::Bottom);
    Button& button = Kit::AddIconTextButton(controls, std::move(name), icon, text, place, face);
    button.OnClick().Bind({&home, &CanvasHome::OnClickPlay});
    return button;
}

void AddNextLevel(CanvasHome& home, RectTransform& controls) {
    Image& plate = Kit::AddImage(controls, Arts::Pill, Kit::At({0, PlayButtonY + 170}, {400, 104}, Anchor::Bottom));
    home.levelText = &Kit::AddText(plate, "Level {0}", Kit::Stretch(30, 10, 30, 2), Style::FontSize::Button);
    home.levelText->SetWrap(false);

    home.playButton = &AddStartButton(home, controls, "ButtonPlay", Arts::Play, "Play", Arts::ButtonOrange);
    home.playButton->Object().GetComponentInChildren<Label>()->SetFontSize(Style::FontSize::Huge);
    home.downloadButton =
        &AddStartButton(home, controls, "ButtonDownloadLevels", Arts::Download, "Download", Arts::ButtonBlue);

    home.progress = &Kit::AddRoomProgress(controls, {0, PlayButtonY - 156}, Anchor::Bottom);
    home.progress->GetTransform().SetLocalScale(Vector3::Uniform(ProgressScale));
}

}  // namespace

CanvasHome& BuildHomeScreen(Camera& camera) {
    const BuildScope scope;
    Canvas& canvas = Kit::AddCameraCanvas(nullptr, "CanvasHome", Style::SortingOrder::HomeScreen, &camera);
    auto& home = canvas.Object().AddComponent<CanvasHome>();
    home.canvasTransform = &canvas.GetRectTransform();
    home.canvasGroup = &canvas.Object().AddComponent<CanvasGroup>();
    home.background = &AddHomeScenery(home);
    LevelTree& map = AddLevelMap(home, *home.background, camera);

    CanvasGroup& controls = Kit::AddGroup(home, "Controls");
    home.homeTransform = &controls.GetRectTransform();
    // The level map's sticking sequence slides the two halves away.
    RectTransform& top = Kit::AddRect(controls, "Top");
    RectTransform& bottom = Kit::AddRect(controls, "Bottom");
    AddInterfaceAnimators(map, controls, top, bottom);
    CoinDisplay& coins = Kit::AddCoinCounter(top);
    home.coinTransform = &coins.GetRectTransform();
    TicketDisplay& tickets = Kit::AddTicketCounter(top);
    AddFeatureButtons(home, top);
    AddNextLevel(home, bottom);

    home.rewardAnimator = &AddRewardShow(*home.canvasTransform, {.Coins = coins,
                                                                 .Tickets = tickets,
                                                                 .Hints = home.playButton->GetRectTransform(),
                                                                 .Experience = home.buttonDaily->GetRectTransform(),
                                                                 .Spins = home.buttonSpin->GetRectTransform()});
    home.Show(false);
    return home;
}
