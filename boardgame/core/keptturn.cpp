/*
 * Keeps the starting point of a computer turn and plays it again. startingFrom copies the board,
 * side, the engine's generator and the program. ReplayTurn saves the engine state it touches, runs
 * ComputerTurn on a copy of the kept board, and then restores that state.
 */
#include "boardgame/core/keptturn.h"

#include "boardgame/core/playerturn.h"

namespace boardgame {

KeptTurn KeptTurn::startingFrom(const Board& board, int side, const zolt::Engine& engine, zolt::Instruction* program) {
    KeptTurn turn;
    turn.before = board;
    turn.before.onComputerMark = nullptr;  // a replay's moves are nobody's business
    turn.side = side;
    turn.random = engine.random;
    turn.program = program;
    return turn;
}

int ReplayTurn(zolt::Engine& engine, const KeptTurn& turn, const RunWatch& watch, const zolt::EngineHooks& hooks) {
    const auto variables = engine.variables();
    std::vector<double> values;
    values.reserve(variables.size());
    // Only values are saved; the restore writes them back through the same cell pointers.
    for (const auto& [name, cell] : variables) values.push_back(*cell);
    const zolt::Random random = engine.random;
    const zolt::EngineHooks gameHooks = engine.hooks;
    zolt::BoardHost* const gameBoard = engine.board;
    zolt::StepObserver* const observer = engine.stepObserver();

    Board board = turn.before;
    // Cleared again so the copy reports no marks even if the kept board did not come from
    // startingFrom.
    board.onComputerMark = nullptr;
    SideView view(board, turn.side);
    engine.board = &view;
    engine.hooks = hooks;
    engine.random = turn.random;
    // The step limit bounds every run, so a looping turn ends with kRunStopped instead of hanging.
    const int code = ComputerTurn(engine, turn.program, kReplayStepLimit, &watch);

    engine.setStepObserver(observer);
    engine.board = gameBoard;
    engine.hooks = gameHooks;
    engine.random = random;
    for (size_t k = 0; k < variables.size(); ++k) *variables[k].second = values[k];
    return code;
}

}  // namespace boardgame
