// The highlighting analysis: canonical keywords, bold spans, red called names and DrawMode.
#include <gtest/gtest.h>

#include "syntax/highlighting.h"
#include "syntax/syntaxes.h"
#include "syntax/writers.h"
#include "tests/syntax/program_corpus.h"
#include "tests/syntax/syntax_test_text.h"

namespace zolt::syntax {
namespace {

using test::cp;
using test::shown;

// Runs ComputeHighlighting on the cp form of the UTF-8 text. A nullopt result records a non-fatal
// failure and returns a default Highlighting, so the calling test goes on and fails on its own
// comparisons instead of throwing on value().
Highlighting analyse(const char* utf8, int syntax, VocabularyKind vocabulary = VocabularyKind::Painter) {
    auto result = ComputeHighlighting(cp(utf8), syntax, vocabulary);
    EXPECT_TRUE(result.has_value());
    return result.value_or(Highlighting{});
}

// Ranges are a 1-based start and a length: in "if a<b then x=1" the "Then" starts at the eighth
// character and gives {8, 4}. Comparing whole vectors also fixes the order in which spans are
// reported, which need not follow position, as the Basic "end if" case with {5, 2} before {1, 6}
// shows.
struct SpellingCase {
    const char* editor;    // UTF-8
    int syntax;
    const char* expected;  // UTF-8
    std::vector<TextRange> bold;
};

class HighlightSpellingTest : public ::testing::TestWithParam<SpellingCase> {};

// The length check keeps the rewritten text the same size as the editor text, so spans found in
// one are valid positions in the other. For example, "go   to m" becomes "Go to   m", with the
// extra blanks moved after the keyword.
TEST_P(HighlightSpellingTest, WritesCanonicalKeywordsInBold) {
    const SpellingCase& c = GetParam();
    const Highlighting h = analyse(c.editor, c.syntax);
    EXPECT_EQ(shown(h.text), shown(cp(c.expected)));
    EXPECT_EQ(h.text.size(), cp(c.editor).size());
    EXPECT_EQ(h.bold, c.bold);
}

// Zolt English still finds a keyword glued inside a word ("diff") or split by a blank ("i f").
// Quoted text is skipped, and syntax -1 leaves both the text and the bold spans untouched.
const SpellingCase kSpellingCases[] = {
    {"if a<b then x=1", kZoltEnglish, "If a<b Then x=1", {{1, 2}, {8, 4}}},
    {"go   to m", kZoltEnglish, "Go to   m", {{1, 5}}},
    {"GOTO m", kZoltEnglish, "Goto m", {{1, 4}}},
    {"diff", kZoltEnglish, "dIff", {{2, 2}}},
    {"i f x", kZoltEnglish, "If  x", {{1, 2}}},
    {"x=\"if\" if", kZoltEnglish, "x=\"if\" If", {{8, 2}}},
    {"x=RANDOM", kZoltEnglish, "x=Random", {{3, 6}}},
    {"ЕСЛИ a ТОГДА b ИНАЧЕ c", kZoltRussian, "Если a Тогда b Иначе c", {{1, 4}, {8, 5}, {16, 5}}},
    {"переход на м; ПЕРЕХОДНА к", kZoltRussian, "Переход на м; Переходна к", {{1, 10}, {15, 9}}},
    {"x=случайное", kZoltRussian, "x=Случайное", {{3, 9}}},
    {"end if", kBasic, "End IF", {{5, 2}, {1, 6}}},
    {"If a Then b Else c: EndIf: Goto m", kBasic, "IF a THEN b ELSE c: EndIF: GOTO m",
     {{1, 2}, {24, 2}, {6, 4}, {13, 4}, {28, 4}, {21, 5}}},
    {"BEGIN x:=1; End", kPascal, "Begin x:=1; End", {{1, 5}, {13, 3}}},
    {"x:=1; BEGIN y:=2; END; z:=3; end", kPascal, "x:=1; begin y:=2; end; z:=3; End",
     {{7, 5}, {19, 3}, {30, 3}}},
    {"IF (a) GOTO m; ELSE x", kCpp, "if (a) goto m; else x", {{8, 4}, {16, 4}, {1, 2}}},
    {"if x", -1, "if x", {}},
};

INSTANTIATE_TEST_SUITE_P(Syntaxes, HighlightSpellingTest, ::testing::ValuesIn(kSpellingCases));

struct RedCase {
    const char* editor;  // UTF-8
    int syntax;
    std::vector<TextRange> red;
    VocabularyKind vocabulary = VocabularyKind::Painter;
};

class HighlightRedNameTest : public ::testing::TestWithParam<RedCase> {};

TEST_P(HighlightRedNameTest, MarksUnknownCalledNames) {
    const RedCase& c = GetParam();
    EXPECT_EQ(analyse(c.editor, c.syntax, c.vocabulary).red, c.red) << c.editor;
}

// In "x=Line to(1,2)+ bar (3)" the range {16, 5} starts at the blank after '+' and covers " bar ",
// both blanks included. A name known in one syntax can be red in another: sqrt is unknown to
// Basic, and sqr to Pascal and C++. In C++ "or" is no connective, so "a or " is the called name.
const RedCase kRedCases[] = {
    {"foo(1)", kZoltEnglish, {{1, 3}}},
    {"x=Line to(1,2)+ bar (3)", kZoltEnglish, {{16, 5}}},
    {"Линия до(1,2); Сдвиг(1)", kZoltRussian, {{15, 6}}},
    {"Линия до(1,2)", kZoltEnglish, {{1, 8}}},
    {"x=sqr(2)+sqrt(2)", kBasic, {{10, 4}}},
    {"x=sqr(2)+sqrt(2)", kPascal, {{3, 3}}},
    {"x=sqr(2)+sqrt(2)", kCpp, {{3, 3}}},
    // Keywords and connectives are separators, never called names.
    {"x=a or (b)", kZoltEnglish, {}},
    {"x=a or (b)", kCpp, {{3, 5}}},
    {"x=a или (b)", kZoltRussian, {}},
    {"begin(x)", kPascal, {}},
    {"x=f()+()", kZoltEnglish, {{3, 1}}},
    // The red stretch starts just after the previous separator, blanks included.
    {"Ход(1,2); Клетка(1,2); line(1,2,3,4)", kZoltRussian, {{23, 5}}, VocabularyKind::Board},
    {"move(1,2); square(1,2)", kZoltEnglish, {}, VocabularyKind::Board},
};

INSTANTIATE_TEST_SUITE_P(Names, HighlightRedNameTest, ::testing::ValuesIn(kRedCases));

// Only line calls set Canvas; point and color calls, and text with no graphics call, leave
// PixelBuffer. Under the board vocabulary, line does not count as a drawing call.
TEST(HighlightDrawMode, IsSetByDrawingCallsOnly) {
    EXPECT_EQ(analyse("Отрезок(1,2,3,4)", kZoltRussian).drawMode, zolt::DrawMode::Canvas);
    EXPECT_EQ(analyse("line(1,2,3,4)", kZoltEnglish).drawMode, zolt::DrawMode::Canvas);
    EXPECT_EQ(analyse("Line To(1,2)", kCpp).drawMode, zolt::DrawMode::Canvas);
    EXPECT_EQ(analyse("point(x,y,color(x,y))", kZoltEnglish).drawMode, zolt::DrawMode::PixelBuffer);
    EXPECT_EQ(analyse("Точка(x,y,Цвет(x,y))", kZoltRussian).drawMode, zolt::DrawMode::PixelBuffer);
    EXPECT_EQ(analyse("x=1", kZoltEnglish).drawMode, zolt::DrawMode::PixelBuffer);
    // Russian graphics words count only in Zolt Russian, where they are known.
    EXPECT_EQ(analyse("Отрезок(1,2,3,4)", kZoltEnglish).drawMode, zolt::DrawMode::PixelBuffer);
    EXPECT_EQ(analyse("line(1,2,3,4)", kZoltEnglish, VocabularyKind::Board).drawMode, zolt::DrawMode::PixelBuffer);
}

// In each of the five surface texts of every stored program, the highlighting finds the draw
// mode stored with it and no unknown called name.
TEST(HighlightStoredPrograms, DrawModeAndKnownNamesMatchTheLibraries) {
    // Only stored programs with syntax below zero, which are in the internal notation, are used.
    // writeSurface renders each one in every syntax from 0 to kSyntaxCount - 1. Requiring more
    // than 100 checks fails a corpus that loads empty.
    int checked = 0;
    for (const corpus::Program& program : corpus::load()) {
        if (program.syntax >= 0) continue;
        for (int syntax = 0; syntax < kSyntaxCount; ++syntax) {
            const std::string surface = writeSurface(syntax, program.text, program.vocabulary);
            const auto found = ComputeHighlighting(surface, syntax, program.vocabulary);
            // ASSERT stops the test here, because found is dereferenced just below.
            ASSERT_TRUE(found.has_value());
            // The draw mode is compared for painter programs only, while red names are checked for
            // every vocabulary.
            if (program.vocabulary == VocabularyKind::Painter) {
                EXPECT_EQ(found->drawMode, program.drawMode) << program.header << " in syntax " << syntax;
            }
            EXPECT_EQ(found->red, std::vector<TextRange>{}) << program.header << " in syntax " << syntax << ": "
                                                            << shown(surface);
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// latinTwin is the name spelled with Latin look-alikes, and is empty when some letter has none.
// mixed is set when the name holds both scripts.
struct LookAlikeCase {
    const char* editor;  // UTF-8
    int syntax;
    std::vector<LookAlikeName> expected;  // twins in Windows-1251, which for them is ASCII
};

class HighlightLookAlikeTest : public ::testing::TestWithParam<LookAlikeCase> {};

TEST_P(HighlightLookAlikeTest, MarksNamesThatCanBeTakenForOthers) {
    const LookAlikeCase& c = GetParam();
    const std::vector<LookAlikeName> found = analyse(c.editor, c.syntax, VocabularyKind::Board).lookAlike;
    // The size is asserted first, so the index loop never reads past either vector.
    ASSERT_EQ(found.size(), c.expected.size()) << c.editor;
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].range, c.expected[i].range) << c.editor << " #" << i;
        EXPECT_EQ(found[i].mixed, c.expected[i].mixed) << c.editor << " #" << i;
        EXPECT_EQ(found[i].latinTwin, c.expected[i].latinTwin) << c.editor << " #" << i;
    }
}

// Twins follow the letter's shape, not its case: lower-case в has the twin B, м the twin M, х the
// twin x. Keywords such as Если and library names such as Клетка are not reported.
const LookAlikeCase kLookAlikeCases[] = {
    // The standard player's Cyrillic names beside the Latin x and y (positions count bytes).
    {"A=A-В; В=1; ХХ=X; УУ=Y;", kZoltEnglish,
     {{{5, 1}, false, "B"}, {{8, 1}, false, "B"}, {{13, 2}, false, "XX"}, {{19, 2}, false, "YY"}}},
    {"хх=x; в=0", kZoltRussian, {{{1, 2}, false, "xx"}, {{7, 1}, false, "B"}}},
    // Latin and Cyrillic in one name; a Cyrillic letter without a Latin twin leaves none.
    {"Most=Mоst+1", kZoltEnglish, {{{6, 4}, true, "Most"}}},
    {"nд=1", kBasic, {{{1, 2}, true, ""}}},
    {"а1_в=2", kCpp, {{{1, 4}, false, "a1_B"}}},
    // Ordinary names in one script, keywords, quoted text and numbers are left alone.
    {"Если Клетка(x,y)=пустая Тогда Ход(x,y); Переход на м1", kZoltRussian, {{{52, 2}, false, "M1"}}},
    {"If Sum>=Most Then Most=Sum; N1=4", kZoltEnglish, {}},
    {"x=\"хх\"; дом=12", kZoltEnglish, {}},
};

INSTANTIATE_TEST_SUITE_P(Names, HighlightLookAlikeTest, ::testing::ValuesIn(kLookAlikeCases));

// 305 copies of "if " give 305 keywords three characters apart. Index 298 holds the 299th at 1 +
// 298 * 3 = 895, and index 299 holds the 305th at 1 + 304 * 3 = 913, so the 300th to 304th are
// dropped.
TEST(HighlightSpans, KeepTheFirst299AndTheLast) {
    std::string text;
    for (int i = 0; i < 305; ++i) text += "if ";
    const Highlighting h = analyse(text.c_str(), kZoltEnglish);
    ASSERT_EQ(h.bold.size(), kMaxKeywordSpans);
    EXPECT_EQ(h.bold[0], (TextRange{1, 2}));
    EXPECT_EQ(h.bold[298], (TextRange{1 + 298 * 3, 2}));
    EXPECT_EQ(h.bold[299], (TextRange{1 + 304 * 3, 2}));
}

// Each scan offers a pause once per 200 characters. The 198 characters plus the appended blank
// make 199, under the first mark, so no call comes. For 450 characters each of the five C++ scans
// reaches the marks at 200 and 400, which gives ten calls. typing returns true at allowed 2 and 1
// and false at 0; the pass then ends with nullopt and no fourth call, leaving allowed at 0.
TEST(HighlightPauses, OfferedEvery200CharactersAndCanAbandonThePass) {
    const std::string shortText(198, 'x');  // the name scan also sees one appended blank
    int calls = 0;
    auto count = [&] {
        ++calls;
        return true;
    };
    EXPECT_TRUE(ComputeHighlighting(shortText, kZoltEnglish, VocabularyKind::Painter, count).has_value());
    EXPECT_EQ(calls, 0);

    const std::string longText(450, 'x');
    calls = 0;
    EXPECT_TRUE(ComputeHighlighting(longText, kCpp, VocabularyKind::Painter, count).has_value());
    // Three keyword scans, the called-name scan and the look-alike scan (both of which also see
    // the appended blank), two pauses each.
    EXPECT_EQ(calls, 10);

    int allowed = 3;
    auto typing = [&] { return --allowed > 0; };
    EXPECT_FALSE(ComputeHighlighting(longText, kZoltEnglish, VocabularyKind::Painter, typing).has_value());
    EXPECT_EQ(allowed, 0);
}

}  // namespace
}  // namespace zolt::syntax
