// Openings of a match: the first few stones, crosses first, then noughts, and so on. A line of an
// openings file lists them as protocol squares ("9,9 10,10 9,11"); '#' starts a comment, so a
// game line of a match record is an opening too.
#pragma once

#include <string>
#include <vector>

#include "boardgame/core/board.h"

namespace zoltc {

using Opening = std::vector<boardgame::Square>;

// Our own small set: three stones each near the centre, in shapes neither side is known to win.
const std::vector<Opening>& builtInOpenings();

// Reads an openings file; returns 0, or the exit status after the reason (file and line) was printed.
int readOpenings(const std::string& path, std::vector<Opening>& openings);

// The opening as a line of squares.
std::string openingText(const Opening& opening);

}  // namespace zoltc
