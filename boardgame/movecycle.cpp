// The move cycle: the user's cross, the computer's answer, the end of a game and a new game.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QLabel>
#include <QToolButton>

#include "boardgame/core/computerturn.h"
#include "boardgame/mainwindow.h"

namespace boardgame {

void TForm1::BBBClick(QToolButton* sender) {
    const int column = (sender->x() - 90) / 17;
    const int row = (sender->y() - 10) / 17;
    // While the thinking is shown, a click that is not the user's move steps through the square's
    // run (a right-click does so on any square).
    const bool move = TurnState_ == 1 && !crossesPlayer_ && board_.at(column, row) == kEmpty;
    if (thinkingShown() && (stepping_ || !move)) {
        sender->setChecked(board_.at(column, row) != kEmpty);
        stepThroughSquare(Square{column, row});
        return;
    }
    if (engineBusy() || inChangeDialog_ || crossesPlayer_) {
        // A click while a turn processes messages, or while two programs play, starts nothing:
        // the button shows its square again.
        sender->setChecked(board_.at(column, row) != kEmpty);
        return;
    }
    sender->setChecked(true);
    if (TurnState_ != 1) return;
    if (!board_.PlaceCross(column, row)) return;
    sender->setIcon(crossPicture_);
    moves_.push_back({Square{column, row}, std::nullopt, nullptr});
    setThinking(nullptr);  // it told of the position before this cross
    if (board_.FindFive(kCross)) {
        gameOver(kCross);
        return;
    }
    turnRunning_ = true;
    showCurrentProgramItem();
    updateTakeBack();
    showBusy(true);
    zolt::Instruction* const program = current_ ? current_->code : nullptr;
    RunWatch watch;
    std::shared_ptr<TurnThinking> thinking = beginThinking(current_, kNought, watch);
    const int code = ComputerTurn(engine_, program, -1, &watch);
    showBusy(false);
    turnRunning_ = false;
    moves_.back().thinking = thinking;
    endThinking(std::move(thinking), code, moves_.back().answer);
    showCurrentProgramItem();
    if (newGameAfterTurn_) {
        newGameAfterTurn_ = false;
        startNewGame();
    } else if (board_.FindFive(kNought)) {
        gameOver(kNought);
    }
    updateTakeBack();
    if (closeAfterTurn_) QTimer::singleShot(0, this, &QWidget::close);
}

void TForm1::showBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void TForm1::showComputerMark(int column, int row) {
    QToolButton* button = squareButton(column, row);
    button->setChecked(true);
    button->setIcon(noughtPicture_);
    if (turnRunning_ && !moves_.empty()) moves_.back().answer = Square{column, row};
}

void TForm1::gameOver(int winner) {
    TurnState_ = -1;
    TMV->start();
    for (QToolButton* button : squares_)
        if (!button->isChecked()) button->setEnabled(false);
    Result->setText(winner == kCross ? QStringLiteral("You won") : QStringLiteral("The computer won"));
    Result->show();
    showThinkingNow();  // its squares are clicked through the view now
}

void TForm1::TMVTimer() {
    const FiveSquares& line = board_.WinningLine();
    const bool pressed = squareButton(line[0].column, line[0].row)->isChecked();
    for (const Square& s : line) {
        QToolButton* button = squareButton(s.column, s.row);
        // The mark stays in both phases: the line blinks by rising and sinking.
        button->setChecked(!pressed);
    }
}

void TForm1::N5Click() {
    if (turnRunning_ || stepping_) {
        newGameAfterTurn_ = true;
        if (turnRunning_) engine_.RequestStop();
        else stopStepping();
        return;
    }
    if (compiling_) return;
    startNewGame();
}

void TForm1::startNewGame() {
    if (STR->currentWidget() == STR2) STR->setCurrentWidget(STR1);
    board_.ResetBoard();
    TMV->stop();
    moves_.clear();
    showWholeBoard();
    TurnState_ = 1;
    Result->hide();
    setThinking(nullptr);
    updateTakeBack();
    startComputerGame();
}

void TForm1::showWholeBoard() {
    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize; ++r) {
            QToolButton* button = squareButton(c, r);
            const int code = board_.at(c, r);
            button->setEnabled(true);
            button->setChecked(code != kEmpty);
            button->setIcon(code == kEmpty ? QIcon() : QIcon(markPicture(code)));
        }
}

void TForm1::TakeBackClick() {
    if (engineBusy() || inChangeDialog_ || moves_.empty()) return;
    const MovePair last = moves_.back();
    moves_.pop_back();
    if (last.answer) board_.set(last.answer->column, last.answer->row, kEmpty);
    board_.set(last.cross.column, last.cross.row, kEmpty);
    if (TurnState_ != 1) {
        // The game goes on from before its last move.
        TMV->stop();
        TurnState_ = 1;
        Result->hide();
    }
    showWholeBoard();
    // The thinking behind the computer's last mark still on the board.
    setThinking(moves_.empty() ? nullptr : moves_.back().thinking);
    updateTakeBack();
}

void TForm1::updateTakeBack() { takeBack->setEnabled(!moves_.empty() && !engineBusy()); }

void TForm1::showCurrentProgramItem() {
    const int index = currentRecordIndex();
    if (index >= 0) items_[index]->setChecked(true);
    itemGroup_->setEnabled(!engineBusy());
}

void TForm1::BStopCClick() {
    if (turnRunning_) engine_.RequestStop();
    stopComputerGame();
}

void TForm1::BStopIClick() {
    if (compiling_) engine_.setErrorCode(zolt::kCompileStopped);
}

}  // namespace boardgame
