/*
 * Keeps the fixed names of each program (the cells the host writes, the pen and brush names,
 * constants, one-argument and multi-argument functions) as static tables, and finds names in them
 * by a linear search. Painter and board share one list of maths functions, while lock uses that
 * list plus "ask" and "open" and has no host names, assigned names, constants or multi-argument
 * functions. vocabularyOf picks a table by kind, and vocabularyNamed picks a kind by the table's
 * title.
 */
#include "engine/vocabulary.h"

#include <algorithm>
#include <iterator>

#include "engine/operations.h"

namespace zolt {
namespace {

// "rnddopoln" is bound to op::random, which is not one of the computed handlers, so its value does
// not come from values.h alone.
constexpr OneArgumentFunction kMathFunctions[] = {
    {"sgn", op::sgn},       {"sin", op::sin},       {"cos", op::cos},       {"tg", op::tg},
    {"arctg", op::arctg},   {"arcsin", op::arcsin}, {"arccos", op::arccos}, {"int", op::toInt},
    {"abs", op::abs},       {"rnddopoln", op::random}, {"exp", op::exp},    {"ln", op::ln},
    {"sqroot", op::sqroot},
};

// The maths list repeated in full and then extended, since one span must cover every one-argument
// name of the lock program.
constexpr OneArgumentFunction kLockFunctions[] = {
    {"sgn", op::sgn},       {"sin", op::sin},       {"cos", op::cos},       {"tg", op::tg},
    {"arctg", op::arctg},   {"arcsin", op::arcsin}, {"arccos", op::arccos}, {"int", op::toInt},
    {"abs", op::abs},       {"rnddopoln", op::random}, {"exp", op::exp},    {"ln", op::ln},
    {"sqroot", op::sqroot}, {"ask", op::ask},       {"open", op::open},
};

constexpr const char* kPainterHostNames[] = {"x", "y", "a", "b"};
constexpr AssignedName kPainterAssigned[] = {
    {"coloroflines", op::assignPenColor},
    {"widthoflines", op::assignPenWidth},
    {"coloroffilling", op::assignBrushColor},
};
// A colour is red + 256 × green + 65536 × blue, the order bufferColor reads a pixel in: orange
// 51455 is 255 + 256 × 200, so red 255, green 200, blue 0.
constexpr NamedConstant kPainterColours[] = {
    {"white", 16777215}, {"black", 0},        {"red", 255},           {"orange", 51455},
    {"yellow", 65535},   {"green", 65280},    {"blue", 16776960},     {"darkblue", 16711680},
    {"violet", 16711935}, {"brown", 33023},   {"grey", 12632256},
};
// Only "point" and "color" have a separate buffer handler. Only "color" and "remainder" are marked
// as returning a value.
constexpr MultiArgumentFunction kPainterFunctions[] = {
    {"ellipse", 4, op::ellipse, op::ellipse, false},
    {"rectangle", 4, op::rectangle, op::rectangle, false},
    {"circle", 3, op::circle, op::circle, false},
    {"line", 4, op::line, op::line, false},
    {"lineto", 2, op::lineTo, op::lineTo, false},
    {"moveto", 2, op::moveTo, op::moveTo, false},
    {"point", 3, op::pointOnCanvas, op::pointInBuffer, false},
    {"color", 2, op::colorOnCanvas, op::colorInBuffer, true},
    {"remainder", 2, op::remainder, op::remainder, true},
    {"painting", 4, op::painting, op::painting, false},
};

constexpr const char* kBoardHostNames[] = {"x", "y"};
// Being constants, these names are left out by programVariableNames like the painter's colours.
constexpr NamedConstant kBoardMarks[] = {{"tit", -1}, {"tat", 1}, {"empty", 0}};
constexpr MultiArgumentFunction kBoardFunctions[] = {
    {"square", 2, op::square, op::square, true},
    {"move", 2, op::move, op::move, false},
};

// The spans refer to namespace-scope constexpr arrays, so they stay valid for the whole run of the
// program.
const Vocabulary kPainter{VocabularyKind::Painter, "painter", kPainterHostNames, kPainterAssigned,
                          kPainterColours, kMathFunctions, kPainterFunctions};
const Vocabulary kBoard{VocabularyKind::Board, "board", kBoardHostNames, {}, kBoardMarks, kMathFunctions,
                        kBoardFunctions};
const Vocabulary kLock{VocabularyKind::Lock, "lock", {}, {}, {}, kLockFunctions, {}};

template <typename Entry>
const Entry* findByName(std::span<const Entry> entries, std::string_view name) {
    // The first byte tells most names apart without measuring the entry's name.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return !name.empty() && name[0] == e.name[0] && name == e.name; });
    // The search is linear and the first entry with the name wins. An empty name never matches,
    // since the lambda tests it before reading name[0].
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

const OneArgumentFunction* Vocabulary::findOneArgument(std::string_view name) const {
    return findByName(oneArgumentFunctions, name);
}

const MultiArgumentFunction* Vocabulary::findMultiArgument(std::string_view name) const {
    return findByName(multiArgumentFunctions, name);
}

const AssignedName* Vocabulary::findAssigned(std::string_view name) const {
    return findByName(assignedNames, name);
}

bool Vocabulary::isConstant(std::string_view name) const { return findByName(constants, name) != nullptr; }

const Vocabulary& vocabularyOf(VocabularyKind kind) {
    switch (kind) {
        case VocabularyKind::Board: return kBoard;
        case VocabularyKind::Lock: return kLock;
        case VocabularyKind::Painter: break;
    }
    // Painter is also the answer for any value outside the three named kinds, since the switch
    // only breaks out for Painter.
    return kPainter;
}

// The match is exact and case-sensitive against each title; any other string gives no kind.
std::optional<VocabularyKind> vocabularyNamed(std::string_view name) {
    for (auto kind : {VocabularyKind::Painter, VocabularyKind::Board, VocabularyKind::Lock})
        if (name == vocabularyOf(kind).title) return kind;
    return std::nullopt;
}

}  // namespace zolt
