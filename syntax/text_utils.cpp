// Text utilities of the syntax layer: character classes and in-place rewrites of WorkText.
#include "syntax/text_utils.h"

#include "engine/errors.h"

namespace zolt::syntax {

namespace {
// Windows-1251 letters lie above 0x7F, and a plain char may hold them as negative values; reading
// them as unsigned keeps range tests like b >= 0xE0 correct.
unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }
// Position 1 is index 0. Callers check p >= 1 first, because a Pos of 0 or less would wrap round
// to a huge size_t.
size_t index(Pos p) { return static_cast<size_t>(p - 1); }
}  // namespace

// Returns false rather than reading past the end, both for p below 1 and when s would overrun the
// text. For example, text "abc", p 3, s "c": index 2 + 1 = 3 fits, so the result is true.
bool startsAt(std::string_view text, Pos p, std::string_view s) {
    if (p < 1 || index(p) + s.size() > text.size()) return false;
    return text.compare(index(p), s.size(), s) == 0;
}

// The start is p minus the length of s, plus 1. For p 5 and s "end" the test is startsAt at 3; a
// start below 1 gives false.
bool endsAt(std::string_view text, Pos p, std::string_view s) {
    const Pos start = p - static_cast<Pos>(s.size()) + 1;
    return start >= 1 && startsAt(text, start, s);
}

// Clamps p into 1 to size + 1, so p 0 or below inserts at the front and any p past the end
// appends.
void insertAt(WorkText& text, Pos p, std::string_view s) {
    if (p < 1) p = 1;
    if (p > lastPos(text) + 1) p = lastPos(text) + 1;
    text.insert(index(p), s);
}

// std::string::erase clips count to what remains, so a count running past the end erases up to the
// end.
void eraseAt(WorkText& text, Pos p, Pos count) {
    if (p < 1 || p > lastPos(text) || count <= 0) return;
    text.erase(index(p), static_cast<size_t>(count));
}

// A from below 1 counts as 1. An empty s, or a from past the end, gives 0, which every caller's
// loop takes as not found. The 0-based result is turned into a position, so "b" in "abc" gives 2.
Pos findFrom(std::string_view text, std::string_view s, Pos from) {
    if (from < 1) from = 1;
    if (s.empty() || index(from) >= text.size()) return 0;
    const size_t found = text.find(s, index(from));
    return found == std::string_view::npos ? 0 : static_cast<Pos>(found) + 1;
}

// The depth count includes position p, so with an open at p the result is the close that brings
// the depth back to 0. For "(a(b))" from p 1 the depth runs 1, 2, 1, 0 and the result is 6. The
// result is 0 if the text ends first.
Pos MatchingClose(std::string_view text, Pos p, char open, char close) {
    long depth = 0;
    for (Pos q = p; q <= lastPos(text); ++q) {
        const char c = charAt(text, q);
        if (c == open) ++depth;
        if (c == close && --depth == 0) return q;
    }
    return 0;
}

// Indices here are 0-based, unlike Pos. A close met with an empty stack is ignored, and opens
// still on the stack at the end keep kNoMatch.
std::vector<size_t> matchingCloses(std::string_view text, char open, char close) {
    std::vector<size_t> matches(text.size(), kNoMatch);
    std::vector<size_t> opened;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == open) {
            opened.push_back(i);
        } else if (text[i] == close && !opened.empty()) {
            matches[opened.back()] = i;
            opened.pop_back();
        }
    }
    return matches;
}

// marked must have at least text.size() entries. The characters that are kept are packed forward
// in their order, without a second buffer.
void eraseMarked(WorkText& text, const std::vector<bool>& marked) {
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!marked[i]) text[kept++] = text[i];
    text.resize(kept);
}

// Returns at the first close that drops the depth below zero, so ")(" gives
// kClosingBracketNotOpened even though the counts are equal.
int CheckBalance(std::string_view text, char open, char close) {
    long depth = 0;
    for (char c : text) {
        if (c == open) ++depth;
        if (c == close && --depth < 0) return kClosingBracketNotOpened;
    }
    return depth == 0 ? 0 : kClosingBracketMissing;
}

bool isLowerLetter(char c) {
    const unsigned char b = byteOf(c);
    return (b >= 'a' && b <= 'z') || b >= 0xE0;
}

bool isLatinLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

bool isLetter(char c) {
    const unsigned char b = byteOf(c);
    return isLowerLetter(c) || (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF);
}

// Marks where a name ends. ExpandIncrements walks back over non-separators to find the name before
// an operator, and SeparateBasicStatements looks only at these characters. The blank and the
// digits are not separators.
bool isSeparator(char c) {
    switch (c) {
        case '\r': case '\n': case '$': case '&': case '(': case ')': case '*': case '+': case ',':
        case '-': case '/': case ':': case ';': case '<': case '=': case '>': case '^': case '{':
        case '|': case '}': case '~':
            return true;
        default:
            return false;
    }
}

// Unlike isSeparator, this includes '(' but leaves out ')', ',', ':', ';', CR and LF.
bool isOperatorChar(char c) {
    switch (c) {
        case '+': case '-': case '*': case '/': case '^': case '<': case '>': case '$': case '~':
        case '|': case '&': case '{': case '}': case '(': case '=':
            return true;
        default:
            return false;
    }
}

// Adding 32 maps A-Z onto a-z and C0-DF onto E0-FF; every other byte, including Ё and ё, is left
// unchanged.
char lowerLetter(char c) {
    const unsigned char b = byteOf(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) return static_cast<char>(b + 32);
    return c;
}

char lowerLatinLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Returns early when from is absent, so the text is not rebuilt. The scan resumes after each
// match, so text produced by to is never searched again: "aaa" with "aa" -> "b" gives "ba".
void ReplaceAll(WorkText& text, std::string_view from, std::string_view to) {
    if (from.empty() || text.find(from) == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t found = text.find(from, i);
        if (found == std::string::npos) break;
        out.append(text, i, found - i);
        out.append(to);
        i = found + from.size();
    }
    out.append(text, i, std::string::npos);
    text = std::move(out);
}

// A match at index 0 is always skipped. A rejected match moves on by only one character, so an
// overlapping later match is still tried. For example, ";end;" with "end" -> "E" gives ";E;".
void ReplaceWord(WorkText& text, std::string_view from, std::string_view to, bool (*isWordLetter)(char)) {
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    size_t copied = 0;
    while ((i = text.find(from, i)) != std::string::npos) {
        const char before = i == 0 ? '\0' : text[i - 1];
        const size_t after = i + from.size();
        const char next = after < text.size() ? text[after] : '\0';
        if (i == 0 || isWordLetter(before) || isWordLetter(next)) {
            ++i;
            continue;
        }
        out.append(text, copied, i - copied);
        out.append(to);
        i = copied = after;
    }
    // copied stays 0 only when nothing was replaced, since index 0 is never replaced; the text is
    // then left as it was.
    if (copied == 0 && out.empty()) return;
    out.append(text, copied, std::string::npos);
    text = std::move(out);
}

void DeleteAll(WorkText& text, std::string_view s) { ReplaceAll(text, s, {}); }

// Does nothing when the character after p is already CR, so an existing break is not doubled; p
// past the end also leaves the text unchanged.
void BreakLineAfter(WorkText& text, Pos p) {
    if (p < 1 || charAt(text, p) == '\n' || charAt(text, p + 1) == '\r') return;
    if (p > lastPos(text)) return;
    insertAt(text, p + 1, "\r\n");
}

// Removes at most one break at each end. A text of a single CR LF loses it at the end and then has
// nothing left to trim at the start.
void TrimOuterLineBreaks(WorkText& text) {
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
    if (text.size() >= 2 && text.compare(0, 2, "\r\n") == 0) text.erase(0, 2);
}

// Either way the result contains no from. Example for the one-pass branch: ";;;" with ";;" -> ";"
// collapses to ";", because each ';' pushed back completes a new ";;" with the one before it.
void ReplaceRepeatedly(WorkText& text, std::string_view from, std::string_view to) {
    if (from.empty() || text.find(from) == std::string::npos) return;
    // When to is not shorter, whole-text ReplaceAll passes repeat until from no longer occurs.
    if (to.size() >= from.size()) {
        while (text.find(from) != std::string::npos) ReplaceAll(text, from, to);
        return;
    }
    // The output is kept free of `from`: each character that completes an occurrence at its end
    // replaces it, and the replacement is pushed again, character by character, since it may
    // complete another occurrence with what stands before it.
    std::string out;
    out.reserve(text.size());
    std::string pending;
    for (char c : text) {
        pending.assign(1, c);
        while (!pending.empty()) {
            out += pending.front();
            pending.erase(0, 1);
            if (out.ends_with(from)) {
                out.resize(out.size() - from.size());
                pending.insert(0, to);
            }
        }
    }
    text = std::move(out);
}

// Three CR LFs in a row become one.
void CollapseEmptyLines(WorkText& text) { ReplaceRepeatedly(text, "\r\n\r\n", "\r\n"); }

// Each completed CR LF c is replaced by c alone, and c cannot complete another match, so
// "a\r\n;\r\n;" becomes "a;;".
void MoveLineStartsUp(WorkText& text, char c) {
    const char from[] = {'\r', '\n', c};
    ReplaceRepeatedly(text, std::string_view(from, 3), std::string_view(&c, 1));  // the line break goes
}

// The ";;" step comes after the move so that it also catches semicolons the move brought together:
// "a;\r\n;" becomes "a;;" and then "a;".
void TidySemicolons(WorkText& text) {
    ReplaceAll(text, " ;", ";");
    MoveLineStartsUp(text, ';');
    ReplaceRepeatedly(text, ";;", ";");
    MoveLineStartsUp(text, '}');
}

// Works left to right without overlap, in either order of the two characters: '<' '=' turns both
// "<=" and "=<" into '{', and "<==" into "{=". With a == b, "|||" becomes "||".
void PairToChar(WorkText& text, char a, char b, char c) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && ((text[i] == a && text[i + 1] == b) || (text[i] == b && text[i + 1] == a))) {
            out += c;
            ++i;
        } else {
            out += text[i];
        }
    }
    text = std::move(out);
}

// For example, "a+b" with '+' becomes "a ++b".
void DoubleOperator(WorkText& text, char c) {
    const char doubled[] = {' ', c, c};
    const char single[] = {c};
    ReplaceAll(text, std::string_view(single, 1), std::string_view(doubled, 3));
}

void LowerCase(WorkText& text, bool latinOnly) {
    for (char& c : text) c = latinOnly ? lowerLatinLetter(c) : lowerLetter(c);
}

// Deletes only the ' ' character; CR, LF and tabs stay.
void RemoveSpaces(WorkText& text) { DeleteAll(text, " "); }

}  // namespace zolt::syntax
