// What both ends of the gomoku-AI line protocol share: lines that end in CR LF, LF or CR, and
// squares written "X,Y" with both coordinates counted from 0.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boardgame/core/board.h"

namespace zoltc {

// Cuts a byte stream into lines. A line longer than kLongestLine is cut there; the rest of it
// is dropped, so a flood without line breaks cannot grow the buffer.
class LineSplitter {
public:
    static constexpr std::size_t kLongestLine = 4096;
    // Appends the lines the bytes complete to `lines`.
    void feed(std::string_view bytes, std::vector<std::string>& lines);
    // The unfinished last line, if any, as a line of its own (at the end of the stream).
    std::optional<std::string> rest();

private:
    std::string line_;
    bool afterCarriageReturn_ = false;  // a LF right after a CR ends nothing more
};

// Upper-case copy of an ASCII word, for commands that may come in any case.
std::string upperCase(std::string_view word);
// The text without blanks (spaces, tabs) at either end.
std::string_view trimmed(std::string_view text);

// A whole number with blanks round it allowed; nullopt for anything else.
std::optional<int> parseWholeNumber(std::string_view text);
// "X,Y" (blanks allowed round the numbers) as integers; nullopt when the text is not two
// comma-separated whole numbers. The square may still lie off the board.
std::optional<boardgame::Square> parseSquare(std::string_view text);
// A square as the protocol writes it.
std::string formatSquare(const boardgame::Square& square);

}  // namespace zoltc
