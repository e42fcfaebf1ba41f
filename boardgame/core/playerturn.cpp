/*
 * Lets one program play either side. SideView stands between the engine and the board: for the
 * crosses' side it swaps the two marks, so the program always sees its own marks as noughts, and
 * it records the square the program played. PlayTurn installs the view for one ComputerTurn, puts
 * the engine's board back, and can play the first empty square when no move was made.
 */
#include "boardgame/core/playerturn.h"

#include "boardgame/core/computerturn.h"

namespace boardgame {

namespace {
// Empty and any other code pass through unchanged.
int otherMark(int code) { return code == kCross ? kNought : code == kNought ? kCross : code; }
}  // namespace

int SideView::boardCell(int i, int j) const {
    const int code = board_.boardCell(i, j);
    return side_ == kNought ? code : otherMark(code);
}

void SideView::placeComputerMark(int i, int j) {
    if (!Board::onBoard(i, j)) return;
    placed_ = Square{i, j};
    if (side_ == kNought) {
        board_.placeComputerMark(i, j);  // the board's own path, which the window listens to
    } else {
        // Written directly, so onComputerMark and lastComputerMark do not change for a cross.
        board_.set(i, j, kCross);
    }
}

std::optional<Square> firstEmptySquare(const Board& board) {
    for (int row = 0; row < kBoardSize; ++row)
        for (int column = 0; column < kBoardSize; ++column)
            if (board.at(column, row) == kEmpty) return Square{column, row};
    return std::nullopt;
}

TurnOutcome PlayTurn(zolt::Engine& engine, zolt::Instruction* program, Board& board, int side,
                     long long maxSteps, bool playInItsPlace, const RunWatch* watch) {
    SideView view(board, side);
    zolt::BoardHost* const host = engine.board;
    engine.board = &view;
    TurnOutcome outcome;
    outcome.code = ComputerTurn(engine, program, maxSteps, watch);
    // Put back before the code is looked at, however the turn ended.
    engine.board = host;
    if (outcome.code == zolt::kMoveMade) {
        outcome.move = view.placed();
        return outcome;
    }
    if (playInItsPlace) {
        outcome.move = firstEmptySquare(board);
        if (outcome.move) {
            // The raw side code is written, bypassing the view and the board's callback.
            board.set(outcome.move->column, outcome.move->row, side);
            outcome.fallback = true;
        }
    }
    return outcome;
}

}  // namespace boardgame
