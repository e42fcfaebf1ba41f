// The intake: load and check the editor text, lower it, let the reader translate it, normalise
// the internal notation and compile it.
#include "syntax/intake.h"

#include <vector>

#include "engine/engine.h"
#include "syntax/gap_text.h"

namespace zolt::syntax {

namespace {

// The empty statement the label steps insert, so that every label stands before a statement of its
// own.
constexpr std::string_view kEmptyStatement = "pusto();";

}  // namespace

void LoadEditorText(WorkText& text, std::string_view editorText) {
    // Texts end at their zero character, as the compiler reads them.
    editorText = editorText.substr(0, editorText.find('\0'));
    text.clear();
    text.reserve(editorText.size() + 64);
    // The CR LF at both ends puts a line break on each side of every line, the first and last
    // included; without the closing one, EndLinesWithSemicolons would leave the last line without
    // its ';'.
    text += "\r\n";
    text += editorText;
    text += "\r\n";
}

int CheckForbiddenCharacters(std::string_view text, ErrorDetails* details) {
    // Only the first forbidden character by position is reported, so for 'a[1]@' details gets '[';
    // with null details, only the code comes back.
    const size_t found = text.find_first_of("#@[]");
    if (found == std::string_view::npos) return 0;
    if (details) details->character = std::string(1, text[found]);
    return kIllegalSymbol;
}

int CheckParenthesisBalance(std::string_view text) { return CheckBalance(text, '(', ')'); }

void FillLabelChains(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        Pos labelColon = 0;
        for (Pos p = 1; p <= text.size(); ++p) {
            const char c = text.at(p);
            if (labelColon > 0 && isOperatorChar(c)) {
                labelColon = 0;
            } else if (c == ':') {
                // p moves by the inserted length, so it stands again on the second colon, which
                // has shifted right, and the inserted characters are never examined.
                if (labelColon > 0) {
                    text.insert(labelColon + 1, kEmptyStatement);
                    p += static_cast<Pos>(kEmptyStatement.size());
                }
                labelColon = p;
            }
        }
    });
}

void CloseTrailingLabel(WorkText& text) {
    bool afterLabel = false;
    for (char c : text) {
        // Only the last colon decides: any operator character after it clears the flag, and a
        // later colon sets it again.
        if (c == ':') afterLabel = true;
        else if (isOperatorChar(c)) afterLabel = false;
    }
    if (afterLabel) text += kEmptyStatement;
}

void EndLinesWithSemicolons(WorkText& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // A CR LF pair is tested against the output built so far. Nothing written yet, or an
            // LF last, means an empty line, so the leading CR LF and blank lines get no ';'.
            // Example: '\r\nx=1\r\n' becomes '\r\nx=1;\r\n'.
            const bool emptyLine = out.empty() || out.back() == '\n';
            if (!emptyLine && out.back() != ';') out += ';';
        }
        out += text[i];
    }
    text = std::move(out);
}

void RemoveDoubledParentheses(WorkText& text) {
    // A pair whose only content is another pair loses the inner one. Taking a pair out never
    // changes whether another pair is doubled (what stands right inside and right after each
    // pair stays the same), so every doubled pair can be found in the text as it is, and a
    // chain '(((x)))' keeps its outer pair.
    const std::vector<size_t> close = matchingCloses(text, '(', ')');
    // Marks are collected first and erased in one pass, so every index from matchingCloses stays
    // valid. For '((x))' the inner pair at 1 and 3 is marked because the ')' at 4 closes the outer
    // pair, leaving '(x)'.
    std::vector<bool> removed(text.size(), false);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '(' || text[i + 1] != '(') continue;
        const size_t inner = close[i + 1];
        if (inner != kNoMatch && inner + 1 < text.size() && text[inner + 1] == ')')
            removed[i + 1] = removed[inner] = true;
    }
    eraseMarked(text, removed);
}

void RemoveOuterParentheses(WorkText& text) {
    const size_t first = text.find_first_not_of("\r\n");
    if (first == std::string::npos || text[first] != '(') return;
    // Pos is 1-based, hence the +1, and MatchingClose gives 0 for an unmatched '('. The close is
    // erased first so that the open position does not shift.
    const Pos open = static_cast<Pos>(first) + 1;
    const Pos close = MatchingClose(text, open);
    if (close == 0) return;
    eraseAt(text, close, 1);
    eraseAt(text, open, 1);
}

int CheckSeparators(std::string_view text) {
    // previous is the last character that passed the filter below; other characters are skipped.
    // Each ':' and '=' is therefore tested against the nearest separator before it, with 0 meaning
    // none yet.
    char previous = 0;
    for (char c : text) {
        if (!(isOperatorChar(c) || c == ':' || c == ';' || c == ',' || c == ')' || c == '\n' || c == '?'))
            continue;
        if (c == ':' && !(previous == ';' || previous == ')' || previous == '\n' || previous == 0))
            return kLabelAfterOperator;
        if (c == '=' && !(previous == ';' || previous == ')' || previous == ':' || previous == '(' ||
                          previous == '\n' || previous == 0))
            return kMisusedAssignment;
        previous = c;
    }
    return 0;
}

void NormaliseInternal(WorkText& text) {
    // RemoveOuterParentheses comes after RemoveDoubledParentheses, so a text starting '((x));'
    // becomes '(x);' and then 'x;'; in the other order it would stop at '(x);'.
    FillLabelChains(text);
    CloseTrailingLabel(text);
    MoveLineStartsUp(text, ';');
    ReplaceRepeatedly(text, ";;", ";");
    MoveLineStartsUp(text, ')');
    EndLinesWithSemicolons(text);
    RemoveDoubledParentheses(text);
    RemoveOuterParentheses(text);
}

int TranslateEditorText(WorkText& text, std::string_view editorText, Reader reader,
                        zolt::VocabularyKind vocabulary, ErrorDetails* details) {
    LoadEditorText(text, editorText);
    // The checks run on the text as loaded, before lowering and before the reader, so a reader
    // never meets a forbidden character or an unbalanced parenthesis.
    if (int code = CheckForbiddenCharacters(text, details)) return code;
    if (int code = CheckParenthesisBalance(text)) return code;
    LowerCase(text);
    if (reader) {
        if (int code = reader(text, vocabulary)) return code;
    }
    NormaliseInternal(text);
    return CheckSeparators(text);
}

int IntakeEditorText(WorkText& text, std::string_view editorText, Reader reader, zolt::Engine& engine,
                     ErrorDetails* details) {
    // The vocabulary comes from the engine, so the reader translates the built-in names of the
    // vocabulary the program is compiled for.
    const zolt::VocabularyKind vocabulary = engine.vocabulary().kind;
    if (int code = TranslateEditorText(text, editorText, reader, vocabulary, details)) return code;
    const int code = engine.CompileProgram(text);
    if (code != 0 && details) *details = engine.errorDetails();
    return code;
}

}  // namespace zolt::syntax
