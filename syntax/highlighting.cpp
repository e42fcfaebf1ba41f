// The analysis behind the keyword highlighting: canonical keywords and bold spans over the text,
// connectives and keywords blanked out of a mask, then the called names checked in the mask.
#include "syntax/highlighting.h"

#include <span>

#include "syntax/syntaxes.h"
#include "text/cp1251.h"

namespace zolt::syntax {

namespace {

// markKeyword reads these together with the match's start position `s`. For example, a
// CapitalAtStart keyword matched at s = 7 is written in its lower-case table spelling.
enum class Spelling {
    Fixed,            // always `form`
    CapitalAtStart,   // `form` when it starts within the first five characters, else lower case
    CapitalAtEnd,     // `form` when it starts within the last six characters, else lower case
};

// A keyword as written in the tables, UTF-8.
struct KeywordRow {
    const char* keyword;
    const char* form;
    const char* spacedForm;  // written instead when the match had spaces inside; may be null
    Spelling spelling = Spelling::Fixed;
};

// Keyword columns must be lower case and without blanks, because findKeyword compares them with a
// window of lowered, blank-free characters. The five tables are placed in keywordsOf by index, so
// their order must follow the syntax numbering.
constexpr KeywordRow kRussianKeywords[] = {
    {"если", "Если", nullptr},           {"тогда", "Тогда", nullptr},
    {"иначе", "Иначе", nullptr},         {"случайное", "Случайное", nullptr},
    {"переходна", "Переходна", "Переход на"},
};
constexpr KeywordRow kEnglishKeywords[] = {
    {"goto", "Goto", "Go to"}, {"if", "If", nullptr},         {"then", "Then", nullptr},
    {"else", "Else", nullptr}, {"random", "Random", nullptr},
};
constexpr KeywordRow kBasicKeywords[] = {
    {"if", "IF", nullptr},     {"then", "THEN", nullptr},        {"else", "ELSE", nullptr},
    {"goto", "GOTO", nullptr}, {"endif", "EndIF", "End IF"},
};
constexpr KeywordRow kPascalKeywords[] = {
    {"goto", "goto", nullptr}, {"else", "else", nullptr}, {"if", "if", nullptr},
    {"then", "then", nullptr}, {"begin", "Begin", nullptr, Spelling::CapitalAtStart},
    {"end", "End", nullptr, Spelling::CapitalAtEnd},
};
constexpr KeywordRow kCppKeywords[] = {
    {"goto", "goto", nullptr}, {"else", "else", nullptr}, {"if", "if", nullptr},
};

constexpr const char* kRussianConnectives[] = {"или", "и"};
constexpr const char* kEnglishConnectives[] = {"or", "and"};

// Names that may be called, in every syntax.
constexpr const char* kPainterFunctions[] = {
    "sgn", "sin", "cos", "tg", "arctg", "arcsin", "arccos", "int", "abs", "random", "exp", "ln",
    "sqroot", "pusto", "ellipse", "rectangle", "circle", "line", "lineto", "moveto", "point", "color",
    "remainder", "painting", "if", "then", "else"};
// Every name here must be lower case, because scanCalledNames lowers the called name before it
// compares.
constexpr const char* kPainterRussianFunctions[] = {
    "если", "тогда", "иначе", "знак", "целая", "целое", "модуль", "корень", "овал", "прямоугольник",
    "круг", "отрезок", "линиядо", "перов", "точка", "цвет", "остаток", "закрашивание"};
constexpr const char* kBoardFunctions[] = {
    "sgn", "sin", "cos", "tg", "arctg", "arcsin", "arccos", "int", "abs", "random", "exp", "ln",
    "sqroot", "pusto", "move", "square", "remainder", "if", "then", "else"};
constexpr const char* kBoardRussianFunctions[] = {
    "если", "тогда", "иначе", "знак", "целая", "целое", "модуль", "корень", "ход", "клетка", "остаток"};
// Calls that draw on the canvas.
constexpr const char* kDrawingFunctions[] = {
    "ellipse", "rectangle", "circle", "line", "lineto", "moveto", "painting",
    "овал", "прямоугольник", "круг", "отрезок", "линиядо", "перов", "закрашивание"};

// The tables are converted to Windows-1251, the encoding of the analysed text. The byte
// comparisons and the lengths in findKeyword then count one byte per letter.
struct Keyword {
    std::string keyword;
    std::string form;
    std::string spacedForm;
    Spelling spelling;
};

std::string cp1251(const char* utf8) { return mindloom::utf8ToCp1251(utf8).text; }

std::vector<Keyword> convertKeywords(std::span<const KeywordRow> rows) {
    std::vector<Keyword> out;
    for (const KeywordRow& row : rows)
        out.push_back({cp1251(row.keyword), cp1251(row.form), row.spacedForm ? cp1251(row.spacedForm) : "",
                       row.spelling});
    return out;
}

std::vector<std::string> convertNames(std::initializer_list<std::span<const char* const>> parts) {
    std::vector<std::string> out;
    for (auto part : parts)
        for (const char* name : part) out.push_back(cp1251(name));
    return out;
}

// The tables are converted once, on the first call. A syntax index outside 0..kSyntaxCount-1 gets
// no keywords.
const std::vector<Keyword>& keywordsOf(int syntaxIndex) {
    static const std::vector<Keyword> tables[kSyntaxCount] = {
        convertKeywords(kRussianKeywords), convertKeywords(kEnglishKeywords), convertKeywords(kBasicKeywords),
        convertKeywords(kPascalKeywords), convertKeywords(kCppKeywords)};
    static const std::vector<Keyword> none;
    return syntaxIndex >= 0 && syntaxIndex < kSyntaxCount ? tables[syntaxIndex] : none;
}

// Basic and Pascal share the English connectives, and C++ has none.
const std::vector<std::string>& connectivesOf(int syntaxIndex) {
    static const std::vector<std::string> russian = convertNames({kRussianConnectives});
    static const std::vector<std::string> english = convertNames({kEnglishConnectives});
    static const std::vector<std::string> none;
    switch (syntaxIndex) {
        case kZoltRussian: return russian;
        case kZoltEnglish: case kBasic: case kPascal: return english;
        default: return none;
    }
}

// The vocabulary's own list comes first for every syntax. The Russian names count only in the
// Russian syntax, and the single extra names each count only in their own syntaxes.
bool isKnownFunction(const std::string& name, int syntaxIndex, zolt::VocabularyKind vocabulary) {
    static const std::vector<std::string> painter = convertNames({kPainterFunctions});
    static const std::vector<std::string> painterRussian = convertNames({kPainterRussianFunctions});
    static const std::vector<std::string> board = convertNames({kBoardFunctions});
    static const std::vector<std::string> boardRussian = convertNames({kBoardRussianFunctions});
    const bool isPainter = vocabulary == zolt::VocabularyKind::Painter;
    auto listed = [&](const std::vector<std::string>& names) {
        for (const std::string& known : names)
            if (known == name) return true;
        return false;
    };
    if (listed(isPainter ? painter : board)) return true;
    if (syntaxIndex == kZoltRussian && listed(isPainter ? painterRussian : boardRussian)) return true;
    if (syntaxIndex == kBasic && name == "sqr") return true;
    if ((syntaxIndex == kPascal || syntaxIndex == kCpp) && name == "sqrt") return true;
    return false;
}

// Only consulted for a name already known as a function in the Painter vocabulary, where it
// switches the draw mode to Canvas.
bool draws(const std::string& name) {
    static const std::vector<std::string> drawing = convertNames({kDrawingFunctions});
    for (const std::string& known : drawing)
        if (known == name) return true;
    return false;
}

// Windows-1251 Cyrillic letters outside А-я that names may hold: Ё ё, Ukrainian, Belarusian and
// Serbian letters.
bool isOtherCyrillicLetter(unsigned char b) {
    switch (b) {
        case 0x80: case 0x81: case 0x83: case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F:
        case 0x90: case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F: case 0xA1: case 0xA2:
        case 0xA3: case 0xA5: case 0xA8: case 0xAA: case 0xAF: case 0xB2: case 0xB3: case 0xB4:
        case 0xB8: case 0xBA: case 0xBC: case 0xBD: case 0xBE: case 0xBF:
            return true;
        default:
            return false;
    }
}

// Every byte from 0xC0 up counts as a letter, along with the bytes listed above.
bool isCyrillicLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xC0 || isOtherCyrillicLetter(b);
}

bool isLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters of both scripts, digits and '_' make up a name in scanLookAlikeNames.
bool isNameByte(char c) { return isLatinLetter(c) || isCyrillicLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The Latin letter a Cyrillic one is taken for, in the case it looks like it; 0 for none.
char latinTwinOf(char c) {
    // A 0 from this table makes checkName give the name no twin spelling.
    switch (static_cast<unsigned char>(c)) {
        case 0xC0: return 'A';  case 0xC2: return 'B';  case 0xC5: return 'E';  case 0xCA: return 'K';
        case 0xCC: return 'M';  case 0xCD: return 'H';  case 0xCE: return 'O';  case 0xD0: return 'P';
        case 0xD1: return 'C';  case 0xD2: return 'T';  case 0xD3: return 'Y';  case 0xD5: return 'X';
        case 0xE0: return 'a';  case 0xE2: return 'B';  case 0xE5: return 'e';  case 0xEA: return 'k';
        case 0xEC: return 'M';  case 0xED: return 'H';  case 0xEE: return 'o';  case 0xF0: return 'p';
        case 0xF1: return 'c';  case 0xF2: return 'T';  case 0xF3: return 'y';  case 0xF5: return 'x';
        case 0xB2: return 'I';  case 0xB3: return 'i';  case 0xA3: return 'J';  case 0xBC: return 'j';
        case 0xBD: return 'S';  case 0xBE: return 's';
        default: return 0;
    }
}

// Offers the editor a pause at every multiple of the interval; false: abandon the pass.
bool keepGoing(const HighlightPause& pause, Pos position) {
    // Only positions that are multiples of kHighlightPauseInterval call the pause. For example,
    // with an interval of 1000, positions 1000, 2000 and so on ask it. A false answer makes run()
    // return nullopt.
    return !pause || position % kHighlightPauseInterval != 0 || pause();
}

// Holds two copies of the text. `result_.text` gets the keywords rewritten in their written form.
// `mask_` keeps the same positions, plus one trailing blank, and has keywords and connectives
// blanked so the later passes see only names and punctuation.
class Analysis {
public:
    Analysis(std::string_view text, int syntaxIndex, zolt::VocabularyKind vocabulary, const HighlightPause& pause)
        : syntax_(syntaxIndex), vocabulary_(vocabulary), pause_(pause) {
        result_.text.assign(text);
        mask_.assign(text);
        mask_ += ' ';
    }

    // The passes must run in this order. Keywords and connectives have to be blanked in the mask
    // before the called names and look-alike names are read from it. Any abandoned pass discards
    // the whole result.
    std::optional<Highlighting> run() {
        for (const Keyword& keyword : keywordsOf(syntax_))
            if (!findKeyword(keyword)) return std::nullopt;
        for (const std::string& connective : connectivesOf(syntax_))
            if (!maskConnective(connective)) return std::nullopt;
        if (!scanCalledNames()) return std::nullopt;
        if (!scanLookAlikeNames()) return std::nullopt;
        return std::move(result_);
    }

private:
    // Step 2: a window over the characters that are neither blanks nor quoted.
    bool findKeyword(const Keyword& keyword) {
        // The pass scans the rewritten text, not the mask, so a keyword can still match over the
        // written form of an earlier one, since lowerLetter folds its capitals back.
        std::string& h = result_.text;
        const size_t length = keyword.keyword.size();
        std::string window;
        std::vector<Pos> positions;
        bool quoted = false;
        // `window` holds the last `length` counted characters, and `positions` holds where each
        // one stands. For example, "go to" gives the window "goto" at positions 1, 2, 4 and 5, so
        // the match runs from s = 1 to e = 5.
        for (Pos p = 1; p <= lastPos(h); ++p) {
            if (!keepGoing(pause_, p)) return false;
            const char c = charAt(h, p);
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            if (quoted || c == ' ') continue;
            window += lowerLetter(c);
            positions.push_back(p);
            if (window.size() > length) {
                window.erase(0, 1);
                positions.erase(positions.begin());
            }
            if (window == keyword.keyword) {
                markKeyword(keyword, positions.front(), p);
                // Clearing both after a match keeps its characters out of the next one.
                window.clear();
                positions.clear();
            }
        }
        return true;
    }

    void markKeyword(const Keyword& keyword, Pos s, Pos e) {
        std::string& h = result_.text;
        const Pos length = static_cast<Pos>(keyword.keyword.size());
        std::string form = keyword.form;
        // A stretch longer than the keyword had characters skipped inside it. For example, "go to"
        // has e = 5 > 1 + 4 - 1, so English writes "Go to".
        if (e > s + length - 1 && !keyword.spacedForm.empty()) form = keyword.spacedForm;
        if (keyword.spelling == Spelling::CapitalAtStart && s > 5) form = keyword.keyword;
        // For a CapitalAtEnd keyword starting before the last six characters, the lower-case table
        // spelling is written.
        if (keyword.spelling == Spelling::CapitalAtEnd && s <= lastPos(h) - 6) form = keyword.keyword;
        // The written form never outgrows the matched stretch: a spaced form is chosen only
        // when the stretch holds the blanks it has.
        const Pos formLength = std::min<Pos>(static_cast<Pos>(form.size()), e - s + 1);
        for (Pos i = 0; i < e - s + 1; ++i) {
            // Characters of the stretch past the written form become blanks. For example, "go  to"
            // becomes "Go to " and gets the bold span {1, 5}.
            h[static_cast<size_t>(s - 1 + i)] = i < formLength ? form[static_cast<size_t>(i)] : ' ';
            mask_[static_cast<size_t>(s - 1 + i)] = ' ';
        }
        // A ';' at position s + formLength - 1, the last written character, stands for the keyword
        // in the mask.
        mask_[static_cast<size_t>(s + formLength - 2)] = ';';
        const TextRange span{s, formLength};
        // Once kMaxKeywordSpans spans are held, each further keyword overwrites the last span.
        if (result_.bold.size() < kMaxKeywordSpans) result_.bold.push_back(span);
        else result_.bold.back() = span;
    }

    // Step 3: connectives become blanks in the mask, with '|' on their last character.
    bool maskConnective(const std::string& connective) {
        const Pos length = static_cast<Pos>(connective.size());
        for (Pos p = 1; p + length - 1 <= lastPos(mask_); ++p) {
            if (!keepGoing(pause_, p)) return false;
            bool same = true;
            for (Pos i = 0; i < length && same; ++i)
                same = lowerLetter(charAt(mask_, p + i)) == connective[static_cast<size_t>(i)];
            // Unlike keywords, a connective only counts with non-letters on both sides, so "и"
            // inside a word stays.
            if (!same || isLetter(charAt(mask_, p - 1)) || isLetter(charAt(mask_, p + length))) continue;
            for (Pos i = 0; i < length; ++i) mask_[static_cast<size_t>(p - 1 + i)] = ' ';
            // Only the connective's last character is marked, with '|'. The rest of its characters
            // are blanks.
            mask_[static_cast<size_t>(p + length - 2)] = '|';
        }
        return true;
    }

    // Step 7: names before '(' that are not functions are red; drawing calls set DrawMode.
    bool scanCalledNames() {
        // PixelBuffer stays unless a Painter drawing call is found.
        result_.drawMode = zolt::DrawMode::PixelBuffer;
        std::string name;
        Pos nameStart = 1;  // just after the previous separator
        for (Pos p = 1; p <= lastPos(mask_); ++p) {
            if (!keepGoing(pause_, p)) return false;
            const char c = charAt(mask_, p);
            if (!isSeparator(c)) {
                // Blanks, including blanked keywords and connectives, are left out of the name but
                // do not end it.
                if (c != ' ') name += lowerLetter(c);
                continue;
            }
            if (c == '(' && !name.empty()) {
                // The red span runs from just after the previous separator up to the '('. Blanks
                // before the name are part of it.
                if (!isKnownFunction(name, syntax_, vocabulary_)) result_.red.push_back({nameStart, p - nameStart});
                else if (vocabulary_ == zolt::VocabularyKind::Painter && draws(name))
                    result_.drawMode = zolt::DrawMode::Canvas;
            }
            name.clear();
            nameStart = p + 1;
        }
        return true;
    }

    // Names in the mask (keywords and connectives are blanks there, quoted text is skipped) whose
    // letters can be taken for others.
    bool scanLookAlikeNames() {
        // The quote toggles after the name check, so the quote character itself ends a name, and
        // text between quotes never starts one.
        bool quoted = false;
        Pos nameStart = 0;  // 0: not inside a name
        for (Pos p = 1; p <= lastPos(mask_); ++p) {
            if (!keepGoing(pause_, p)) return false;
            const char c = charAt(mask_, p);
            const bool inName = !quoted && isNameByte(c);
            if (inName && nameStart == 0) nameStart = p;
            if (!inName && nameStart != 0) {
                checkName(nameStart, p - nameStart);
                nameStart = 0;
            }
            if (c == '"') quoted = !quoted;
        }
        // This closes a name that reaches the last position of the mask.
        if (nameStart != 0) checkName(nameStart, lastPos(mask_) + 1 - nameStart);
        return true;
    }

    // Builds the name's Latin twin letter by letter. Non-Cyrillic bytes are kept, and each
    // Cyrillic letter is replaced by its twin.
    void checkName(Pos start, Pos length) {
        bool latin = false, cyrillic = false, allTwinned = true;
        std::string twin;
        for (Pos i = 0; i < length; ++i) {
            const char c = charAt(mask_, start + i);
            latin = latin || isLatinLetter(c);
            if (!isCyrillicLetter(c)) {
                twin += c;
                continue;
            }
            cyrillic = true;
            const char t = latinTwinOf(c);
            allTwinned = allTwinned && t != 0;
            twin += t;
        }
        // A name is reported when it mixes Latin and Cyrillic letters, or when all its Cyrillic
        // letters have Latin twins. A name that is plainly Cyrillic is not reported.
        if (!cyrillic || (!latin && !allTwinned)) return;
        // The twin spelling is given only when every Cyrillic letter had one, and is empty
        // otherwise.
        result_.lookAlike.push_back({{start, length}, latin, allTwinned ? twin : std::string()});
    }

    int syntax_;
    zolt::VocabularyKind vocabulary_;
    const HighlightPause& pause_;
    Highlighting result_;
    std::string mask_;
};

}  // namespace

// Each call builds a fresh Analysis and keeps no state between calls.
std::optional<Highlighting> ComputeHighlighting(std::string_view editorText, int syntaxIndex,
                                                zolt::VocabularyKind vocabulary, const HighlightPause& pause) {
    return Analysis(editorText, syntaxIndex, vocabulary, pause).run();
}

zolt::DrawMode DrawModeOf(std::string_view editorText, int syntaxIndex, zolt::VocabularyKind vocabulary) {
    // Without a pause the analysis always runs to its end; 'n' is the compiler's own default.
    const auto found = ComputeHighlighting(editorText, syntaxIndex, vocabulary);
    // A missing result falls back to Canvas.
    return found ? found->drawMode : zolt::DrawMode::Canvas;
}

}  // namespace zolt::syntax
