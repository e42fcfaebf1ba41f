// Computer against computer in quinto's window: a program of the library plays the crosses
// against the current program, with the learner's pause, Stop and New game.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "boardgame/core/position.h"
#include "tests/boardgame/window_test_support.h"

using quintotest::WindowTest;

namespace {

// Adds user-like helpers to WindowTest; both run loops pump the Qt event loop in slices of up to
// 20 ms, so the window's timers fire while the test waits.
class AutoplayTest : public WindowTest {
protected:
    // Chooses "Play against" > `name` as the user does, from the menu filled when it opens.
    void playAgainst(const QString& name) {
        // The menu's items are filled only when it is about to show, so the signal is emitted by
        // hand first.
        emit window->playAgainstMenu->aboutToShow();
        for (QAction* item : window->playAgainstMenu->actions())
            if (item->text() == name) return item->trigger();
        // Non-fatal, so the test goes on after a missing item.
        ADD_FAILURE() << "no item " << name.toStdString() << " under Play against";
    }
    // Lets the window run until the two programs stop playing; false if they still play.
    bool runUntilTheGameStops(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (window->computersPlaying() && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Reads the state again rather than trusting the loop, since the time limit may have ended
        // the wait.
        return !window->computersPlaying();
    }
    void runFor(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

}  // namespace

TEST_F(AutoplayTest, TwoProgramsPlayAGameToItsEndAndTheWinningLineBlinks) {
    emit window->playAgainstMenu->aboutToShow();
    QStringList choices;
    for (QAction* item : window->playAgainstMenu->actions()) choices << item->text();
    EXPECT_EQ(choices, (QStringList{"You", "Standard"}));
    EXPECT_TRUE(window->playAgainstMenu->actions()[0]->isChecked()) << "the user plays the crosses at the start";
    EXPECT_FALSE(window->PauseSlider->isVisibleTo(window.get()));

    // No pause between moves, so a whole game fits in the 60-second bound below.
    window->PauseSlider->setValue(0);
    playAgainst("Standard");
    EXPECT_TRUE(window->computersPlaying());
    EXPECT_TRUE(window->PauseSlider->isVisibleTo(window.get()));
    EXPECT_EQ(window->PauseLabel->text(), "Pause 0.0 s");
    EXPECT_TRUE(window->BStopF->isVisibleTo(window.get())) << "Stop is at hand during the whole game";
    ASSERT_TRUE(runUntilTheGameStops(60000));

    boardgame::Board& board = window->board();
    const bool crossesWon = board.FindFive(boardgame::kCross);
    const int winner = crossesWon ? boardgame::kCross : boardgame::kNought;
    // One side must hold five; the position is printed if neither does.
    ASSERT_TRUE(crossesWon || board.FindFive(boardgame::kNought)) << boardgame::writePosition(board);
    EXPECT_EQ(window->turnState(), -1);
    EXPECT_TRUE(window->TMV->isActive()) << "the winning five blink";
    EXPECT_EQ(window->Result->text(), crossesWon ? "Crosses won" : "Noughts won");
    // The crosses began, and the two sides took turns.
    const int crosses = board.count(boardgame::kCross), noughts = board.count(boardgame::kNought);
    // Crosses move first, so a crosses win leaves one extra cross (say 9 against 8) and a noughts
    // win leaves equal counts (8 and 8).
    EXPECT_EQ(crosses - noughts, crossesWon ? 1 : 0);
    EXPECT_GE(crosses, 5);
    for (const boardgame::Square& s : board.WinningLine()) EXPECT_EQ(board.at(s.column, s.row), winner);
    // Every square button shows its square; the empty ones can no longer be clicked.
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r) {
            const bool empty = board.at(c, r) == boardgame::kEmpty;
            // 400 squares of a 20 by 20 board; a button is expected enabled exactly when its
            // square is taken.
            EXPECT_EQ(window->squareButton(c, r)->isEnabled(), !empty) << c << "," << r;
        }
    EXPECT_FALSE(window->BStopF->isVisibleTo(window.get()));
}

TEST_F(AutoplayTest, StopHaltsTheGameNewGameBeginsItAgainAndYouTakesTheCrossesBack) {
    // A 2000 ms pause keeps the programs from moving before the click and Stop below are checked;
    // 400 empty squares means no move yet.
    window->PauseSlider->setValue(2000);
    playAgainst("Standard");
    ASSERT_TRUE(window->computersPlaying());
    click(9, 9);
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 400) << "the user's click starts nothing while programs play";

    window->BStopF->click();
    EXPECT_FALSE(window->computersPlaying());
    EXPECT_FALSE(window->BStopF->isVisibleTo(window.get()));
    // Waits 100 ms with events running, to show no queued move lands after Stop.
    runFor(100);
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 400) << "nothing moves after Stop";

    window->PauseSlider->setValue(0);
    window->N5Click();
    EXPECT_TRUE(window->computersPlaying()) << "a new game is begun by the crosses' program again";
    // With no pause, the check expects at least three marks after 300 ms: fewer than 398 empty
    // squares.
    runFor(300);
    EXPECT_LT(window->board().count(boardgame::kEmpty), 398);

    playAgainst("You");
    EXPECT_FALSE(window->computersPlaying());
    EXPECT_FALSE(window->PauseSlider->isVisibleTo(window.get()));
    EXPECT_EQ(window->board().count(boardgame::kEmpty), 400) << "choosing a player begins a new game";
    click(9, 9);
    EXPECT_EQ(window->board().count(boardgame::kCross), 1);
    // The user's cross is answered by one nought from the current program.
    EXPECT_EQ(window->board().count(boardgame::kNought), 1) << "the current program answers the user as before";
}
