/*
 * Drives the profile popup in a running game with clicks and key strokes, then compares the popup,
 * the home button and the stored preference. Each test launches the world first, because the
 * helpers reach the screen and the avatar pictures through singletons. A choice goes into
 * ProfilePref, ProfileManager turns it into a name or picture, and the home button takes the new
 * picture over when the popup begins to close.
 */
#include <gmock/gmock.h>

#include "home/CanvasHome.h"
#include "home/features/profile/Avatar.h"
#include "home/features/profile/PopupProfile.h"
#include "home/features/profile/ProfileHome.h"
#include "home/features/profile/ProfileManager.h"
#include "home/features/profile/ProfilePref.h"
#include "platform/input/InputInjection.h"
#include "platform/prefs.h"
#include "platform/textinput.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"
#include "tests/support/UILayout.h"

using namespace HomeFeatures::Profile;

namespace {

class ProfileTest : public testing::Test {
protected:
    PopupProfile& OpenFromHome() {
        world.Pointer().ClickButton("ButtonProfile", &CanvasHome::Ins()->Object());
        PopupProfile& popup = world.StepUntilPopup<PopupProfile>();
        // Some time passes before the popup is handed over, so that callers do not click into it
        // in the frame it appears.
        world.StepSeconds(0.5);
        return popup;
    }

    static const AvatarConfig& Avatars() { return *ProfileManager::Ins()->avatarConfig; }
    static SpritePtr HomeAvatar() { return CanvasHome::Ins()->profileHome->avatarImage->GetSprite(); }
    static Label& NameLabel(const PopupProfile& popup) {
        return *popup.nameInputField->Object().GetComponentInChildren<Label>();
    }

    // The click gives the field the focus that injected text needs. With an empty text it does
    // only that, so that key strokes can follow.
    void TypeIntoName(const PopupProfile& popup, const std::string& text) {
        world.Pointer().Click(popup.nameInputField->Object());
        InputInjection::TypeText(text);
        world.Step();
    }

    // Press and release fall into separate steps, so striking the same key again counts as a new
    // press and not as one long hold.
    void Strike(KeyCode key) {
        InputInjection::PressKey(key);
        world.Step();
        InputInjection::ReleaseKey(key);
        world.Step();
    }

    GameWorld world;
};

}  // namespace

TEST_F(ProfileTest, AFreshPlayerIsUser6819WithTheFirstAvatar) {
    world.LaunchToHome(1);
    EXPECT_EQ(HomeAvatar(), Avatars().MainAvatarSprites[0]);
    PopupProfile& popup = OpenFromHome();
    EXPECT_EQ(popup.nameInputField->Text(), "User6819");
    EXPECT_EQ(popup.selectedAvatarImage->GetSprite(), Avatars().MainAvatarSprites[0]);
    EXPECT_EQ(ProfileManager::Ins()->GetCurrentName(), "User6819");
}

TEST_F(ProfileTest, ChoosingAnAvatarMovesTheFrameAndReachesTheHomeButtonAsTheCloseBegins) {
    world.LaunchToHome(1);
    PopupProfile& popup = OpenFromHome();
    world.Pointer().Click(popup.avatars[3]->Object());
    EXPECT_EQ(ProfilePref::Ins().AvatarIndex, 3);
    EXPECT_EQ(popup.selectTransform->Parent(), &popup.avatars[3]->transform());
    EXPECT_EQ(popup.selectTransform->AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(popup.selectedAvatarImage->GetSprite(), Avatars().MainAvatarSprites[3]);
    // The home button keeps the old picture while the popup is up; the change reaches it through
    // Close.
    EXPECT_EQ(HomeAvatar(), Avatars().MainAvatarSprites[0]);

    popup.Close();
    EXPECT_TRUE(UIManager::Ins()->IsOpen<PopupProfile>());
    EXPECT_EQ(HomeAvatar(), Avatars().MainAvatarSprites[3]);
    // The manager answers from AvatarSprites, a separate array from the MainAvatarSprites on
    // screen, under the same index.
    EXPECT_EQ(ProfileManager::Ins()->GetCurrentAvatarSprite(), Avatars().AvatarSprites[3]);
}

TEST_F(ProfileTest, TheChosenCellsTickAndTheGridStayClearOfTheNameField) {
    world.LaunchToHome(1);
    PopupProfile& popup = OpenFromHome();
    const RectTransform& name = popup.nameInputField->GetRectTransform();
    for (const Avatar* cell : popup.avatars) {
        const std::string& cellName = cell->Object().Name();
        world.Pointer().Click(cell->Object());
        // The click has moved the frame into this cell, so its images are measured where they
        // stand for this choice.
        for (const Image* part : popup.selectTransform->Object().GetComponentsInChildren<Image>())
            EXPECT_TRUE(UILayout::AreApart(part->GetRectTransform(), name))
                << part->Object().Name() << " on " << cellName;
        EXPECT_TRUE(UILayout::AreApart(cell->transform(), name)) << cellName;
    }
}

TEST_F(ProfileTest, AnEmptiedNameGetsTheStoredOneBackAndATypedOneIsKeptByWholeCharacters) {
    world.LaunchToHome(1);
    PopupProfile& popup = OpenFromHome();
    TypeIntoName(popup, "");
    // User6819 has eight characters, so eight strokes empty the field.
    for (int i = 0; i < 8; ++i) Strike(KeyCode::Backspace);
    EXPECT_EQ(popup.nameInputField->Text(), "");
    Strike(KeyCode::Return);
    EXPECT_EQ(popup.nameInputField->Text(), "User6819");
    EXPECT_EQ(ProfilePref::Ins().Name, "User6819");

    // The tab, the \x01 and the newline do not reach the name, so the field reads "User6819 Zoé
    // Straße". Two strokes take off the e and the ß, which is two bytes but one character. The e
    // has a literal of its own because \x9Fe would be read as a single hex escape.
    TypeIntoName(popup, std::string("\t Zo\x01\xC3\xA9 Stra\xC3\x9F") + "e\n");
    Strike(KeyCode::Backspace);
    Strike(KeyCode::Backspace);
    Strike(KeyCode::Return);
    EXPECT_EQ(ProfilePref::Ins().Name, "User6819 Zoé Stra");
}

TEST_F(ProfileTest, ANameOfAnyTextRoundTripsThroughTheStoreByteForByteAndIsShownLiterally) {
    std::string name = "<color=red>Me</color> \"quoted\" back\\slash ";
    while (name.size() < 200) name += "x\\\"é";
    // The opening text is 42 bytes and each round adds 5, so the loop stops at 202. Cutting to 200
    // drops just the two bytes of the last é, and the name stays valid UTF-8.
    name.resize(200);
    world.LaunchToHome(1);
    ProfilePref::Ins().Name = name;
    world.Quit();
    world.Restart();

    std::string escaped;
    // Quotes and backslashes gain a backslash in the stored JSON; the é and the angle brackets
    // stand as they are.
    for (const char c : name) escaped += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    EXPECT_EQ(Prefs::GetString("HomeFeatures.Profile.ProfilePref"), R"({"AvatarIndex":0,"Name":")" + escaped + R"("})");

    world.Launch();
    world.StepUntilHome();
    PopupProfile& popup = OpenFromHome();
    EXPECT_EQ(popup.nameInputField->Text(), name);
    const Label& label = NameLabel(popup);
    EXPECT_FALSE(label.IsRichText());
    EXPECT_THAT(label.Text(), testing::StartsWith("<color=red>"));
}

TEST_F(ProfileTest, AnAvatarIndexOutsideThePicturesShowsTheFirstWithAWarningAndStaysStored) {
    // One past the last of the eight pictures, and one below the first.
    for (const int stored : {8, -1}) {
        world.LaunchToHome(1, [=](GamePref&) { ProfilePref::Ins().AvatarIndex = stored; });
        EXPECT_EQ(HomeAvatar(), Avatars().MainAvatarSprites[0]);
        PopupProfile& popup = OpenFromHome();
        EXPECT_EQ(popup.selectedAvatarImage->GetSprite(), Avatars().MainAvatarSprites[0]);
        EXPECT_EQ(popup.selectTransform->Parent(), &popup.avatars[0]->transform());
        EXPECT_EQ(ProfileManager::Ins()->GetAvatarSprite(stored), Avatars().AvatarSprites[0]);
        EXPECT_EQ(ProfilePref::Ins().AvatarIndex, stored);
        // The home button, the popup and the direct lookup above account for at least three
        // warnings.
        EXPECT_GE(world.Logs().Count("is not one of the 8; avatar 0 is shown"), 3);
        world.Quit();
        world.Restart();
    }
}
