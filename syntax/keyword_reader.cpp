// The readers of Zolt Russian and Zolt English: vocabulary replacement, the nesting check and the
// finishing steps. The if-block builder lives in if_blocks.cpp.
#include "syntax/keyword_reader.h"

#include <span>
#include <string>
#include <vector>

#include "syntax/gap_text.h"
#include "text/cp1251.h"

namespace zolt::syntax {

namespace {

// WholeWord rows go through ReplaceWord with a letter predicate; Anywhere rows go through
// ReplaceAll, where a trailing '(' in the surface form is what bounds the match.
enum class Match { Anywhere, WholeWord };

// One vocabulary replacement, written in UTF-8.
struct WordRow {
    // Tables are written in UTF-8 and converted by toCp1251 on first use, since the editor text is
    // Windows-1251.
    const char* surface;
    const char* internal;
    Match match;
};

// The same, in Windows-1251.
struct Replacement {
    std::string surface;
    std::string internal;
    Match match;
};

// Shared by every vocabulary through russianBuiltins; two surface forms map to int(.
constexpr WordRow kRussianFunctions[] = {
    {"знак(", "sgn(", Match::Anywhere},     {"целая(", "int(", Match::Anywhere},
    {"целое(", "int(", Match::Anywhere},    {"модуль(", "abs(", Match::Anywhere},
    {"корень(", "sqroot(", Match::Anywhere},
};

// Names of colours and settings must stand as whole words; the call names end in '(' and are
// replaced anywhere.
constexpr WordRow kRussianPainterWords[] = {
    {"цветлиний", "coloroflines", Match::WholeWord},
    {"толщиналиний", "widthoflines", Match::WholeWord},
    {"цветзаполнения", "coloroffilling", Match::WholeWord},
    {"белый", "white", Match::WholeWord},
    {"чёрный", "black", Match::WholeWord},
    {"красный", "red", Match::WholeWord},
    {"оранжевый", "orange", Match::WholeWord},
    {"жёлтый", "yellow", Match::WholeWord},
    {"зелёный", "green", Match::WholeWord},
    {"голубой", "blue", Match::WholeWord},
    {"синий", "darkblue", Match::WholeWord},
    {"фиолетовый", "violet", Match::WholeWord},
    {"коричневый", "brown", Match::WholeWord},
    {"серый", "grey", Match::WholeWord},
    {"овал(", "ellipse(", Match::Anywhere},
    {"прямоугольник(", "rectangle(", Match::Anywhere},
    {"круг(", "circle(", Match::Anywhere},
    {"отрезок(", "line(", Match::Anywhere},
    {"линиядо(", "lineto(", Match::Anywhere},
    {"перов(", "moveto(", Match::Anywhere},
    {"точка(", "point(", Match::Anywhere},
    {"цвет(", "color(", Match::Anywhere},
    {"остаток(", "remainder(", Match::Anywhere},
    {"закрашивание(", "painting(", Match::Anywhere},
};

constexpr WordRow kRussianBoardWords[] = {
    {"крестик", "tit", Match::WholeWord},   {"нолик", "tat", Match::WholeWord},
    {"пустая", "empty", Match::WholeWord},  {"ход(", "move(", Match::Anywhere},
    {"клетка(", "square(", Match::Anywhere}, {"остаток(", "remainder(", Match::Anywhere},
};

// Keywords in the order they are replaced: if, then, else, goto, random.
constexpr WordRow kRussianKeywords[] = {
    {"если", "ifdo", Match::Anywhere},          {"тогда", "thend", Match::Anywhere},
    {"иначе", "elsed", Match::Anywhere},        {"переходна", "gotodopol", Match::Anywhere},
    {"случайное", "rnddopoln", Match::Anywhere},
};
constexpr WordRow kEnglishKeywords[] = {
    {"if", "ifdo", Match::Anywhere},     {"then", "thend", Match::Anywhere},
    {"else", "elsed", Match::Anywhere},  {"goto", "gotodopol", Match::Anywhere},
    {"random", "rnddopoln", Match::Anywhere},
};

// Connectives: "or" before "and" (so "или" goes before the "и" it contains).
constexpr WordRow kRussianConnectives[] = {{"или", "|", Match::WholeWord}, {"и", "&", Match::WholeWord}};
constexpr WordRow kEnglishConnectives[] = {{"or", "|", Match::WholeWord}, {"and", "&", Match::WholeWord}};

// Rows keep the order of the parts and of each table, which is the order applyAll replaces them
// in: for Painter and Board, the functions come before the vocabulary words.
std::vector<Replacement> toCp1251(std::initializer_list<std::span<const WordRow>> parts) {
    std::vector<Replacement> rows;
    for (auto part : parts)
        for (const WordRow& row : part)
            rows.push_back({mindloom::utf8ToCp1251(row.surface).text, row.internal, row.match});
    return rows;
}

// Each list is built once, on the first call, and returned by reference from then on; vocabularies
// other than Painter and Board get the functions alone.
const std::vector<Replacement>& russianBuiltins(zolt::VocabularyKind vocabulary) {
    static const std::vector<Replacement> painter = toCp1251({kRussianFunctions, kRussianPainterWords});
    static const std::vector<Replacement> board = toCp1251({kRussianFunctions, kRussianBoardWords});
    static const std::vector<Replacement> functionsOnly = toCp1251({kRussianFunctions});
    switch (vocabulary) {
        case zolt::VocabularyKind::Painter: return painter;
        case zolt::VocabularyKind::Board: return board;
        default: return functionsOnly;
    }
}

void applyAll(WorkText& text, const std::vector<Replacement>& rows, bool (*isWordLetter)(char) = isLowerLetter) {
    // Rows run one after another over the whole text, so each row sees the output of the rows
    // before it.
    for (const Replacement& row : rows) {
        if (row.match == Match::WholeWord) ReplaceWord(text, row.surface, row.internal, isWordLetter);
        else ReplaceAll(text, row.surface, row.internal);
    }
}

bool isComparison(char c) {
    // '{', '}' and '~' are written by ReplaceTwoCharacterComparisons and '$' by
    // MarkEqualityInConditions. ExpandComparisonChains runs after both, so every comparison is one
    // character here.
    return c == '<' || c == '>' || c == '{' || c == '}' || c == '~' || c == '$';
}

}  // namespace

// Runs before RemoveSpaces in ReadKeywordSyntax: once spaces are gone, 'a or b' is 'aorb' and no
// longer a whole word.
void ReplaceConnectives(WorkText& text, bool russian, bool (*isWordLetter)(char)) {
    static const std::vector<Replacement> ru = toCp1251({kRussianConnectives});
    static const std::vector<Replacement> en = toCp1251({kEnglishConnectives});
    applyAll(text, russian ? ru : en, isWordLetter);
}

void TranslateRussianBuiltins(WorkText& text, zolt::VocabularyKind vocabulary) {
    applyAll(text, russianBuiltins(vocabulary));
}

int CheckCallAfterParenthesis(std::string_view text) {
    // For '(a)(b)' this returns kNothingBetweenBrackets. It runs after RemoveSpaces, so a space
    // between the parentheses does not hide the pair.
    return text.find(")(") == std::string_view::npos ? 0 : kNothingBetweenBrackets;
}

// Matched anywhere because spaces are already gone: 'if a>b then x=1' arrives as 'ifa>bthenx=1',
// with no word boundaries left.
void ReplaceKeywords(WorkText& text, bool russian) {
    static const std::vector<Replacement> ru = toCp1251({kRussianKeywords});
    static const std::vector<Replacement> en = toCp1251({kEnglishKeywords});
    applyAll(text, russian ? ru : en);
}

int CheckIfNesting(std::string_view text) {
    // level counts conditions open between an 'ifdo' and its 'thend'; depth[level] is the
    // parenthesis balance of the innermost one, indexed from 1. For 'ifdo(a))thend' the balance
    // goes 1, 0, -1, and kIfWithoutThen comes back.
    int level = 0;
    long depth[kMaxConditionLevels + 1] = {};
    for (Pos p = 1; p <= lastPos(text); ++p) {
        const char c = charAt(text, p);
        if (level > 0) {
            if (c == '(') ++depth[level];
            if (c == ')' && --depth[level] < 0) return kIfWithoutThen;
        }
        if (endsAt(text, p, "ifdo")) {
            if (level == kMaxConditionLevels) return kConditionsTooDeep;
            depth[++level] = 0;
        } else if (endsAt(text, p, "thend")) {
            if (--level < 0) return kThenWithoutIf;
        }
    }
    return level > 0 ? kIfWithoutThen : 0;
}

void ReplaceTwoCharacterComparisons(WorkText& text) {
    PairToChar(text, '<', '=', '{');
    PairToChar(text, '>', '=', '}');
    PairToChar(text, '<', '>', '~');
}

void MarkEqualityInConditions(WorkText& text) {
    // Like CheckIfNesting, level counts open conditions, but it never drops below zero. The '='
    // left outside conditions are the assignments, the only use CheckSeparators accepts for '='.
    int level = 0;
    for (Pos p = 1; p <= lastPos(text); ++p) {
        if (level > 0 && text[p - 1] == '=') text[p - 1] = '$';
        if (endsAt(text, p, "ifdo")) ++level;
        else if (endsAt(text, p, "thend") && level > 0) --level;
    }
}

void CloseGotoArguments(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        constexpr std::string_view kGoto = "gotodopol";
        // Positions are 1-based and find returns 0 when nothing is found. The ')' goes before the
        // first ';' after the inserted '(', so 'gotodopolm1;' becomes 'gotodopol(m1);'.
        Pos p = text.find(kGoto, 1);
        while (p > 0) {
            const Pos open = p + static_cast<Pos>(kGoto.size());
            text.insert(open, "(");
            const Pos end = text.find(";", open + 1);
            if (end > 0) text.insert(end, ")");
            p = text.find(kGoto, open + 1);
        }
    });
}

void ExpandComparisonChains(WorkText& text) {
    scanWithGap(text, [](GapText& text) {
        // For every open parenthesis level: where the operand after the last comparison starts
        // (0: no comparison yet in the current operand of '&' or '|').
        std::vector<Pos> afterComparison{0};
        for (Pos p = 1; p <= text.size(); ++p) {
            const char c = text.at(p);
            if (c == '(') {
                afterComparison.push_back(0);
            } else if (c == ')') {
                // Closing the parenthesis that encloses a chain ends it; the chain around a
                // parenthesised operand goes on.
                if (afterComparison.size() > 1) afterComparison.pop_back();
                else afterComparison.back() = 0;
            } else if (c == '|' || c == '&' || c == ';' || c == '\n' || c == ',') {
                afterComparison.back() = 0;
            } else if (isComparison(c)) {
                const Pos start = afterComparison.back();
                if (start > 0) {
                    // middle is '&' plus the operand between the previous comparison and this one.
                    // For 'a<b<c', at the second '<' start is 3, '&b' goes in before it to give
                    // 'a<b&b<c', and p moves to the shifted '<'. For 'a<(b)<c' the pair is popped
                    // first, so '&(b)' goes in.
                    const std::string middle = '&' + text.substr(start, p - start);
                    text.insert(p, middle);
                    p += static_cast<Pos>(middle.size());
                }
                afterComparison.back() = p + 1;
            }
        }
    });
}

void CompleteRandomCalls(WorkText& text, bool evenBeforeParenthesis) {
    scanWithGap(text, [evenBeforeParenthesis](GapText& text) {
        constexpr std::string_view kRandom = "rnddopoln";
        Pos p = text.find(kRandom, 1);
        while (p > 0) {
            const Pos after = p + static_cast<Pos>(kRandom.size());
            // With the flag, 'rnddopoln(6)' becomes 'rnddopoln()(6)'; without it, that call is
            // left as it is.
            if (evenBeforeParenthesis || text.at(after) != '(') text.insert(after, "()");
            p = text.find(kRandom, after);
        }
    });
}

void FinishReading(WorkText& text) {
    CloseGotoArguments(text);
    ExpandComparisonChains(text);
    CompleteRandomCalls(text);
}

// Order matters here. ReplaceTwoCharacterComparisons runs before MarkEqualityInConditions, or '<='
// in a condition would turn into '<$' and never become '{'. MarkEqualityInConditions runs before
// BuildIfBlocks, which turns 'thend' into ')' and so removes the ends of the conditions. Any error
// code stops the pass at once.
int ReadKeywordSyntax(WorkText& text, bool russian, zolt::VocabularyKind vocabulary) {
    ReplaceConnectives(text, russian);
    RemoveSpaces(text);
    if (russian) TranslateRussianBuiltins(text, vocabulary);
    if (int code = CheckCallAfterParenthesis(text)) return code;
    ReplaceKeywords(text, russian);
    if (int code = CheckIfNesting(text)) return code;
    ReplaceTwoCharacterComparisons(text);
    MarkEqualityInConditions(text);
    if (int code = BuildIfBlocks(text)) return code;
    FinishReading(text);
    return 0;
}

int ReadZoltRussian(WorkText& text, zolt::VocabularyKind vocabulary) {
    return ReadKeywordSyntax(text, true, vocabulary);
}

int ReadZoltEnglish(WorkText& text, zolt::VocabularyKind vocabulary) {
    return ReadKeywordSyntax(text, false, vocabulary);
}

}  // namespace zolt::syntax
