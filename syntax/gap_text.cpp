// The gap buffer of the rewriting scans.
#include "syntax/gap_text.h"

#include <algorithm>

namespace zolt::syntax {

GapText::GapText(WorkText&& text) : buffer_(std::move(text)), gapStart_(buffer_.size()), gapEnd_(buffer_.size()) {}

WorkText GapText::release() && {
    buffer_.erase(gapStart_, gapLength());
    gapStart_ = gapEnd_ = 0;
    return std::move(buffer_);
}

bool GapText::startsAt(Pos p, std::string_view s) const {
    if (p < 1 || p - 1 + static_cast<Pos>(s.size()) > size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (at(p + static_cast<Pos>(i)) != s[i]) return false;
    return true;
}

std::string GapText::substr(Pos p, Pos count) const {
    std::string out;
    if (p < 1) return out;
    for (Pos q = p; q < p + count && q <= size(); ++q) out += at(q);
    return out;
}

Pos GapText::find(std::string_view s, Pos from) {
    if (from < 1) from = 1;
    if (s.empty() || from > size()) return 0;
    // The scans search forward from where they edit: with the gap moved there, the rest of the
    // text is one run of characters.
    moveGap(static_cast<size_t>(from - 1));
    const std::string_view rest = std::string_view(buffer_).substr(gapEnd_);
    const size_t found = rest.find(s);
    return found == std::string_view::npos ? 0 : from + static_cast<Pos>(found);
}

void GapText::insert(Pos p, std::string_view s) {
    p = std::clamp<Pos>(p, 1, size() + 1);
    moveGap(static_cast<size_t>(p - 1));
    reserveGap(s.size());
    std::copy(s.begin(), s.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
    gapStart_ += s.size();
}

void GapText::erase(Pos p, Pos count) {
    if (p < 1 || p > size() || count <= 0) return;
    count = std::min(count, size() - p + 1);
    moveGap(static_cast<size_t>(p - 1));
    gapEnd_ += static_cast<size_t>(count);
}

void GapText::replace(Pos p, Pos count, std::string_view s) {
    erase(p, count);
    insert(p, s);
}

Pos GapText::breakLineAfter(Pos p) {
    if (p < 1 || p > size() || at(p) == '\n' || at(p + 1) == '\r') return 0;
    insert(p + 1, "\r\n");
    return 2;
}

void GapText::moveGap(size_t i) {
    if (i < gapStart_) {
        // The characters [i, gapStart) go to the end of the gap.
        const size_t moved = gapStart_ - i;
        std::copy_backward(buffer_.begin() + static_cast<std::ptrdiff_t>(i),
                           buffer_.begin() + static_cast<std::ptrdiff_t>(gapStart_),
                           buffer_.begin() + static_cast<std::ptrdiff_t>(gapEnd_));
        gapStart_ -= moved;
        gapEnd_ -= moved;
    } else if (i > gapStart_) {
        // The characters after the gap up to index i come before it.
        const size_t moved = i - gapStart_;
        std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(gapEnd_),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(gapEnd_ + moved),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
        gapStart_ += moved;
        gapEnd_ += moved;
    }
}

void GapText::reserveGap(size_t length) {
    if (gapLength() >= length) return;
    // Doubling keeps the cost of all growth linear in the final length.
    const size_t grow = std::max(length, buffer_.size() / 2 + 64);
    buffer_.insert(gapEnd_, grow, '\0');
    gapEnd_ += grow;
}

}  // namespace zolt::syntax
