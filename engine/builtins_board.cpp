// The board game's two operations on its 20 x 20 board, through the BoardHost.
#include "engine/engine.h"
#include "engine/operations.h"

namespace zolt::op {
namespace {

constexpr int kEmptySquare = 1;

// A 1-based script coordinate as a 0-based board index. The index is wider than int: truncate()
// saturates at INT_MIN, and subtracting 1 from that must stay defined.
long long boardIndex(double coordinate) { return static_cast<long long>(truncate(coordinate)) - 1; }
bool onBoard(long long i, long long j) { return i >= 0 && i < 20 && j >= 0 && j < 20; }
int boardCell(const Engine& e, int i, int j) { return e.board ? e.board->boardCell(i, j) : kEmptySquare; }

}  // namespace

void square(Engine& e) {
    const long long i = boardIndex(e.current->argument(2)), j = boardIndex(e.current->argument(1));
    *e.current->result = onBoard(i, j) ? boardCell(e, int(i), int(j)) - 1 : 0;
}

// Every move ends the run: the computer makes at most one move per run.
void move(Engine& e) {
    const long long i = boardIndex(e.current->argument(2)), j = boardIndex(e.current->argument(1));
    if (!onBoard(i, j)) return e.stopRun(kMoveOffBoard);
    if (boardCell(e, int(i), int(j)) != kEmptySquare) return e.stopRun(kMoveToBusySquare);
    if (e.board) e.board->placeComputerMark(int(i), int(j));
    e.stopRun(kMoveMade);
}

}  // namespace zolt::op
