/*
 * Drives the audio manager, its pooled sound players, the vibration switch and the button that
 * uses them, all in a world with exact frame times. The fixture builds the manager and initialises
 * it; tests then request tracks or sounds, step the world and read the music source directly. A
 * music change takes one second: the old track fades out for half of it, then the clip restarts
 * and fades in. The button tests reuse the same fixture, since a click reaches both managers.
 */
#include "shell/audio/AudioManager.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/prefs.h"
#include "scenes/shell/AudioManagerBuilder.h"
#include "shell/audio/ButtonClick.h"
#include "shell/audio/VibrationManager.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public testing::Test {
protected:
    // Sixteen of these frames make half a music change, and their sums are exact.
    TestWorld world{1.0 / 32};
    AudioManager& audio = BuildAudioManager(nullptr);
    AudioSource& music = *audio.musicSource;
    VibrationManager& vibration = VibrationManager::Ins();

    AudioManagerTest() { Init(); }

    // Runs once from the constructor, and again where a test needs the managers to read the stored
    // switches anew.
    void Init() {
        audio.Init();
        vibration.Init();
    }

    // Two seconds outlast the one-second change, so the track ends at full volume with 1.5 s
    // played, counted from its restart halfway through the change.
    void SettleOn(MusicType type) {
        audio.PlayMusic(type);
        world.StepSeconds(2);
    }

    bool Plays(MusicType type) { return music.IsPlaying() && music.Clip() == audio.musicDict[type]; }
};

TEST_F(AudioManagerTest, EverySoundHasAClipOfItsOwn) {
    std::set<std::string> files;
    // The loop relies on Camera being the last sound. A sound added after it would go unchecked.
    for (int type = 0; type <= static_cast<int>(SoundType::Camera); ++type) {
        ASSERT_TRUE(audio.PlaySound(SoundType{type})) << type;
        // The insert fails on a path that is already in the set, which catches two sounds sharing
        // one clip.
        EXPECT_TRUE(files.insert(audio.soundDict[SoundType{type}]->Path).second) << type;
    }
    EXPECT_FALSE(audio.PlaySound(SoundType::None));
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(AudioManagerTest, SwitchesAreOnUnlessStoredAsSomethingOtherThanOne) {
    struct Switch {
        const char* key;
        std::function<bool()> isOn;
        Action toggle;
    };
    const Switch switches[] = {
        {"MusicEnabled", [&] { return audio.MusicEnabled() && music.Enabled(); }, [&] { audio.ToggleMusic(); }},
        {"SoundEnabled", [&] { return audio.SoundEnabled(); }, [&] { audio.ToggleSound(); }},
        {"Vibration", [&] { return Haptics::Enabled(); }, [&] { vibration.ToggleVibration(); }},
    };
    for (const Switch& each : switches) {
        SCOPED_TRACE(each.key);
        EXPECT_TRUE(each.isOn());
        // Reading the default must not store it; the key appears with the first toggle.
        EXPECT_FALSE(Prefs::HasKey(each.key));

        each.toggle();
        EXPECT_FALSE(each.isOn());
        EXPECT_EQ(Prefs::GetInt(each.key, -1), 0);

        // 2 is neither of the values a toggle writes. Init has to read it as off, and the next
        // toggle then stores 1.
        Prefs::SetInt(each.key, 2);
        Init();
        EXPECT_FALSE(each.isOn());

        each.toggle();
        EXPECT_TRUE(each.isOn());
        EXPECT_EQ(Prefs::GetInt(each.key, -1), 1);
    }
}

TEST_F(AudioManagerTest, AskingForThePlayingTrackFadesOutRestartsAndFadesIn) {
    SettleOn(MusicType::Home);
    audio.PlayMusic(MusicType::Home);

    struct Moment {
        float volume, playbackTime;
    };
    // Each row is checked before the next quarter second passes. The request comes at 1.5 s
    // played; two steps later the volume is 0 and the clip is back at its beginning, and two more
    // bring the volume back to 1.
    for (Moment expected : {Moment{1, 1.5f}, {0.5f, 1.75f}, {0, 0}, {0.5f, 0.25f}, {1, 0.5f}, {1, 0.75f}}) {
        EXPECT_FLOAT_EQ(music.Volume(), expected.volume);
        EXPECT_FLOAT_EQ(music.PlaybackTime(), expected.playbackTime);
        world.StepSeconds(0.25);
    }
}

TEST_F(AudioManagerTest, ARequestDuringAChangeStartsOver) {
    SettleOn(MusicType::Game);
    audio.PlayMusic(MusicType::Home);
    world.StepSeconds(0.25);

    audio.PlayMusic(MusicType::Game);
    // The interrupted fade had reached half volume. The new request puts it back to 1 at once and
    // begins a full change of its own.
    EXPECT_EQ(music.Volume(), 1);
    // The 32 frames are one second, the whole length of the new change, so the dropped Home track
    // would have shown up by now. Game restarted halfway, hence 0.5 s played below.
    EXPECT_FALSE(world.StepUntil([&] { return Plays(MusicType::Home); }, 32));
    EXPECT_TRUE(Plays(MusicType::Game));
    EXPECT_FLOAT_EQ(music.PlaybackTime(), 0.5f);
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(AudioManagerTest, MusicSwitchedOffIgnoresRequestsAndComesBackWithItsLastTrack) {
    SettleOn(MusicType::Home);
    // Asking for None leaves the current track playing.
    SettleOn(MusicType::None);
    EXPECT_TRUE(Plays(MusicType::Home));

    audio.ToggleMusic();
    SettleOn(MusicType::Game);
    EXPECT_FALSE(music.IsPlaying());

    audio.ToggleMusic();
    // The Game request made while music was off left no trace: Home returns, from its beginning.
    EXPECT_TRUE(Plays(MusicType::Home));
    EXPECT_EQ(music.PlaybackTime(), 0);
}

TEST_F(AudioManagerTest, StopMusicAlsoEndsARunningChange) {
    SettleOn(MusicType::Home);
    audio.PlayMusic(MusicType::Game);
    world.StepSeconds(0.25);

    audio.StopMusic();
    // The change would have swapped tracks 0.25 s after the stop. Waiting longer than that shows
    // that it is really over.
    world.StepSeconds(0.5);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(AudioManagerTest, SoundsOverlapOnPooledPlayersThatReturnAfterTheirClip) {
    // A clip of 0.5 s lasts 16 frames, so both players are still busy after 15 and back in the
    // pool one frame later.
    audio.soundDict[SoundType::Click] = std::make_shared<AudioClip>(AudioClip{.Length = 0.5f});
    SoundSource* first = audio.PlaySound(SoundType::Click);
    SoundSource* second = audio.PlaySound(SoundType::Click);
    ASSERT_NE(first, second);

    // Switching sound off refuses new sounds but lets those already playing finish.
    audio.ToggleSound();
    EXPECT_FALSE(audio.PlaySound(SoundType::Click));
    world.Step(15);
    EXPECT_TRUE(first->source->IsPlaying() && second->source->IsPlaying());
    world.Step();
    EXPECT_FALSE(first->Object().ActiveSelf() || second->Object().ActiveSelf());

    audio.ToggleSound();
    // The first player is taken again, so the child count stays at two.
    EXPECT_EQ(audio.PlaySound(SoundType::Win), first);
    EXPECT_TRUE(first->source->IsPlaying());
    EXPECT_EQ(audio.transform->ChildCount(), 2);
}

TEST_F(AudioManagerTest, APlayerWithoutAPoolDestroysItself) {
    const Ref<SoundSource> stray = &Instantiate(audio.soundSourceTemplate);
    stray->PlayOnShot(audio.soundDict[SoundType::Click]);
    world.StepSeconds(0.25);
    EXPECT_FALSE(stray);
}

class ButtonClickTest : public AudioManagerTest {
protected:
    ButtonClick& button = SceneObject::CreateUI("Button").AddComponent<ButtonClick>();

    float Scale() const { return button.GetTransform().LocalScale().x; }
    void SetScale(float scale) { button.GetTransform().SetLocalScale(Vector3::Uniform(scale)); }
};

TEST_F(ButtonClickTest, EveryPulseRunsFromTheScaleOfTheFirstClick) {
    // The curve peaks halfway through the pulse. There the scale is 1.2 * 0.8 = 0.96, and at the
    // end it is 1.2 again.
    button.config.Curve = {{0, 0}, {0.5f, 1}, {1, 0}};
    // The second round clicks at scale 3 and still expects 0.96 and 1.2, because the button keeps
    // the scale of its first click. Otherwise clicks during a pulse would make it drift.
    for (float scaleAtClick : {1.2f, 3.0f}) {
        SetScale(scaleAtClick);
        button.OnClick();
        world.StepSeconds(0.25);
        EXPECT_FLOAT_EQ(Scale(), 0.96f);
        world.StepSeconds(0.25);
        EXPECT_FLOAT_EQ(Scale(), 1.2f);
    }
}

TEST_F(ButtonClickTest, SoundsAndVibratesOnlyWhenWanted) {
    button.playAnimation = button.playSound = button.vibrate = false;
    button.OnClick();
    world.Step(2);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(audio.transform->ChildCount(), 0);

    button.playSound = button.vibrate = true;
    button.OnClick();
    EXPECT_EQ(audio.transform->ChildCount(), 1);

    vibration.ToggleVibration();
    // With the manager gone and playSound still set, a click has to pass without a sound. The one
    // haptic listed comes from the click before vibration was switched off.
    DestroyImmediate(audio.Object());
    button.OnClick();
    EXPECT_THAT(Haptics::Triggered(), ElementsAre(HapticType::MediumImpact));
}

}  // namespace
