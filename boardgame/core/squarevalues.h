// What a player program thought of each square in one turn: the values some of its variables held
// after each square's run. `zoltc quinto values` prints them; the game's thinking view shows them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "boardgame/core/board.h"
#include "boardgame/core/computerturn.h"
#include "engine/engine.h"

namespace boardgame {

class SquareValues {
public:
    SquareValues() = default;
    // Values of these cells will be kept, in this order.
    explicit SquareValues(std::vector<const zolt::Cell*> cells) : cells_(std::move(cells)) {}

    // A watch for ComputerTurn that keeps the cells' values after each run for a square of the
    // board; a later run for the same square replaces them. Runs for squares off the board (a
    // program that moved the scan) are not kept. The watch refers to this object.
    RunWatch recorder();

    // The value the k-th cell held after the run for the square; empty where the turn did not
    // reach it.
    std::optional<double> at(size_t k, const Square& square) const;
    bool reached(const Square& square) const { return reached_[index(square)]; }
    size_t cellCount() const { return cells_.size(); }

private:
    static size_t index(const Square& s) { return static_cast<size_t>(s.row) * kBoardSize + s.column; }

    std::vector<const zolt::Cell*> cells_;
    std::vector<double> values_;  // cellCount() values for each square, row by row
    std::array<bool, kBoardSize * kBoardSize> reached_{};
};

}  // namespace boardgame
