// One side's turn: a computer-player program plays either mark, seeing its own marks as noughts
// (`tat`) and the other side's as crosses (`tit`), exactly as it plays against the user.
#pragma once

#include <optional>

#include "boardgame/core/board.h"
#include "boardgame/core/computerturn.h"
#include "engine/engine.h"

namespace boardgame {

// The board as the program playing `side` (kCross or kNought) sees it; its moves put that mark.
class SideView : public zolt::BoardHost {
public:
    SideView(Board& board, int side) : board_(board), side_(side) {}
    int boardCell(int i, int j) const override;
    void placeComputerMark(int i, int j) override;
    // The square the program put its mark on, if it moved.
    std::optional<Square> placed() const { return placed_; }

private:
    Board& board_;
    int side_;
    std::optional<Square> placed_;
};

struct TurnOutcome {
    int code = 0;                 // ComputerTurn's: kMoveMade moved, 0 passed, otherwise the error that ended it
    std::optional<Square> move;   // the square played, by the program or in its place
    bool fallback = false;        // the program made no move and the first empty square was played
};

// The first empty square in the order the computer's turn scans them (rows top to bottom, each
// from the left), if any.
std::optional<Square> firstEmptySquare(const Board& board);

// Runs the program for `side` over the board as the game's computer turn does (maxSteps as for
// ComputerTurn). When the program makes no move (it passes, fails or runs out of steps) and
// `playInItsPlace` is set, the first empty square of the scan gets the side's mark instead.
// `watch` looks at the runs as for ComputerTurn.
TurnOutcome PlayTurn(zolt::Engine& engine, zolt::Instruction* program, Board& board, int side,
                     long long maxSteps, bool playInItsPlace, const RunWatch* watch = nullptr);

}  // namespace boardgame
