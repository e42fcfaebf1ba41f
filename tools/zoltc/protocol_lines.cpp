/*
 * Splits the byte stream of the gomoku-AI protocol into lines and reads the words and squares in
 * them. LineSplitter keeps the unfinished line and whether the last byte was a CR between feed
 * calls, so a CR LF split across two reads still ends just one line. rest() hands over what is
 * left at the end of the stream. parseSquare cuts at the first comma and lets parseWholeNumber
 * trim and read each half.
 */
#include "tools/zoltc/protocol_lines.h"

#include <charconv>

namespace zoltc {

void LineSplitter::feed(std::string_view bytes, std::vector<std::string>& lines) {
    for (const char c : bytes) {
        // The LF of a CR LF is skipped even when its CR came in an earlier feed call.
        if (c == '\n' && afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            continue;
        }
        afterCarriageReturn_ = c == '\r';
        // Empty lines are kept: "a\n\nb\n" gives "a", "" and "b".
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line_));
            line_.clear();
        } else if (line_.size() < kLongestLine) {
            line_ += c;
        }
    }
}

std::optional<std::string> LineSplitter::rest() {
    if (line_.empty()) return std::nullopt;
    std::string last = std::move(line_);
    // Cleared after the move, since a moved-from string's contents are unspecified.
    line_.clear();
    return last;
}

std::string upperCase(std::string_view word) {
    std::string upper(word);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<int> parseWholeNumber(std::string_view text) {
    text = trimmed(text);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, values out of int range, and trailing characters such as "12x" or "1 2".
    // from_chars takes a leading '-' but not '+'.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<boardgame::Square> parseSquare(std::string_view text) {
    // Only the first comma splits, so "1,2,3" fails because "2,3" is not a whole number.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto column = parseWholeNumber(text.substr(0, comma));
    const auto row = parseWholeNumber(text.substr(comma + 1));
    if (!column || !row) return std::nullopt;
    return boardgame::Square{*column, *row};
}

std::string formatSquare(const boardgame::Square& square) {
    return std::to_string(square.column) + "," + std::to_string(square.row);
}

}  // namespace zoltc
