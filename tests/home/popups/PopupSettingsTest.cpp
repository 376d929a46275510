/*
 * Opens the settings popup from the home screen and works its controls with the pointer. For each
 * switch the tests compare the manager's state, the stored preference and the visible on or off
 * object, which have to agree after every press. Conditions that the game reads at its start, such
 * as the consent region or music stored as off, are set before the launch.
 */
#include <gmock/gmock.h>

#include "home/popups/PopupSettings.h"
#include "home/popups/SettingToggle.h"
#include "platform/ads.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "tests/support/GameWorld.h"

namespace {

class SettingsPopup : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(world.Logs().Errors(), std::vector<std::string>{}); }

    PopupSettings& OpenFromHome() {
        world.LaunchToHome();
        world.Pointer().ClickButton("ButtonSettings");
        return world.StepUntilPopup<PopupSettings>();
    }
    static bool IsShown(const SceneObject& object) { return object.ActiveInHierarchy(); }

    GameWorld world;
};

TEST_F(SettingsPopup, ThePrivacyRowAndItsHeightComeOnlyWhereTheConsentRulesApply) {
    for (const bool rulesApply : {false, true}) {
        world.Restart();
        // Set after the restart and before the launch, so that the game starts with this region
        // already in place.
        TestAdverts::Device().IsGdprRegion = rulesApply;
        PopupSettings& popup = OpenFromHome();
        EXPECT_EQ(IsShown(*popup.privacyObj), rulesApply);
        EXPECT_EQ(IsShown(popup.horizontal->Object()), rulesApply);
        // The box has two heights: x without the privacy row and y with it. Adding or removing a
        // row means changing both.
        EXPECT_EQ(popup.boxTransform->SizeDelta().y, rulesApply ? popup.boxHeight.y : popup.boxHeight.x);
        EXPECT_FALSE(popup.vertical->Enabled()) << "laid out once, then frozen";
        if (rulesApply) {
            world.Pointer().ClickButton("ButtonPrivacyOptions");
            EXPECT_TRUE(TestAdverts::IsConsentFlowOnScreen());
        }
    }
}

TEST_F(SettingsPopup, EachSwitchIsStoredAndTwoPressesPutItBack) {
    struct Case {
        const char* button;
        const char* key;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        bool (*isOn)();
    };
    OpenFromHome();
    for (const Case& c :
         {Case{"ButtonSound", AudioManager::SoundKey, [] { return AudioManager::Ins()->SoundEnabled(); }},
          Case{"ButtonMusic", AudioManager::MusicKey, [] { return AudioManager::Ins()->MusicEnabled(); }},
          Case{"ButtonVibration", VibrationManager::Key, [] { return VibrationManager::Ins().Enabled(); }}}) {
        SCOPED_TRACE(c.button);
        const SettingToggle& toggle = *SceneObject::Find(c.button)->GetComponent<SettingToggle>();
        // The switches start on, so the first press is expected to give off and the second on.
        // Reading the stored 0 or 1 as well shows that the change would outlast the session.
        for (const bool isOn : {false, true}) {
            world.Pointer().ClickButton(c.button);
            EXPECT_EQ(c.isOn(), isOn);
            EXPECT_EQ(Prefs::GetInt(c.key), isOn ? 1 : 0);
            EXPECT_EQ(IsShown(*toggle.onObj), isOn);
            EXPECT_EQ(IsShown(*toggle.offObj), !isOn);
        }
    }
}

TEST_F(SettingsPopup, MusicSwitchedOnAfterAStartWithoutItPlaysTheScreensTrack) {
    // Has to be stored before the launch, so that the game starts silent.
    Prefs::SetInt(AudioManager::MusicKey, 0);
    OpenFromHome();
    AudioManager& audio = *AudioManager::Ins();
    // With music off no track is assigned at all. Switching it on must therefore choose the home
    // screen's track itself, not just resume a paused one.
    ASSERT_EQ(audio.musicSource->Clip(), nullptr);
    world.Pointer().ClickButton("ButtonMusic");
    world.StepSeconds(1);
    EXPECT_EQ(audio.musicSource->Clip(), audio.musicDict.GetValueOrDefault(MusicType::Home));
}

}  // namespace
