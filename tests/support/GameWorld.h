#pragma once

#include <functional>
#include <string>

#include "shell/GamePref.h"
#include "shell/popups/UIManager.h"
#include "tests/support/StickerPlayer.h"
#include "tests/support/TestWorld.h"

// The whole game, on its real scenes and the shipped content. A step that does not get where it should throws.
class GameWorld : public TestWorld {
public:
    // Changes the player record, or anything else that the managers hold, before the first frame.
    using Preparation = std::function<void(GamePref&)>;

    explicit GameWorld(int screenWidth = 1080, int screenHeight = 1920);
    explicit GameWorld(EngineOptions options) : TestWorld(std::move(options)) {}

    // Builds the Load scene, on the record in the data folder, and steps no frame.
    void Launch(const Preparation& prepare = {});
    // Quits, which saves, and launches again.
    void Relaunch();
    // Launches as a player who has cleared that many levels, one at least, is past the tutorials and has been offered
    // today's login calendar; ends at home.
    void LaunchToHome(int levelIndex = 1, const Preparation& prepare = {});
    // Launches as a player who has reached that level, a new one for index 0, and ends with it ready to be played.
    void LaunchToLevel(int levelIndex = 0, const Preparation& prepare = {});

    // Switches to a level from wherever the player is, past the home screen's checks.
    void OpenLevel(int levelIndex, bool isUpgrade = false);
    // Until the in-game screen is uncovered and its controls have come in.
    void StepUntilPlayable();
    // Until the home screen is uncovered.
    void StepUntilHome();
    // Until the popup is open and takes input.
    template <class T>
    T& StepUntilPopup() {
        StepUntilPopup(typeid(T));
        return *UIManager::Ins()->Open<T>();
    }

    // Plays the room's base stages by pointer, up to the win. A drop box that comes up on the way is dismissed.
    void PlayToWin();
    // Waits for the capture button and presses it.
    void TakePhoto();

    StickerPlayer& Player() { return player; }
    PointerDriver& Pointer() { return player.Pointer(); }

private:
    void StepUntilPopup(const std::type_info& type);
    void StepUntilOrThrow(const std::string& goal, const std::function<bool()>& isReached);

    StickerPlayer player{*this};
};
