#pragma once

#include "play/room/Room.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tray/StickerOption.h"
#include "play/tray/StickerScrollView.h"
#include "tests/support/PlayWorld.h"
#include "tests/support/StickerPlayer.h"

// A play world with a player at the tray.
class TrayWorld : public PlayWorld {
public:
    using PlayWorld::PlayWorld;

    // Counted from the current stage's list.
    StickerScrollView& List(int index = 0) const { return *StickerMenu::Ins()->Scrolls().at(index); }
    // The option that the sticker leads; throws when the current list has none.
    StickerOption& Option(int id) const { return *Ref(StickerMenu::Ins()->GetTutorialOption(&GetSticker(id))); }
    Vector3 PositionOf(int id) const { return GetSticker(id).GetTransform().Position(); }

    // Lifts the sticker's option and lets go of it at a point of the world.
    void Drop(int id, Vector3 position) {
        StickerOption& option = Option(id);
        Player.Lift(option);
        Player.CarryTo(option, position);
        Player.Release();
    }

    StickerPlayer Player{*this};
};
