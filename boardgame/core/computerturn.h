// The computer's turn: the current computer-player program runs once for every square, row by row,
// until a run ends without Running (a move, an error or the user's stop).
#pragma once

#include <functional>

#include "engine/engine.h"

namespace boardgame {

// Lets a caller look at the runs of a turn (zoltc's trace of one square and grid of values):
// called before and after the run for each square, with the x and y it runs for.
struct RunWatch {
    std::function<void(double x, double y)> before, after;
};

// How a turn ended: the RunError of the run that ended the scan (kMoveMade after a move;
// kRunStopped, kMoveOffBoard, kMoveToBusySquare or a run-time error otherwise, already shown
// through the engine's showError hook), or 0 when every run finished and the computer passes.
//
// With a step limit (zoltc; the game has none) the whole turn runs at most maxSteps instructions,
// every run a bounded one that shows nothing, and the turn stops with kRunStopped when they are
// used up.
// Each run counts as at least one step, so a program that moves the scan back with empty runs
// ends too.
int ComputerTurn(zolt::Engine& engine, zolt::Instruction* program, long long maxSteps = -1,
                 const RunWatch* watch = nullptr);

}  // namespace boardgame
