// The Basic writer: statements separated by ':' and line ends, labels on lines of their own,
// IF ... THEN blocks closed by "End IF", and no statement groups.
#include "syntax/gap_text.h"
#include "syntax/surface_names.h"
#include "syntax/writers.h"

namespace zolt::syntax {
namespace {

// Every label colon (elsed: and d_a_l: included) ends its line, and the label starts one.
void PutLabelsOnOwnLines(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        Pos lastSeparator = 0;
        for (Pos p = 1; p <= text.size(); ++p) {
            if (text.at(p) == ':') {
                text.breakLineAfter(p);
                if (lastSeparator > 0 && text.at(lastSeparator) != '\n') p += text.breakLineAfter(lastSeparator);
            }
            if (isSeparator(text.at(p))) lastSeparator = p;
        }
    });
}

// ';' ends a Basic line silently and separates statements inside one as ':'.
void WriteStatementSeparators(WorkText& text) {
    ReplaceRepeatedly(text, ";;", ";");
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ';') {
            out += text[i];
            continue;
        }
        const bool endsLine = i + 1 == text.size() || text[i + 1] == '\r';
        if (!endsLine) out += ':';
    }
    text = std::move(out);
}

void WriteEndIfs(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        for (Pos p = text.find("d_a_l:", 1); p != 0; p = text.find("d_a_l:", p)) {
            text.replace(p, 6, "End IF");
            p += 6 + text.breakLineAfter(p - 1);
        }
    });
}

void WriteElses(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        for (Pos p = text.find("elsed:", 1); p != 0; p = text.find("elsed:", p)) {
            text.replace(p, 6, " ELSE ");
            const Pos end = p + 5;
            Pos inserted = text.breakLineAfter(p - 1);
            inserted += text.breakLineAfter(end + 2);
            p += 6 + inserted;
        }
    });
}

}  // namespace

void WriteBasic(WorkText& text, zolt::VocabularyKind vocabulary) {
    DropEmptyStatements(text);
    ReplaceAll(text, "}", ">=");
    ReplaceAll(text, "{", "<=");
    PutLabelsOnOwnLines(text);
    MarkGroups(text);
    DeleteAll(text, "{");
    DeleteAll(text, "}");
    WriteStatementSeparators(text);
    ReplaceAll(text, "$", "=");
    ReplaceAll(text, "~", "<>");
    InsertThenMarkers(text, " THEN ", true);
    WriteEndIfs(text);
    WriteElses(text);
    CloseGotos(text);
    ReplaceAll(text, "|", "  or ");
    ReplaceAll(text, "&", "  and ");
    ReplaceAll(text, "gotodopol(", " GOTO ");
    ReplaceAll(text, "ifdo(", "IF (");
    ApplyRenames(text, builtinSpellings(2, vocabulary));
    SpaceAfter(text, ":");
    ReplaceAll(text, "\r\n:", "\r\n");
    ReplaceAll(text, "\r\n\r\n", "\r\n");
    TrimOuterLineBreaks(text);
}

}  // namespace zolt::syntax
