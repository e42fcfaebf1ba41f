// Steps that several writers share.
#include "syntax/writer_steps.h"

#include <vector>

#include "syntax/gap_text.h"

namespace zolt::syntax {

void DropEmptyStatements(WorkText& text) { DeleteAll(text, "pusto();"); }

void InsertThenMarkers(WorkText& text, std::string_view marker, bool breakAfter) {
    scanWithGap(text, [marker, breakAfter](GapText& text) {
        bool inCondition = false;
        int depth = 0;
        for (Pos p = 1; p <= text.size(); ++p) {
            const char c = text.at(p);
            if (!inCondition) {
                if (c == '(' && text.endsAt(p, "ifdo(")) {
                    inCondition = true;
                    depth = 1;
                }
                continue;
            }
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) {
                text.insert(p + 1, marker);
                p += static_cast<Pos>(marker.size());
                if (breakAfter) text.breakLineAfter(p);
                inCondition = false;
            }
        }
    });
}

void CloseGotos(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        constexpr std::string_view kGoto = "gotodopol";
        for (Pos p = text.find(kGoto, 1); p != 0; p = text.find(kGoto, p + 1)) {
            const Pos close = text.find(")", p + static_cast<Pos>(kGoto.size()));
            if (close == 0) break;
            text.erase(close, 1);
        }
    });
}

namespace {

// Characters after which a '(' opens a statement group ...
bool endsStatement(char c) { return c == ';' || c == ':' || c == '\r' || c == '\n' || c == ')'; }
// ... and characters after which it belongs to an expression.
bool continuesExpression(char c) {
    switch (c) {
        case '=': case '&': case '|': case '+': case '-': case '*': case '/': case '^':
            return true;
        default:
            return isLowerLetter(c);
    }
}

}  // namespace

void MarkGroups(WorkText& text) {
    bool afterStatementEnd = true;  // a '(' at the very start is a group
    for (char& c : text) {
        if (c == '(') {
            if (afterStatementEnd) c = '{';
        } else if (endsStatement(c)) {
            afterStatementEnd = true;
        } else if (continuesExpression(c)) {
            afterStatementEnd = false;
        }
    }
    std::vector<char> open;  // kinds of the parentheses still open
    for (char& c : text) {
        if (c == '(' || c == '{') {
            open.push_back(c);
        } else if (c == ')' && !open.empty()) {
            if (open.back() == '{') c = '}';
            open.pop_back();
        }
    }
}

void SpaceAfter(WorkText& text, std::string_view after, std::string_view unlessDoubled, bool colonBeforeAssign) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        if (after.find(c) == std::string_view::npos) continue;
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == ' ') continue;
        if (next == c && unlessDoubled.find(c) != std::string_view::npos) continue;
        if (c == ':' && colonBeforeAssign && next == '=') continue;
        out += ' ';
    }
    text = std::move(out);
}

void EndOpenLines(WorkText& text) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find("\r\n", lineStart);
        const bool last = lineEnd == std::string::npos;
        if (last) lineEnd = text.size();
        out.append(text, lineStart, lineEnd - lineStart);
        if (lineEnd > lineStart) {
            const char end = text[lineEnd - 1];
            if (end != ';' && end != '(' && end != ':') out += ';';
        }
        if (last) break;
        out += "\r\n";
        lineStart = lineEnd + 2;
    }
    text = std::move(out);
}

namespace {

// Index of the first character at or after i that is not a blank, or kNoMatch.
size_t skipBlanks(std::string_view text, size_t i) {
    const size_t found = text.find_first_not_of(' ', i);
    return found == std::string_view::npos ? kNoMatch : found;
}

}  // namespace

void MergeDoubledGroups(WorkText& text) {
    // The scan goes left to right. At an opening brace followed (blanks aside) by a second one,
    // the pair merges when the second one's closing brace is followed (blanks aside) by a
    // closing brace; otherwise the scan steps over the second brace, which is then never the
    // outer one of a pair. Merging takes out the outer opening and the inner closing brace and
    // changes nothing a later decision reads, so the decisions are made on the text as it is.
    const std::vector<size_t> close = matchingCloses(text, '{', '}');
    std::vector<bool> removed(text.size(), false);
    size_t steppedOver = kNoMatch;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{' || i == steppedOver) continue;
        const size_t inner = skipBlanks(text, i + 1);
        if (inner == kNoMatch || text[inner] != '{') continue;
        const size_t innerClose = close[inner];
        const size_t after = innerClose == kNoMatch ? kNoMatch : skipBlanks(text, innerClose + 1);
        if (after != kNoMatch && text[after] == '}') removed[i] = removed[innerClose] = true;
        else steppedOver = inner;
    }
    eraseMarked(text, removed);
}

void ApplyRenames(WorkText& text, std::span<const Rename> renames) {
    for (const Rename& r : renames) ReplaceAll(text, r.from, r.to);
}

void ApplyWordRenames(WorkText& text, std::span<const Rename> renames) {
    for (const Rename& r : renames) ReplaceWord(text, r.from, r.to);
}

}  // namespace zolt::syntax
