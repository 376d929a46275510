/*
 * Checks sound loading, the source's own playback clock and its link to the device. Most tests use
 * a dummy device and count the sounds playing on it, while the last two ask for real speakers
 * under driver settings that cannot work. A source keeps its own playback state, so it goes on
 * with no device open.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/audio.h"
#include "tests/support/TestWorld.h"

namespace {

class AudioTest : public testing::Test {
protected:
    TestWorld world;
    AudioSource& source = world.Spawn<AudioSource>();
    // Long enough for the device never to finish it by itself during a test.
    AudioClipPtr music = AudioClip::Load("sounds/music_game.wav");
};

TEST_F(AudioTest, AFileThatIsNoSoundIsReported) {
    EXPECT_FLOAT_EQ(music->Length, 48);
    EXPECT_FALSE(AudioClip::Load("sounds/missing.wav"));
    EXPECT_FALSE(AudioClip::Load("README.md"));
    // One error for the absent file and one for the file that is there but holds no sound.
    EXPECT_EQ(world.Logs().Errors().size(), 2u);
}

TEST_F(AudioTest, PlaybackFollowsTheUnscaledClockAndTheDeviceFollowsPlayback) {
    ASSERT_TRUE(AudioDevice::Open(AudioOutput::Dummy));
    // With scaled time standing still, only the unscaled clock can move playback on.
    Time::SetTimeScale(0);
    source.SetClip(music);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(music);
    EXPECT_EQ(AudioDevice::PlayingCount(), 2);

    // 49 seconds pass: the 48-second loop wraps round to 1, and the one-shot ends, leaving one
    // sound on the device.
    world.StepBy(music->Length + 1);
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 1);
    EXPECT_EQ(AudioDevice::PlayingCount(), 1);

    // Disabling stops the loop, and a disabled source starts nothing new.
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(music);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
}

TEST_F(AudioTest, MoreSoundsThanChannelsAreDroppedAndTheChannelsComeBack) {
    ASSERT_TRUE(AudioDevice::Open(AudioOutput::Dummy));
    for (int i = 0; i < 100; ++i) source.PlayOneShot(music);
    source.Stop();
    source.PlayOneShot(music);
    EXPECT_EQ(AudioDevice::PlayingCount(), 1);
}

TEST_F(AudioTest, WhatTheSoundLibraryWritesOfAMissingDeviceGoesToTheLogAndNotToTheTerminal) {
    // A card that no machine has: the library writes its own lines about it to stderr.
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "hw:97,0", true);
    testing::internal::CaptureStderr();
    const bool isOpen = AudioDevice::Open(AudioOutput::Speakers);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests.
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(isOpen);
    EXPECT_THAT(world.Logs().Warnings(), testing::ElementsAre(testing::StartsWith("No sound device")));
}

TEST_F(AudioTest, AMissingDeviceIsOneWarningAndSourcesPlayOn) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    EXPECT_FALSE(AudioDevice::Open(AudioOutput::Speakers));
    unsetenv("SDL_AUDIODRIVER");

    source.PlayOneShot(music);
    EXPECT_TRUE(source.IsPlaying());
    // The failed opening gives the only warning; playing without a device adds none.
    EXPECT_EQ(world.Logs().Warnings().size(), 1u);
    EXPECT_THAT(world.Logs().Errors(), testing::IsEmpty());
}

}  // namespace
