/*
 * Builds the cheat console on its own overlay canvas: a floating button and a panel of cheats,
 * both of which hold a reference to the console. Each cheat is an action object owned by a
 * CheatBehaviour on its button, and Bind makes that connection. Actions that need input are also
 * given the field or dropdown in their row. The panel begins hidden, and its Close button goes
 * through CheatPanel.
 */
#include "scenes/devtools/CheatConsoleBuilder.h"

#include <memory>

#include "devtools/cheat/CheatBehaviour.h"
#include "devtools/cheat/CheatButton.h"
#include "devtools/cheat/CheatConsole.h"
#include "devtools/cheat/CheatPanel.h"
#include "devtools/cheat/actions/CheatCompleteLevel.h"
#include "devtools/cheat/actions/CheatCompleteStage.h"
#include "devtools/cheat/actions/CheatHideUI.h"
#include "devtools/cheat/actions/CheatHint.h"
#include "devtools/cheat/actions/CheatLevel.h"
#include "devtools/cheat/actions/CheatQuest.h"
#include "devtools/cheat/actions/CheatSpin.h"
#include "devtools/cheat/actions/CheatTimer.h"
#include "home/features/daily_quest/QuestType.h"
#include "platform/textinput.h"
#include "scenes/devtools/DevPanel.h"
#include "scenes/kit.h"

using namespace Dravik::Toolkit;
using namespace DevPanel;

namespace {

constexpr float ButtonSize = 100;
// On the right edge, clear of the board's middle and of the top bar, where a release would snap it anyway.
constexpr Vector2 ButtonStart{480, 420};
// AddPanelRows makes nine rows and AddPanel adds Close as the tenth, so a further row needs a
// greater height here.
constexpr Vector2 PanelSize{640, 680};  // as tall as its rows
constexpr Color ButtonColor{0.85f, 0.25f, 0.35f, 0.95f};
constexpr Color FieldColor{1, 1, 1, 0.95f};
constexpr Color CloseColor{0.55f, 0.55f, 0.55f};
constexpr float WideControl = 300;
constexpr float FieldFontSize = 26;

// Gives the button its action and returns the action with its concrete type, so a caller can go on
// to set members such as inputField or dropdown.
template <class T>
T& Bind(Button& button, std::unique_ptr<T> action) {
    auto& behaviour = button.Object().AddComponent<CheatBehaviour>();
    // Taken before the move, which empties `action`. The object itself stays where it is, so the
    // reference holds for as long as the behaviour keeps the action.
    T& bound = *action;
    behaviour.action = std::move(action);
    button.OnClick().Bind({&behaviour, &CheatBehaviour::OnClick});
    return bound;
}

// For cheats that need no input: the action is default-constructed and the returned reference can
// be ignored.
template <class T>
T& AddActionButton(Component& panel, const std::string& caption) {
    return Bind(CreateButton(panel, caption), std::make_unique<T>());
}

Button& AddRowButton(HorizontalLayoutGroup& row, const std::string& caption) {
    auto& face = Kit::AddRect(row, "Button_" + caption).Object().AddComponent<Image>();
    face.SetColor(Green);
    return MakeButton(face, caption, CaptionSize);
}

// The preferred width goes on the cell rather than on the control inside it, so the row's layout
// gives text fields and dropdown the same width of 300.
RectTransform& AddWideCell(HorizontalLayoutGroup& row, const std::string& name) {
    RectTransform& cell = Kit::AddRect(row, name);
    cell.Object().AddComponent<LayoutElement>().SetPreferredWidth(WideControl);
    return cell;
}

InputField& AddField(HorizontalLayoutGroup& row) {
    Image& face = Kit::AddColor(AddWideCell(row, "InputField"), "Face", FieldColor);
    // The input field sits on this image, which has to accept pointer hits for a click to reach
    // the field.
    face.SetRaycastTarget(true);
    auto& field = face.Object().AddComponent<InputField>();
    // The text lies in a rectangle inset by 12 on the left and right, which keeps it off the edges
    // of the face.
    field.SetTextLabel(&Kit::AddText(Kit::AddRect(face, "Text", Kit::Stretch(12, 0, 12, 0)), "", {}, FieldFontSize));
    return field;
}

Dropdown& AddQuestTypes(HorizontalLayoutGroup& row) {
    Image& face = Kit::AddColor(AddWideCell(row, "Dropdown"), "Face", FieldColor);
    face.SetRaycastTarget(true);
    auto& dropdown = face.Object().AddComponent<Dropdown>();
    dropdown.SetCaptionLabel(&Kit::AddText(face, "", Kit::Stretch(12, 0, 12, 0), FieldFontSize));
    std::vector<std::string> names;
    // The names are read from the enum's members, so a new quest type appears without a change
    // here. Options follow the order of MembersOf: the first member is option 0.
    for (const auto& member : MembersOf(HomeFeatures::DailyQuest::QuestType{})) names.emplace_back(member.Name);
    dropdown.SetOptions(std::move(names));
    return dropdown;
}

void AddPanelRows(Component& panel) {
    CreateText(panel, "Cheats", 34, Style::Gold);
    AddActionButton<CheatCompleteLevel>(panel, "Complete Level");
    AddActionButton<CheatCompleteStage>(panel, "Complete Stage");
    AddActionButton<CheatHideUI>(panel, "Hide UI");
    AddActionButton<CheatSpin>(panel, "Free Spin");

    HorizontalLayoutGroup& hint = AddControlRow(panel, "HintRow", 60, true);
    // The field is made before the button, which puts it first in the row, and the action then
    // points at it. The level and quest rows follow the same order.
    InputField& hintField = AddField(hint);
    Bind(AddRowButton(hint, "Set Hints"), std::make_unique<CheatHint>()).inputField = &hintField;

    HorizontalLayoutGroup& level = AddControlRow(panel, "LevelRow", 60, true);
    InputField& levelField = AddField(level);
    Bind(AddRowButton(level, "Go To Level"), std::make_unique<CheatLevel>()).inputField = &levelField;

    HorizontalLayoutGroup& quest = AddControlRow(panel, "QuestRow", 60, true);
    Dropdown& types = AddQuestTypes(quest);
    Bind(AddRowButton(quest, "Complete Quest"), std::make_unique<CheatQuest>()).dropdown = &types;

    Button& timer = CreateButton(panel, "Timer");
    // The action is given the button's own label, found among its children, so CreateButton must
    // have made that label already.
    Bind(timer, std::make_unique<CheatTimer>()).text = timer.Object().GetComponentInChildren<Label>();
}

CheatButton& AddFloatingButton(CheatConsole& console, RectTransform& canvas) {
    CanvasGroup& group = Kit::AddGroup(console, "CheatButton", Kit::At(ButtonStart, ButtonSize));
    Image& face = Kit::AddImage(group, Arts::Circle, {}, ButtonColor);
    // The round face takes the pointer for the whole floating button, whose CheatButton component
    // sits on the parent group.
    face.SetRaycastTarget(true);
    DevPanel::ShowText(Kit::AddRect(face, "Text"), "CHEAT", 22);
    auto& button = group.Object().AddComponent<CheatButton>();
    button.myTransform = &group.GetRectTransform();
    // CheatButton gets the canvas rectangle as well as its own, since its position is worked out
    // against the canvas.
    button.canvasTransform = &canvas;
    button.canvasGroup = &group;
    button.cheatConsole = &console;
    return button;
}

SceneObject& AddPanel(CheatConsole& console) {
    Image& panel = Kit::AddBlocker(console, "CheatPanel", PanelColor, Kit::At({}, PanelSize));
    StackRows(panel, 20);
    AddPanelRows(panel);
    auto& behaviour = panel.Object().AddComponent<CheatPanel>();
    behaviour.cheatConsole = &console;
    // Added after AddPanelRows, so that Close is the last row of the stack.
    CreateButton(panel, "Close", CloseColor).OnClick().Bind({&behaviour, &CheatPanel::OnClickClose});
    // Hidden only after its rows are built and bound; the console opens it through the object
    // returned here.
    panel.Object().SetActive(false);
    return panel.Object();
}

}  // namespace

void BuildCheatConsole(Transform& parent) {
    Canvas& canvas = Kit::AddOverlayCanvas(&parent, "CheatConsole", Style::SortingOrder::CheatConsole);
    auto& console = canvas.Object().AddComponent<CheatConsole>();
    // Both builders need the console component, as they parent their objects to it and store a
    // reference to it. The panel is made first and the floating button second, so the button is
    // the later child of the canvas.
    console.cheatPanel = &AddPanel(console);
    console.cheatButton = &AddFloatingButton(console, canvas.GetRectTransform());
}
