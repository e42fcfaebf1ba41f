// The C++ writer: "==", "!=", "||", "&&", braced blocks, and increments and compound
// assignments where a statement changes a variable by itself.
#include "syntax/gap_text.h"
#include "syntax/surface_names.h"
#include "syntax/writers.h"

namespace zolt::syntax {
namespace {

bool endsStatement(char c) { return c == ';' || c == '\r' || c == '\n'; }

// Position of the first separator in [from, end), or end.
Pos nextSeparator(const GapText& text, Pos from, Pos end) {
    while (from < end && !isSeparator(text.at(from))) ++from;
    return from;
}

// Rewrites the statement [start, end) if it reads N=N op E. Returns true if the text changed.
bool rewriteSelfAssignment(GapText& text, Pos start, Pos end) {
    const Pos assign = nextSeparator(text, start, end);
    if (assign == start || assign == end || text.at(assign) != '=') return false;
    const Pos op = nextSeparator(text, assign + 1, end);
    if (op == end) return false;
    const char operation = text.at(op);
    if (operation != '+' && operation != '-' && operation != '*' && operation != '/') return false;
    const std::string name = text.substr(start, assign - start);
    if (text.substr(assign + 1, op - assign - 1) != name) return false;
    const std::string operand = text.substr(op + 1, end - op - 1);

    std::string replacement;
    Pos replaced = end - start;
    if (operand == "1" && (operation == '*' || operation == '/')) {
        if (text.at(end) == ';') ++replaced;  // the statement goes, with its ';'
    } else if (operand == "1") {
        replacement = name + operation + operation;
    } else {
        replacement = name + operation + '=' + operand;
    }
    text.replace(start, replaced, replacement);
    return true;
}

void WriteIncrements(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        Pos start = 1;
        for (Pos p = 1; p <= text.size(); ++p) {
            if (!endsStatement(text.at(p))) continue;
            if (rewriteSelfAssignment(text, start, p)) {
                p = start - 1;  // read the rewritten statement again
                continue;
            }
            start = p + 1;
        }
    });
}

}  // namespace

void WriteCpp(WorkText& text, zolt::VocabularyKind vocabulary) {
    DropEmptyStatements(text);
    EndOpenLines(text);
    ReplaceAll(text, "$", "==");
    ReplaceAll(text, "~", "!=");
    ReplaceAll(text, "}", ">=");
    ReplaceAll(text, "{", "<=");
    DoubleOperator(text, '|');
    DoubleOperator(text, '&');
    MarkGroups(text);
    WriteIncrements(text);
    InsertThenMarkers(text, " { ");
    CloseGotos(text);
    ReplaceAll(text, "d_a_l:", " } ");
    ReplaceAll(text, "elsed:", " } else { ");
    ReplaceAll(text, "gotodopol(", " goto ");
    ReplaceAll(text, "ifdo(", "if (");
    ApplyRenames(text, builtinSpellings(4, vocabulary));
    TidySemicolons(text);
    ReplaceAll(text, "};", "}");
    MergeDoubledGroups(text);
    ReplaceAll(text, ":;", ":");
    SpaceAfter(text, ";:|&", "|&");
    TrimOuterLineBreaks(text);
}

}  // namespace zolt::syntax
