// A computer turn kept so that it can be looked at again: the position and the engine's state it
// began from, the program that played it and how it ended. A replay of it runs the same runs
// again in the same engine and leaves the engine and the game as they were.
#pragma once

#include <optional>

#include "boardgame/core/board.h"
#include "boardgame/core/computerturn.h"
#include "engine/engine.h"

namespace boardgame {

struct KeptTurn {
    Board before;  // the position the program saw, its marks as the board holds them
    int side = kNought;
    zolt::Random random;  // the engine's generator at the start of the turn
    zolt::Instruction* program = nullptr;
    std::optional<Square> move;  // the square the program played, if it moved
    int code = 0;                // ComputerTurn's

    // Keeps the position and the engine's state before a turn of `program` for `side`.
    static KeptTurn startingFrom(const Board& board, int side, const zolt::Engine& engine, zolt::Instruction* program);
};

// The most chain steps a replay may take before it gives up (kRunStopped): a turn the game played
// in seconds, processing messages, replays without processing any.
constexpr long long kReplayStepLimit = 200'000'000;

// Plays the kept turn again in `engine`, the one that played it, with `watch` looking at the runs.
// The engine's board, hooks, generator and every variable are put back afterwards; the game's
// board is not touched. While it runs the engine has `hooks` (so a paused step can process
// messages) and nothing else. Returns ComputerTurn's code.
int ReplayTurn(zolt::Engine& engine, const KeptTurn& turn, const RunWatch& watch,
               const zolt::EngineHooks& hooks = {});

}  // namespace boardgame
