#include "tools/zoltc/match_openings.h"

#include <iostream>
#include <sstream>

#include "tools/zoltc/cli.h"
#include "tools/zoltc/protocol_lines.h"

namespace zoltc {

using boardgame::Square;

const std::vector<Opening>& builtInOpenings() {
    // Each is played twice with the colours swapped, so what one shape gives one side the
    // other player gets in the next game.
    static const std::vector<Opening> openings = {
        {{9, 9}, {10, 9}, {9, 10}},   // the nought beside, the second cross below
        {{9, 9}, {10, 10}, {8, 10}},  // the nought on the diagonal
        {{9, 9}, {10, 9}, {11, 10}},  // the second cross a knight's move away
        {{9, 9}, {11, 9}, {9, 11}},   // the nought at a distance of two
        {{9, 9}, {10, 11}, {11, 9}},
        {{9, 9}, {9, 11}, {11, 11}},
    };
    return openings;
}

std::string openingText(const Opening& opening) {
    std::string text;
    for (const Square& s : opening) text += (text.empty() ? "" : " ") + formatSquare(s);
    return text;
}

int readOpenings(const std::string& path, std::vector<Opening>& openings) {
    std::string bytes;
    if (const int status = readInput(path, kLargestProgramText, bytes)) return status;
    std::vector<std::string> lines;
    LineSplitter splitter;
    splitter.feed(bytes, lines);
    if (auto rest = splitter.rest()) lines.push_back(std::move(*rest));
    openings.clear();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const std::string where = path + ":" + std::to_string(n + 1) + ": ";
        std::istringstream words(line.substr(0, line.find('#')));
        Opening opening;
        boardgame::Board board;
        for (std::string word; words >> word;) {
            const auto square = parseSquare(word);
            if (!square || !boardgame::Board::onBoard(square->column, square->row))
                return usageError(where + "'" + word + "' is not a square X,Y with both from 0 to 19");
            if (board.at(square->column, square->row) != boardgame::kEmpty)
                return usageError(where + "the square " + word + " is given twice");
            const int mark = opening.size() % 2 ? boardgame::kNought : boardgame::kCross;
            board.set(square->column, square->row, mark);
            opening.push_back(*square);
            if (board.FindFive(mark)) return usageError(where + "the opening already holds five in a row");
        }
        if (!opening.empty()) openings.push_back(std::move(opening));
    }
    if (openings.empty()) return usageError(path + " holds no opening");
    return 0;
}

}  // namespace zoltc
