// Surface spellings of built-in names. The tables are written in UTF-8 and converted once to
// Windows-1251, the encoding every program text is kept in.
#include "syntax/surface_names.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "text/cp1251.h"

namespace zolt::syntax {
namespace {

using Utf8Table = std::initializer_list<std::pair<const char*, const char*>>;

// Converts each UTF-8 pair to a Windows-1251 Rename and keeps the table's order, which matters
// because the writers replace in that order and a longer name such as "lineto(" must come before
// "line(", which is its prefix.
std::vector<Rename> toCp1251(Utf8Table table) {
    std::vector<Rename> out;
    out.reserve(table.size());
    for (const auto& [from, to] : table)
        out.push_back({mindloom::utf8ToCp1251(from).text, mindloom::utf8ToCp1251(to).text});
    return out;
}

// Painter built-ins, syntax by syntax.
const Utf8Table kPainterRussian = {
    {"painting(", " Закрашивание("}, {"color(", " Цвет("}, {"point(", " Точка("},
    {"moveto(", " Перо в("}, {"lineto(", " Линия до("}, {"sqroot(", " Корень("},
    {"line(", " Отрезок("}, {"circle(", " Круг("}, {"rectangle(", " Прямоугольник("},
    {"ellipse(", " Овал("}, {"rnddopoln()", "Случайное"}, {"remainder(", " Остаток("},
    {"begin", "Начало"},
};
// Unlike the Russian table, this one has no "sqroot(", "remainder(" or "begin" entry.
const Utf8Table kPainterEnglish = {
    {"painting(", " Painting("}, {"color(", " Color("}, {"point(", " Point("},
    {"moveto(", " Move to("}, {"lineto(", " Line to("}, {"line(", " Line("},
    {"circle(", " Circle("}, {"rectangle(", " Rectangle("}, {"ellipse(", " Ellipse("},
    {"rnddopoln()", "Random"},
};
// Basic spells the square root "sqr(", the same word ReadBasic turns back into "sqroot(" when
// reading.
const Utf8Table kPainterBasic = {
    {"painting(", " Painting("}, {"color(", " Color("}, {"point(", " Point("},
    {"moveto(", " Move to("}, {"lineto(", " LineTo("}, {"sqroot(", "sqr("},
    {"line(", " Line("}, {"circle(", " Circle("}, {"rectangle(", " Rectangle("},
    {"ellipse(", " Ellipse("}, {"rnddopoln()", "Random()"},
};
// One table serves both Pascal and C++: tables() stores it at syntax indices 3 and 4, and "sqrt("
// matches what ReadPascal and ReadCpp turn into "sqroot(" when reading.
const Utf8Table kPainterPascalCpp = {
    {"painting(", " Painting("}, {"color(", " Color("}, {"point(", " Point("},
    {"moveto(", " Move to("}, {"lineto(", " LineTo("}, {"sqroot(", "sqrt("},
    {"line(", " Line("}, {"circle(", " Circle("}, {"rectangle(", " Rectangle("},
    {"ellipse(", " Ellipse("}, {"rnddopoln()", "Random()"},
};

// Board game built-ins: only its two board calls, the random number and the square root.
const Utf8Table kBoardRussian = {
    {"move(", " Ход("}, {"square(", " Клетка("}, {"sqroot(", " Корень("},
    {"rnddopoln()", "Случайное"}, {"remainder(", " Остаток("}, {"begin", "Начало"},
};
// Only the two board calls and the random call; there is no "sqroot(" entry here or in the C++
// board table.
const Utf8Table kBoardEnglish = {{"move(", " Move("}, {"square(", " Square("}, {"rnddopoln()", "Random"}};
const Utf8Table kBoardBasic = {
    {"move(", " Move("}, {"square(", " Square("}, {"sqroot(", "sqr("}, {"rnddopoln()", "Random"}};
const Utf8Table kBoardPascal = {
    {"move(", " Move("}, {"square(", " Square("}, {"sqroot(", "sqrt("}, {"rnddopoln()", "Random"}};
// C++ is the one board syntax that writes the random call with parentheses, "Random()".
const Utf8Table kBoardCpp = {{"move(", " Move("}, {"square(", " Square("}, {"rnddopoln()", "Random()"}};

// Stored as russianWords row 0, for every vocabulary other than Board.
const Utf8Table kPainterColours = {
    {"white", "белый"}, {"black", "чёрный"}, {"red", "красный"}, {"orange", "оранжевый"},
    {"yellow", "жёлтый"}, {"green", "зелёный"}, {"blue", "голубой"}, {"darkblue", "синий"},
    {"violet", "фиолетовый"}, {"brown", "коричневый"}, {"grey", "серый"},
};
const Utf8Table kPainterPen = {
    {"coloroflines", "Цвет линий"}, {"widthoflines", "Толщина линий"}, {"coloroffilling", "Цвет заполнения"},
};
// Stored as russianWords row 1, for the Board vocabulary.
const Utf8Table kBoardMarks = {{"tit", "крестик"}, {"tat", "нолик"}, {"empty", "пустая"}};

// builtins is indexed first by the vocabularyRow value (0 for painter and lock, 1 for board) and
// then by syntax index 0 to 4. Only row 0 of russianPen is filled, so row 1 stays an empty vector.
struct Tables {
    std::vector<Rename> builtins[2][5];
    std::vector<Rename> russianWords[2];
    std::vector<Rename> russianPen[2];
};

// Built by a function-local static initializer, which C++ runs exactly once even when several
// threads call at the same moment. The UTF-8 conversion therefore happens once, and every span
// handed out points into this object, which lives until the program ends.
const Tables& tables() {
    static const Tables t = [] {
        Tables built;
        auto& painter = built.builtins[0];
        painter[0] = toCp1251(kPainterRussian);
        painter[1] = toCp1251(kPainterEnglish);
        painter[2] = toCp1251(kPainterBasic);
        painter[3] = toCp1251(kPainterPascalCpp);
        painter[4] = toCp1251(kPainterPascalCpp);
        auto& board = built.builtins[1];
        board[0] = toCp1251(kBoardRussian);
        board[1] = toCp1251(kBoardEnglish);
        board[2] = toCp1251(kBoardBasic);
        board[3] = toCp1251(kBoardPascal);
        board[4] = toCp1251(kBoardCpp);
        built.russianWords[0] = toCp1251(kPainterColours);
        built.russianWords[1] = toCp1251(kBoardMarks);
        built.russianPen[0] = toCp1251(kPainterPen);
        return built;
    }();
    return t;
}

// The lock game has no writers of its own; it shares the painter's spellings.
int vocabularyRow(zolt::VocabularyKind vocabulary) { return vocabulary == zolt::VocabularyKind::Board ? 1 : 0; }

}  // namespace

// An index outside 0 to 4, including -1 for no syntax, gives an empty span instead of reading past
// the array. The Board vocabulary selects row 1 and every other vocabulary row 0, so the lock game
// gets the painter's spellings.
std::span<const Rename> builtinSpellings(int syntaxIndex, zolt::VocabularyKind vocabulary) {
    if (syntaxIndex < 0 || syntaxIndex > 4) return {};
    return tables().builtins[vocabularyRow(vocabulary)][syntaxIndex];
}

// Takes no syntax index: the Board vocabulary gets the mark words and every other vocabulary the
// colour words.
std::span<const Rename> russianWordSpellings(zolt::VocabularyKind vocabulary) {
    return tables().russianWords[vocabularyRow(vocabulary)];
}

// For Board this span is always empty because that row is never filled; any other vocabulary gets
// the three pen and brush names.
std::span<const Rename> russianPenSpellings(zolt::VocabularyKind vocabulary) {
    return tables().russianPen[vocabularyRow(vocabulary)];
}

}  // namespace zolt::syntax
