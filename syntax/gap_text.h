// A WorkText being rewritten by one left-to-right scan, held as a gap buffer: the free space
// sits where the last edit was, so an edit near the scan position moves only the characters
// between the two edits instead of the whole rest of the text. The scans of the readers and
// writers insert and delete close to where they read; with a plain string every edit costs the
// length of the text, and a long program costs the square of its length.
#pragma once

#include <string>
#include <string_view>

#include "syntax/text_utils.h"

namespace zolt::syntax {

class GapText {
public:
    explicit GapText(WorkText&& text);
    // The text with every edit applied; the GapText is empty afterwards.
    WorkText release() &&;

    Pos size() const { return static_cast<Pos>(buffer_.size() - gapLength()); }
    // The character at position p (1-based); the zero character outside 1..size.
    char at(Pos p) const {
        if (p < 1 || p > size()) return '\0';
        const size_t i = static_cast<size_t>(p - 1);
        return buffer_[i < gapStart_ ? i : i + gapLength()];
    }
    bool startsAt(Pos p, std::string_view s) const;
    bool endsAt(Pos p, std::string_view s) const { return startsAt(p - static_cast<Pos>(s.size()) + 1, s); }
    // The `count` characters from position p (fewer at the end of the text, none before it).
    std::string substr(Pos p, Pos count) const;
    // Position of the first occurrence of `s` at or after `from`, or 0.
    Pos find(std::string_view s, Pos from);

    // The edits of text_utils.h, with the same positions and limits.
    void insert(Pos p, std::string_view s);
    void erase(Pos p, Pos count);
    void replace(Pos p, Pos count, std::string_view s);
    // Inserts CR LF after position p, unless p < 1, p is past the end, the character at p is LF
    // or the next one is CR (BreakLineAfter). Returns the number of characters inserted.
    Pos breakLineAfter(Pos p);

private:
    size_t gapLength() const { return gapEnd_ - gapStart_; }
    // Moves the gap so that it starts before the character at index i (0-based).
    void moveGap(size_t i);
    void reserveGap(size_t length);

    std::string buffer_;
    size_t gapStart_ = 0;
    size_t gapEnd_ = 0;
};

// Runs `scan` over `text` held as a GapText and puts the edited text back, also when the scan
// returns early with an error code.
template <class Scan>
decltype(auto) scanWithGap(WorkText& text, Scan scan) {
    GapText gapText(std::move(text));
    struct PutBack {
        WorkText& text;
        GapText& gapText;
        ~PutBack() { text = std::move(gapText).release(); }
    } putBack{text, gapText};
    return scan(gapText);
}

}  // namespace zolt::syntax
