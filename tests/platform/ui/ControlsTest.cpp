/*
 * Drives buttons, toggles, sliders, dropdowns and text fields through injected pointer and
 * keyboard input, as a user would. Each test adds its control to the same box, 400 x 100 at 100,
 * 1000, and lets callbacks write what they hear into one list. Keys and text are queued by the
 * injection calls and take effect as the world steps, so a test has to step or settle before it
 * looks at the result.
 */
#include <gmock/gmock.h>

#include "platform/input.h"
#include "platform/textinput.h"
#include "tests/support/UIWorld.h"

using testing::ElementsAre;

namespace {

struct ControlsTest : testing::Test {
    Label& AddLabel() {
        return world.AddRect("Text", {0, 0, 400, 100}, &face.GetTransform()).Object().AddComponent<Label>();
    }
    // Listens only for the end of an edit, so the heard list holds one text for each edit that was
    // finished.
    InputField& AddField(const std::string& text) {
        auto& field = face.AddComponent<InputField>();
        field.SetTextLabel(&AddLabel());
        field.SetText(text);
        field.OnEndEdit().Bind([this](const std::string& ended) { heard.push_back(ended); });
        return field;
    }
    static void Strike(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) {
            InputInjection::PressKey(key);
            InputInjection::ReleaseKey(key);
        }
    }
    void Settle() {
        world.StepUntil([] { return !InputInjection::HasPending(); });
    }

    UIWorld world;
    SceneObject& face = world.AddBox("Control", {100, 1000, 400, 100}).Object();
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(ControlsTest, RemovingAButtonsListenersKeepsWhatWasBound) {
    auto& button = face.AddComponent<Button>();
    button.OnClick().AddListener([&] { heard.push_back("listener"); });
    button.OnClick().Bind([&] { heard.push_back("bound"); });
    world.mouse.ClickButton("Control");
    button.OnClick().RemoveAllListeners();
    world.mouse.ClickButton("Control");
    // The bound callback runs before the listener although it was attached later.
    EXPECT_THAT(heard, ElementsAre("bound", "listener", "bound"));
}

TEST_F(ControlsTest, ALockedButtonSwallowsTheClickAndOnlyItsOwnSwitchTintsIt) {
    // Lies behind the control, so a click that fell through the locked button would be heard here.
    world.canvas.Object().AddComponent<Button>().OnClick().Bind([&] { heard.push_back("behind"); });
    auto& group = world.canvas.Object().AddComponent<CanvasGroup>();
    auto& button = face.AddComponent<Button>();
    button.OnClick().Bind([&] { heard.push_back("button"); });

    button.SetInteractable(false);
    world.mouse.Click(face);
    EXPECT_EQ(face.GetComponent<Image>()->Tint(), button.disabledTint);
    button.SetInteractable(true);
    // The group locks the button as well, but the tint must stay white: only the button's own
    // switch changes it.
    group.SetInteractable(false);
    world.mouse.Click(face);
    EXPECT_EQ(face.GetComponent<Image>()->Tint(), Color::White());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ControlsTest, AToggleFlipsItsCheckMark) {
    auto& toggle = face.AddComponent<Toggle>();
    Label& check = AddLabel();
    toggle.SetCheckGraphic(&check);
    toggle.OnValueChanged().Bind([&](bool isOn) { heard.push_back(isOn ? "on" : "off"); });
    for (const bool expected : {true, false}) {
        world.mouse.Click(face);
        // Sets the value the click has already produced. That must raise no second event, which is
        // why each state is heard once.
        toggle.SetIsOn(expected);
        EXPECT_EQ(check.Enabled(), expected);
    }
    EXPECT_THAT(heard, ElementsAre("on", "off"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = face.AddComponent<Slider>();
    RectTransform& fill = world.AddRect("Fill", {}, &face.GetTransform());
    slider.SetFillRect(&fill);
    slider.SetRange(1, 3);
    // The press is 100 into a width of 400, a quarter of the way: 1 + 0.25 * 2 = 1.5, and the fill
    // is 100 wide.
    world.mouse.Press({200, 1050});
    EXPECT_FLOAT_EQ(slider.Value(), 1.5f);
    EXPECT_EQ(fill.Size(), Vector2(100, 100));
    // Far outside the control, yet the held pointer still steers it, and the value stops at the
    // end of the range.
    world.mouse.Move({900, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 3);
}

TEST_F(ControlsTest, ADropdownListsItsOptionsOverEverythingUntilAClick) {
    auto& dropdown = face.AddComponent<Dropdown>();
    Label& caption = AddLabel();
    dropdown.SetCaptionLabel(&caption);
    dropdown.SetOptions({"Login", "Spin"});
    // Added later and covering the area below the control, so the option can be clicked only if
    // the open list lies above it.
    world.AddBox("Later sibling", {0, 0, 1080, 1000});

    world.mouse.Click(face);
    world.mouse.ClickButton("Option Spin");
    EXPECT_EQ(caption.Text(), "Spin");
    EXPECT_FALSE(dropdown.IsOpen());

    world.mouse.Click(face);
    EXPECT_TRUE(dropdown.IsOpen());
    world.mouse.Click({900, 1800});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersInTheOrderTyped) {
    const InputField& field = AddField("Zoë");
    InputInjection::TypeText("ignored before the click");
    // Uses up the typed text while the field is not being edited; otherwise it would still be
    // waiting when the click starts the edit.
    world.Step();
    world.mouse.Click(face);
    // Removes the whole ë, which takes more than one byte in UTF-8, and leaves "Zo".
    Strike({KeyCode::Backspace});
    // The line break is dropped without ending the edit, and the tag is kept as plain characters.
    InputInjection::TypeText("é<b>\n");
    // From "Zoé<b>", Home and Delete leave "oé<b>", and two steps right put the caret behind the
    // é, where the exclamation mark goes.
    Strike({KeyCode::Home, KeyCode::Delete, KeyCode::RightArrow, KeyCode::RightArrow});
    InputInjection::TypeText("!");
    Strike({KeyCode::Return});
    Settle();
    EXPECT_THAT(heard, ElementsAre("oé!<b>"));
    EXPECT_FALSE(field.IsEditing());
}

TEST_F(ControlsTest, EveryWayOfLeavingAFieldEndsTheEditOnce) {
    InputField& field = AddField("");
    // Escape gives back the text from before the edit, the others keep what was typed.
    // Deactivation has to come last, because nothing activates the control again for another
    // click.
    const std::pair<Action, const char*> exitsAndTexts[] = {
        {[&] { Strike({KeyCode::Escape}); }, "old"},
        {[&] {
             world.mouse.Click({900, 100});
         },
         "old!"},
        {[&] {
             PointerDriver(world, 0).Click({900, 100});
         },
         "old!"},
        {[&] { face.SetActive(false); }, "old!"},
    };
    for (const auto& [leave, text] : exitsAndTexts) {
        heard.clear();
        field.SetText("old");
        world.mouse.Click(face);
        InputInjection::TypeText("!");
        world.Step();
        leave();
        Settle();
        EXPECT_THAT(heard, ElementsAre(text));
    }
}

TEST_F(ControlsTest, AnEmptyFieldsCaretStandsJustBeforeItsPlaceholderAndAfterTheTextOnceTyped) {
    InputField& field = AddField("");
    Label& hint = AddLabel();
    hint.SetText("Your name");
    field.SetPlaceholder(&hint);
    world.mouse.Click(face);
    world.Step();
    const auto caretX = [&] {
        const SceneObject* caret = SceneObject::Find("Caret");
        // NAN makes both comparisons below false, so a missing caret fails the test instead of
        // passing by chance.
        return caret ? caret->GetTransform().AsRect()->AnchoredPosition().x : NAN;
    };
    // Both labels are centred on the field: the placeholder's words run from -w/2 to w/2.
    const float wordsStart = -hint.PreferredWidth() / 2;
    EXPECT_LT(caretX(), wordsStart - 1.5f) << "clear of the first letter";
    EXPECT_GT(caretX(), wordsStart - 10);

    InputInjection::TypeText("Al");
    Settle();
    EXPECT_FALSE(hint.Enabled());
    // Centred text of width w ends at w / 2, where the caret stands after typing. The lookup finds
    // the field's own label, which was added before the hint.
    EXPECT_NEAR(caretX(), face.GetComponentInChildren<Label>()->PreferredWidth() / 2, 0.01f);
}

TEST_F(ControlsTest, ALongTextShowsThePartAroundTheCaret) {
    AddField("Start " + std::string(60, 'x') + " end");
    const Label& label = *face.GetComponentInChildren<Label>();
    EXPECT_TRUE(label.Text().starts_with("Start"));
    world.mouse.Click(face);
    // The click puts the caret at the end of the 70 characters, so the visible part moves from the
    // beginning to the end.
    EXPECT_TRUE(label.Text().ends_with("end"));
    EXPECT_LE(label.PreferredWidth(), 401);
}
