/*
 * Keeps, for each board square a turn reaches, the chosen cells' values after that square's run in
 * one flat buffer of cellCount() values per square, and reads them back by cell and square.
 */
#include "boardgame/core/squarevalues.h"

namespace boardgame {

RunWatch SquareValues::recorder() {
    RunWatch watch;
    watch.after = [this](double x, double y) {
        // Coordinates are 1-based: x in [1, kBoardSize+1) truncates to a column, so 1.9 gives
        // column 0.
        if (!(x >= 1 && x < kBoardSize + 1 && y >= 1 && y < kBoardSize + 1)) return;
        const Square square{static_cast<int>(x) - 1, static_cast<int>(y) - 1};
        if (values_.empty()) values_.assign(cells_.size() * kBoardSize * kBoardSize, 0.0);
        reached_[index(square)] = true;
        double* kept = values_.data() + index(square) * cells_.size();
        for (const zolt::Cell* cell : cells_) *kept++ = *cell;
    };
    return watch;
}

std::optional<double> SquareValues::at(size_t k, const Square& square) const {
    if (k >= cells_.size() || !Board::onBoard(square.column, square.row) || !reached(square)) return std::nullopt;
    return values_[index(square) * cells_.size() + k];
}

}  // namespace boardgame
