/*
 * Builds the audio manager's object and fills its two clip tables, one for music and one for
 * sounds. Clips are loaded while the manager is being built, not when they are first played. Music
 * gets a single looping source on the manager's own object, while sounds get a template from which
 * separate source objects can be built.
 */
#include "scenes/shell/AudioManagerBuilder.h"

#include "shell/audio/AudioManager.h"

namespace {

// The name is the bare file name: "click" loads "sounds/click.wav".
AudioClipPtr Clip(const std::string& name) { return AudioClip::Load("sounds/" + name + ".wav"); }

// A new SoundType needs a line here to get a clip.
AudioManager::SoundDict SoundClips() {
    using enum SoundType;
    return {
        {Click, Clip("click")},
        {BoosterHint, Clip("booster_hint")},
        {CollectItem, Clip("collect_item")},
        {ItemFail, Clip("item_fail")},
        {Lose, Clip("lose")},
        {StickMove, Clip("stick_move")},
        {StickPaste, Clip("stick_paste")},
        {StickPut, Clip("stick_put")},
        {TimeOut, Clip("time_out")},
        {Unbox, Clip("unbox")},
        {Win, Clip("win")},
        {Claim, Clip("claim")},
        {Coin, Clip("coin")},
        {CollectLevel, Clip("collect_level")},
        {PopupDisappear, Clip("popup_disappear")},
        {PopupShow, Clip("popup_show")},
        {Progress, Clip("progress")},
        {Ticket, Clip("ticket")},
        {TransferIn, Clip("transfer_in")},
        {TransferOut, Clip("transfer_out")},
        {ClickCamera, Clip("click_camera")},
        {Camera, Clip("camera")},
    };
}

// Both components sit on one object, so the player and the source it points to share a lifetime.
SoundSource& BuildSoundSource(Transform* parent) {
    SceneObject& object = SceneObject::Create("SoundSource", parent);
    auto& player = object.AddComponent<SoundSource>();
    player.source = &object.AddComponent<AudioSource>();
    return player;
}

}  // namespace

AudioManager& BuildAudioManager(Transform* root) {
    const BuildScope scope;
    SceneObject& object = SceneObject::Create("AudioManager", root);
    auto& manager = object.AddComponent<AudioManager>();
    manager.transform = &object.GetTransform();
    manager.musicSource = &object.AddComponent<AudioSource>();
    manager.musicSource->SetLoop(true);
    // Hands over the builder function itself, with the name its objects carry.
    manager.soundSourceTemplate = {"SoundSource", BuildSoundSource};
    manager.musicDict = {{MusicType::Home, Clip("music_home")}, {MusicType::Game, Clip("music_game")}};
    manager.soundDict = SoundClips();
    return manager;
}
