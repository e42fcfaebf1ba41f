// The Pascal writer: ":=" assignments, begin ... end blocks, and the whole program inside
// "Begin" ... "End.".
#include "syntax/surface_names.h"
#include "syntax/writers.h"

namespace zolt::syntax {

void WritePascal(WorkText& text, zolt::VocabularyKind vocabulary) {
    DropEmptyStatements(text);
    // Runs while comparisons are still written "$", so only assignments become ":="; the "$"
    // turned into '=' afterwards stays a comparison.
    ReplaceAll(text, "=", ":=");
    EndOpenLines(text);
    ReplaceAll(text, "$", "=");
    ReplaceAll(text, "~", "<>");
    ReplaceAll(text, "}", ">=");
    ReplaceAll(text, "{", "<=");
    // Pascal's block words cannot be names: they are renamed wherever they occur.
    ReplaceAll(text, "begin", "Label__1");
    ReplaceAll(text, "end", "Label__2");

    MarkGroups(text);
    InsertThenMarkers(text, " then { ");
    CloseGotos(text);
    ReplaceAll(text, "|", "  or ");
    ReplaceAll(text, "&", "  and ");
    ReplaceAll(text, "d_a_l:", "};");
    ReplaceAll(text, "elsed:", " } else { ");
    ReplaceAll(text, "gotodopol(", " goto ");
    ReplaceAll(text, "ifdo(", "if (");

    TidySemicolons(text);
    ReplaceRepeatedly(text, "  ", " ");
    ReplaceAll(text, "{;{", "{{");
    ReplaceAll(text, "{; {", "{ {");
    MergeDoubledGroups(text);
    // The braces become block words only now, after any begin and end of the program itself were
    // renamed, so the written ones are kept.
    ReplaceAll(text, "{", " Begin ");
    ReplaceAll(text, "}", " end ");
    ApplyRenames(text, builtinSpellings(3, vocabulary));
    // Drops the ';' just before end, in each of its four spacings.
    ReplaceAll(text, "; end;", " end;");
    ReplaceAll(text, "; end ", " end ");
    ReplaceAll(text, ";end ", " end ");
    ReplaceAll(text, ";end;", " end;");
    ReplaceAll(text, ":;", ":");
    SpaceAfter(text, ";");
    SpaceAfter(text, ":", {}, true);
    TrimOuterLineBreaks(text);
    // The whole program sits inside Begin ... End., on lines of their own.
    text = "Begin\r\n" + text + "\r\nEnd.";
}

}  // namespace zolt::syntax
