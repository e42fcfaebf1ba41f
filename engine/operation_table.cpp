// The rows of the operation table, and the lookups by chain handler and by fast handler.
#include "engine/operation_table.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "engine/lowered_operations.h"
#include "engine/operations.h"

namespace zolt {
namespace {

using Shape = OperandShape;

template <Compute compute, Refusal refuses = refusal::none>
constexpr Operation twoOperands(const char* name) {
    // The chain handler and all three fast shapes are instantiated from the same compute and
    // refusal, so both forms compute the same value and stop on the same operands. The braces fill
    // FastShapes in field order: alone, intoAssignment, intoConditional.
    return {op::computed<compute, refuses>, name, Shape::TwoOperands, compute, refuses,
            {lowered::computed<compute, refuses, lowered::Into::Result>,
             lowered::computed<compute, refuses, lowered::Into::Assignment>,
             lowered::computed<compute, refuses, lowered::Into::Conditional>}};
}
// A costly function, whose fast form remembers its last argument and value.
template <Compute compute, Refusal refuses = refusal::none>
constexpr Operation oneOperand(const char* name) {
    // The intoConditional shape is null, so when a conditional tests such a function's result, the
    // lowering runs the function alone and lowers the conditional as a slot of its own.
    return {op::computed<compute, refuses>, name, Shape::OneOperand, compute, refuses,
            {lowered::remembered<compute, refuses, lowered::Into::Result>,
             lowered::remembered<compute, refuses, lowered::Into::Assignment>, nullptr}};
}
// A function cheap enough that a call out of line would cost more than it does.
template <Compute compute>
constexpr Operation cheapOneOperand(const char* name) {
    // The refusal is fixed at refusal::none, so neither form ever stops the run. The fast shapes
    // use computed rather than remembered, so nothing is cached.
    return {op::computed<compute>, name, Shape::OneOperand, compute, refusal::none,
            {lowered::computed<compute, refusal::none, lowered::Into::Result>,
             lowered::computed<compute, refusal::none, lowered::Into::Assignment>, nullptr}};
}
// Compute and refusal are left null, so fold never takes these rows. A row given no fast shapes is
// lowered to lowered::onChain.
constexpr Operation withEffects(Handler handler, const char* name, Shape shape, FastShapes fast = {}) {
    return {handler, name, shape, nullptr, nullptr, fast};
}

// Lookups by chain handler go through OperationIndex, so row order matters only to
// nameOf(LoweredHandler), which returns the first match. "pusto" and "gotodopol" share
// lowered::nothing, so that handler prints as "pusto".
constexpr Operation kOperations[] = {
    twoOperands<value::power>("power"),
    twoOperands<value::multiply>("multiply"),
    twoOperands<value::divide, refusal::zeroDivisor>("divide"),
    twoOperands<value::add>("add"),
    twoOperands<value::subtract>("subtract"),
    twoOperands<value::greater>("greater"),
    twoOperands<value::less>("less"),
    twoOperands<value::greaterOrEqual>("greater-or-equal"),
    twoOperands<value::lessOrEqual>("less-or-equal"),
    twoOperands<value::equal>("equal"),
    twoOperands<value::notEqual>("not-equal"),
    twoOperands<value::logicalAnd>("and"),
    twoOperands<value::logicalOr>("or"),
    withEffects(op::assign, "assign", Shape::Assignment, {lowered::assign}),

    cheapOneOperand<value::sgn>("sgn"),
    oneOperand<value::sin>("sin"),
    oneOperand<value::cos>("cos"),
    oneOperand<value::tg, refusal::tangentPole>("tg"),
    oneOperand<value::arctg>("arctg"),
    oneOperand<value::arcsin, refusal::arcsinRange>("arcsin"),
    oneOperand<value::arccos, refusal::arccosRange>("arccos"),
    cheapOneOperand<value::toInt>("int"),
    cheapOneOperand<value::abs>("abs"),
    withEffects(op::random, "rnddopoln", Shape::OneOperand),
    oneOperand<value::exp>("exp"),
    oneOperand<value::ln, refusal::negativeLogarithm>("ln"),
    oneOperand<value::sqroot, refusal::negativeRoot>("sqroot"),

    withEffects(op::nothing, "pusto", Shape::Passage, {lowered::nothing}),
    withEffects(op::conditional, "ifdo", Shape::Condition, {lowered::conditional}),
    withEffects(op::jump, "gotodopol", Shape::Passage, {lowered::nothing}),
    withEffects(op::print, "print", Shape::OneOperand),

    withEffects(op::assignPenColor, "assign-coloroflines", Shape::Assignment),
    withEffects(op::assignPenWidth, "assign-widthoflines", Shape::Assignment),
    withEffects(op::assignBrushColor, "assign-coloroffilling", Shape::Assignment),
    withEffects(op::ellipse, "ellipse", Shape::Arguments),
    withEffects(op::rectangle, "rectangle", Shape::Arguments),
    withEffects(op::circle, "circle", Shape::Arguments),
    withEffects(op::line, "line", Shape::Arguments),
    withEffects(op::lineTo, "lineto", Shape::Arguments),
    withEffects(op::moveTo, "moveto", Shape::Arguments),
    withEffects(op::pointOnCanvas, "point", Shape::Arguments),
    withEffects(op::pointInBuffer, "point-buffer", Shape::Arguments, {lowered::pointInBuffer}),
    withEffects(op::colorOnCanvas, "color", Shape::Arguments),
    withEffects(op::colorInBuffer, "color-buffer", Shape::Arguments,
                {lowered::colorInBuffer, lowered::colorInBufferIntoAssignment}),
    withEffects(op::remainder, "remainder", Shape::Arguments),
    withEffects(op::painting, "painting", Shape::Arguments),

    withEffects(op::square, "square", Shape::Arguments),
    withEffects(op::move, "move", Shape::Arguments),

    withEffects(op::ask, "ask", Shape::OneOperand),
    withEffects(op::open, "open", Shape::OneOperand),
};

// Fast handlers that do the work of two or four chain instructions.
struct Joined {
    // These are compared against the handlers of two consecutive chain instructions.
    Handler first, second;
    // The fast handler that replaces both of them.
    LoweredHandler run;
};

template <Compute first, Compute second>
constexpr Joined paired() {
    // op::computed<first> takes the default refusal::none, so this equals the chain handler
    // twoOperands gives a non-refusing operator. A refusing operator such as divide never matches.
    return {op::computed<first>, op::computed<second>, lowered::pair<first, second>};
}
template <Compute count, Compute comparison>
constexpr Joined counted() {
    // Matched against the counting operator and the comparison that sits after its assignment.
    return {op::computed<count>, op::computed<comparison>, lowered::countThenTest<count, comparison>};
}

// Every combination of multiply, add and subtract as first operator with the same three as second,
// nine rows in all.
constexpr Joined kPairs[] = {
    paired<value::multiply, value::add>(),      paired<value::multiply, value::subtract>(),
    paired<value::multiply, value::multiply>(), paired<value::add, value::add>(),
    paired<value::add, value::subtract>(),      paired<value::add, value::multiply>(),
    paired<value::subtract, value::add>(),      paired<value::subtract, value::subtract>(),
    paired<value::subtract, value::multiply>(),
};

// Add or subtract, each followed by one of the six comparisons, twelve rows in all.
constexpr Joined kCountThenTest[] = {
    counted<value::add, value::less>(),              counted<value::add, value::greater>(),
    counted<value::add, value::lessOrEqual>(),       counted<value::add, value::greaterOrEqual>(),
    counted<value::add, value::equal>(),             counted<value::add, value::notEqual>(),
    counted<value::subtract, value::less>(),         counted<value::subtract, value::greater>(),
    counted<value::subtract, value::lessOrEqual>(),  counted<value::subtract, value::greaterOrEqual>(),
    counted<value::subtract, value::equal>(),        counted<value::subtract, value::notEqual>(),
};

template <size_t N>
const Joined* findJoined(const Joined (&table)[N], Handler first, Handler second) {
    // Linear scan that returns the first row whose two chain handlers both match.
    for (const Joined& j : table)
        if (j.first == first && j.second == second) return &j;
    return nullptr;
}
template <size_t N>
const Joined* findJoined(const Joined (&table)[N], LoweredHandler run) {
    // Reverse lookup by fast handler, used only to build printed names.
    for (const Joined& j : table)
        if (j.run == run) return &j;
    return nullptr;
}

// The lowering asks for the row of every instruction it lowers and of every link it follows, so
// rows are found through a small open-addressing index by handler rather than by walking them.
class OperationIndex {
public:
    OperationIndex() {
        // With 50 rows, 100 < 128 keeps the table under half full. Some slot therefore always
        // stays empty, and find's probe always ends.
        static_assert(std::size(kOperations) * 2 < kSlots);
        for (const Operation& operation : kOperations) {
            size_t k = home(operation.handler);
            while (slots_[k]) k = (k + 1) % kSlots;
            slots_[k] = &operation;
        }
    }
    const Operation* find(Handler handler) const {
        // Stops at the handler's own row, or at the first empty slot, which yields null for a
        // handler not in the table.
        for (size_t k = home(handler);; k = (k + 1) % kSlots)
            if (!slots_[k] || slots_[k]->handler == handler) return slots_[k];
    }

private:
    // Because it is a power of two, % kSlots keeps only the low seven bits.
    static constexpr size_t kSlots = 128;  // a power of two
    static size_t home(Handler handler) {
        const auto bits = reinterpret_cast<std::uintptr_t>(handler);
        // The result takes address bits 4 to 10 and XORs them with bits 11 to 17, so handlers that
        // differ only in either range still land in different home slots.
        return (bits >> 4 ^ bits >> 11) % kSlots;
    }
    // Value-initialized to null; a null slot ends every probe.
    std::array<const Operation*, kSlots> slots_{};
};

// How the fast form names a chain operation joined with the assignment or conditional after it.
std::string intoAssignmentName(Handler handler) { return std::string(nameOf(handler)) + ">" + nameOf(op::assign); }
std::string intoConditionalName(Handler handler) {
    // A comparison joined with its test prints, for example, as "less>ifdo".
    return std::string(nameOf(handler)) + ">" + nameOf(op::conditional);
}

}  // namespace

const Operation* operationOf(Handler handler) {
    // Built once, on the first call.
    static const OperationIndex index;
    return index.find(handler);
}

const char* nameOf(Handler handler) {
    const Operation* operation = operationOf(handler);
    return operation ? operation->name : "?";
}

bool fold(Handler handler, double a, double b, double& value) {
    const Operation* operation = operationOf(handler);
    // Only rows of the TwoOperands shape qualify, and every such row comes from twoOperands, so
    // refusal is never null on the next line.
    if (!operation || operation->shape != OperandShape::TwoOperands || !operation->compute) return false;
    // Operands that would stop the run are not folded; for example, divide on literals 1 and 0 is
    // lowered as a computed operation and stops when it runs.
    if (operation->refusal(a, b) != 0) return false;
    value = operation->compute(a, b);
    return true;
}

LoweredHandler pairOf(Handler first, Handler second) {
    // Null when the two handlers form no listed pair; the lowering then tries its other joins.
    const Joined* j = findJoined(kPairs, first, second);
    return j ? j->run : nullptr;
}

LoweredHandler countThenTestOf(Handler count, Handler comparison) {
    const Joined* j = findJoined(kCountThenTest, count, comparison);
    return j ? j->run : nullptr;
}

std::string nameOf(LoweredHandler handler) {
    // Fast handlers that belong to no table row are named first.
    if (handler == lowered::constant) return "constant";
    if (handler == lowered::constantIntoAssignment) return std::string("constant>") + nameOf(op::assign);
    if (handler == lowered::onChain) return "chain";
    // For example, multiply then add prints as "multiply+add".
    if (const Joined* j = findJoined(kPairs, handler)) return std::string(nameOf(j->first)) + "+" + nameOf(j->second);
    if (const Joined* j = findJoined(kCountThenTest, handler))
        return intoAssignmentName(j->first) + "+" + intoConditionalName(j->second);
    for (const Operation& operation : kOperations) {
        // The first row that holds this handler names it.
        if (operation.fast.alone == handler) return operation.name;
        if (operation.fast.intoAssignment == handler) return intoAssignmentName(operation.handler);
        if (operation.fast.intoConditional == handler) return intoConditionalName(operation.handler);
    }
    // A fast handler found nowhere above prints as "?".
    return "?";
}

}  // namespace zolt
