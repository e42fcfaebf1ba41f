// Where a player left the game: the stage reached and how its locks were made, kept in the
// platform's settings store so the next start can offer to go on from there.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QSettings;

namespace lockgame {

struct SavedPlace {
    int clockDraws = 0;    // the draws the stages were generated after: the same locks again
    int stage = 1;         // the stage being played
    std::string lockText;  // its lock as the player saw it, to check the stages came out the same
};

std::optional<SavedPlace> readSavedPlace(QSettings& store);
void writeSavedPlace(QSettings& store, const SavedPlace& place);
void forgetSavedPlace(QSettings& store);

// The text of the button that goes on: "Continue at stage 23".
QString continueCaption(int stage);

}  // namespace lockgame
