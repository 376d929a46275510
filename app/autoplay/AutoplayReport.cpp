/*
 * Puts the counts of an automatic run into a text of fixed lines, with one more line when the save
 * failed. The files are looked up in the data folder at the time of the call, so call it once the
 * run has stopped writing.
 */
#include "app/autoplay/AutoplayReport.h"

#include "app/PlayerFolder.h"
#include "platform/text.h"

namespace {

// What the failed saves cost the player: the store holds all until the last save that succeeded.
std::string LostProgress(bool isSavedOnce) {
    return isSavedOnce ? "the progress since the last save that succeeded" : "the progress of this run";
}

}  // namespace

std::string AutoplayReport::Summary(const std::string& dataFolder) const {
    std::string files;
    // A folder with none of the game's files leaves the list empty.
    for (const std::string& name : PlayerFolder::Contents(dataFolder)) files += (files.empty() ? "" : ", ") + name;
    return Format("Levels won:      {0} of {1}\n", LevelsWon, LevelsAsked) +
           Format("Stickers placed: {0}\n", StickersPlaced) +
           Format("Wallet:          coins {0}, tickets {1}, hints {2}\n", Coins, Tickets, Hints) +
           Format("Data folder:     {0}\n", dataFolder) + Format("Files written:   {0}\n", files) +
           (IsSaved ? ""
                    : Format("Progress:        NOT SAVED, {0} is lost (see the log)\n", LostProgress(IsSavedOnce)));
}
