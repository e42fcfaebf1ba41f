// The writers of the two keyword syntaxes, "Zolt Russian" and "Zolt English": the internal
// notation with its reserved words spelled out and parenthesised then- and else-parts.
#include "syntax/surface_names.h"
#include "syntax/writers.h"
#include "text/cp1251.h"

namespace zolt::syntax {
namespace {

// The words one keyword syntax writes for the internal markers; then opens a parenthesis, elsePart
// closes it and opens another, and the " ) " written for d_a_l: closes the last one.
struct KeywordSpelling {
    std::string then;
    std::string elsePart;
    std::string gotoWord;
    std::string orWord;
    std::string andWord;
    std::string ifWord;
};

// Converts a UTF-8 literal into Windows-1251, the encoding of the text and of the rename tables.
std::string cp(const char* utf8) { return mindloom::utf8ToCp1251(utf8).text; }

const KeywordSpelling& spelling(bool russian) {
    // Function-local statics: the Russian words are converted once, on the first call.
    static const KeywordSpelling kRussian{cp(" Тогда ("), cp(" ) Иначе ("), cp(" Переход на "),
                                          cp("  или "),   cp("  и "),       cp(" Если (")};
    static const KeywordSpelling kEnglish{" Then (", " ) Else (", " Go to ", "  or ", "  and ", " If ("};
    return russian ? kRussian : kEnglish;
}

void writeKeywordSyntax(WorkText& text, bool russian, zolt::VocabularyKind vocabulary) {
    const KeywordSpelling& words = spelling(russian);
    DropEmptyStatements(text);
    // Runs before "ifdo(" and "gotodopol(" are replaced below, since both steps find their places
    // by those internal spellings.
    InsertThenMarkers(text, words.then);
    CloseGotos(text);

    ReplaceAll(text, "$", "=");
    ReplaceAll(text, "~", "<>");
    ReplaceAll(text, "}", ">=");
    ReplaceAll(text, "{", "<=");
    ReplaceAll(text, "d_a_l:", " ) ");
    ReplaceAll(text, "elsed:", words.elsePart);
    ReplaceAll(text, "gotodopol(", words.gotoWord);
    ReplaceAll(text, "|", words.orWord);
    ReplaceAll(text, "&", words.andWord);
    ReplaceAll(text, "ifdo(", words.ifWord);
    // Table 0 or 1, the same numbers writeSurface uses for these two syntaxes.
    ApplyRenames(text, builtinSpellings(russian ? 0 : 1, vocabulary));
    if (russian) {
        // Russian adds whole-word renames after the plain ones.
        ApplyWordRenames(text, russianWordSpellings(vocabulary));
        ApplyWordRenames(text, russianPenSpellings(vocabulary));
    }

    SpaceAfter(text, ";:");
    CollapseEmptyLines(text);
    TrimOuterLineBreaks(text);
}

}  // namespace

void WriteRussian(WorkText& text, zolt::VocabularyKind vocabulary) { writeKeywordSyntax(text, true, vocabulary); }

void WriteEnglish(WorkText& text, zolt::VocabularyKind vocabulary) { writeKeywordSyntax(text, false, vocabulary); }

}  // namespace zolt::syntax
