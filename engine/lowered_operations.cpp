// The fast form's handlers. Each does the work of the chain instructions it stands for, in their
// order, writing every cell they write (temporaries included), and returns where the run goes on.
#include "lowered_operations.h"

#include <cmath>

#include "engine.h"
#include "operations.h"

namespace zolt::lowered {
namespace {

using I = const LoweredInstruction&;

Step onward(I i) { return {i.next, i.nextSteps}; }
Step branch(I i, double condition) {
    return condition != 0 ? Step{i.next, i.nextSteps} : Step{i.alternative, i.alternativeSteps};
}
// A run-time error in the first chain instruction ends the run after it.
Step stop(Engine& e, int code) {
    e.stopRun(code);
    return {nullptr, 1};
}

// Two-operand operators, computed as their chain handlers compute them.
struct Power { static double apply(double a, double b) { return std::pow(a, b); } };
struct Multiply { static double apply(double a, double b) { return a * b; } };
struct Add { static double apply(double a, double b) { return a + b; } };
struct Subtract { static double apply(double a, double b) { return a - b; } };
struct Greater { static double apply(double a, double b) { return a > b; } };
struct Less { static double apply(double a, double b) { return a < b; } };
struct GreaterOrEqual { static double apply(double a, double b) { return a >= b; } };
struct LessOrEqual { static double apply(double a, double b) { return a <= b; } };
struct Equal { static double apply(double a, double b) { return a == b; } };
struct NotEqual { static double apply(double a, double b) { return a != b; } };
struct And { static double apply(double a, double b) { return a == 1 && b == 1; } };
struct Or { static double apply(double a, double b) { return a == 1 || b == 1; } };

template <typename Op>
Step alone(Engine&, I i) {
    *i.result = Op::apply(*i.a, *i.b);
    return onward(i);
}
template <typename Op>
Step intoAssignment(Engine&, I i) {
    const double value = Op::apply(*i.a, *i.b);
    *i.result = value;
    *i.target = value;
    return onward(i);
}
template <typename Op>
Step intoConditional(Engine&, I i) {
    const double value = Op::apply(*i.a, *i.b);
    *i.result = value;
    return branch(i, value);
}

// Division stops the run on a zero divisor before anything is written.
Step divide(Engine& e, I i) {
    if (*i.b == 0) return stop(e, 110);
    *i.result = *i.a / *i.b;
    return onward(i);
}
Step divideIntoAssignment(Engine& e, I i) {
    if (*i.b == 0) return stop(e, 110);
    const double value = *i.a / *i.b;
    *i.result = value;
    *i.target = value;
    return onward(i);
}
Step divideIntoConditional(Engine& e, I i) {
    if (*i.b == 0) return stop(e, 110);
    const double value = *i.a / *i.b;
    *i.result = value;
    return branch(i, value);
}

// One-argument functions cheap enough that a call out of line would cost more than they do.
struct Sign { static double apply(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; } };
struct Absolute { static double apply(double v) { return std::fabs(v); } };
struct Integer { static double apply(double v) { return op::truncate(v); } };

template <typename Function>
Step unaryAlone(Engine&, I i) {
    *i.result = Function::apply(*i.b);
    return onward(i);
}
template <typename Function>
Step unaryIntoAssignment(Engine&, I i) {
    const double value = Function::apply(*i.b);
    *i.result = value;
    *i.target = value;
    return onward(i);
}

// "color" and "point" on the pixel buffer: a = x, b = y; "point" takes its colour from c.
double colorAt(const Engine& e, I i) {
    const int x = op::truncate(*i.a + e.originX), y = op::truncate(*i.b + e.originY);
    if (!e.readBuffer.contains(x, y)) return 0;
    const unsigned char* pixel = e.readBuffer.at(x, y);
    return pixel[2] + 256.0 * pixel[1] + 65536.0 * pixel[0];
}
Step colorInBuffer(Engine& e, I i) {
    *i.result = colorAt(e, i);
    return onward(i);
}
Step colorInBufferIntoAssignment(Engine& e, I i) {
    const double value = colorAt(e, i);
    *i.result = value;
    *i.target = value;
    return onward(i);
}
Step pointInBuffer(Engine& e, I i) {
    const int x = op::truncate(*i.a + e.originX), y = op::truncate(*i.b + e.originY);
    if (e.writeBuffer.contains(x, y)) {
        const unsigned c = static_cast<unsigned>(op::truncate(*i.c));
        unsigned char* pixel = e.writeBuffer.at(x, y);
        pixel[0] = static_cast<unsigned char>(c >> 16);  // B
        pixel[1] = static_cast<unsigned char>(c >> 8);   // G
        pixel[2] = static_cast<unsigned char>(c);        // R
    }
    return onward(i);
}

// The single list of chain operations that have fast handlers, with the shapes they take.
struct Entry {
    Handler chain;
    LoweredHandler alone;
    LoweredHandler intoAssignment;
    LoweredHandler intoConditional;
    double (*apply)(double, double);  // for folding; null where the value cannot be known early
    const char* names[3];
};

template <typename Op>
constexpr Entry binary(Handler chain, const char* name, const char* assigned, const char* tested) {
    return {chain, alone<Op>, intoAssignment<Op>, intoConditional<Op>, Op::apply, {name, assigned, tested}};
}
template <typename Function>
constexpr Entry unary(Handler chain, const char* name, const char* assigned) {
    return {chain, unaryAlone<Function>, unaryIntoAssignment<Function>, nullptr, nullptr, {name, assigned, ""}};
}

const Entry kEntries[] = {
    binary<Power>(op::power, "power", "power>assign", "power>ifdo"),
    binary<Multiply>(op::multiply, "multiply", "multiply>assign", "multiply>ifdo"),
    binary<Add>(op::add, "add", "add>assign", "add>ifdo"),
    binary<Subtract>(op::subtract, "subtract", "subtract>assign", "subtract>ifdo"),
    binary<Greater>(op::greater, "greater", "greater>assign", "greater>ifdo"),
    binary<Less>(op::less, "less", "less>assign", "less>ifdo"),
    binary<GreaterOrEqual>(op::greaterOrEqual, "greater-or-equal", "greater-or-equal>assign",
                           "greater-or-equal>ifdo"),
    binary<LessOrEqual>(op::lessOrEqual, "less-or-equal", "less-or-equal>assign", "less-or-equal>ifdo"),
    binary<Equal>(op::equal, "equal", "equal>assign", "equal>ifdo"),
    binary<NotEqual>(op::notEqual, "not-equal", "not-equal>assign", "not-equal>ifdo"),
    binary<And>(op::logicalAnd, "and", "and>assign", "and>ifdo"),
    binary<Or>(op::logicalOr, "or", "or>assign", "or>ifdo"),
    {op::divide, divide, divideIntoAssignment, divideIntoConditional, nullptr,
     {"divide", "divide>assign", "divide>ifdo"}},
    unary<Sign>(op::sgn, "sgn", "sgn>assign"),
    unary<Absolute>(op::abs, "abs", "abs>assign"),
    unary<Integer>(op::toInt, "int", "int>assign"),
    {op::colorInBuffer, colorInBuffer, colorInBufferIntoAssignment, nullptr, nullptr,
     {"color-buffer", "color-buffer>assign", ""}},
    {op::pointInBuffer, pointInBuffer, nullptr, nullptr, nullptr, {"point-buffer", "", ""}},
};

template <typename First, typename Second>
Step pair(Engine&, I i) {
    *i.result = First::apply(*i.a, *i.b);
    *i.result2 = Second::apply(*i.c, *i.d);
    return onward(i);
}

template <typename Count, typename Comparison>
Step countThenTest(Engine&, I i) {
    const double value = Count::apply(*i.a, *i.b);
    *i.result = value;
    *i.target = value;
    const double test = Comparison::apply(*i.c, *i.d);
    *i.result2 = test;
    return branch(i, test);
}

struct Joined {
    Handler first, second;
    LoweredHandler run;
    const char* name;
};

template <typename First, typename Second>
constexpr Joined joined(Handler first, Handler second, const char* name) {
    return {first, second, pair<First, Second>, name};
}
template <typename Count, typename Comparison>
constexpr Joined counted(Handler count, Handler comparison, const char* name) {
    return {count, comparison, countThenTest<Count, Comparison>, name};
}

const Joined kPairs[] = {
    joined<Multiply, Add>(op::multiply, op::add, "multiply+add"),
    joined<Multiply, Subtract>(op::multiply, op::subtract, "multiply+subtract"),
    joined<Multiply, Multiply>(op::multiply, op::multiply, "multiply+multiply"),
    joined<Add, Add>(op::add, op::add, "add+add"),
    joined<Add, Subtract>(op::add, op::subtract, "add+subtract"),
    joined<Add, Multiply>(op::add, op::multiply, "add+multiply"),
    joined<Subtract, Add>(op::subtract, op::add, "subtract+add"),
    joined<Subtract, Subtract>(op::subtract, op::subtract, "subtract+subtract"),
    joined<Subtract, Multiply>(op::subtract, op::multiply, "subtract+multiply"),
};

const Joined kCountThenTest[] = {
    counted<Add, Less>(op::add, op::less, "add>assign+less>ifdo"),
    counted<Add, Greater>(op::add, op::greater, "add>assign+greater>ifdo"),
    counted<Add, LessOrEqual>(op::add, op::lessOrEqual, "add>assign+less-or-equal>ifdo"),
    counted<Add, GreaterOrEqual>(op::add, op::greaterOrEqual, "add>assign+greater-or-equal>ifdo"),
    counted<Add, Equal>(op::add, op::equal, "add>assign+equal>ifdo"),
    counted<Add, NotEqual>(op::add, op::notEqual, "add>assign+not-equal>ifdo"),
    counted<Subtract, Less>(op::subtract, op::less, "subtract>assign+less>ifdo"),
    counted<Subtract, Greater>(op::subtract, op::greater, "subtract>assign+greater>ifdo"),
    counted<Subtract, LessOrEqual>(op::subtract, op::lessOrEqual, "subtract>assign+less-or-equal>ifdo"),
    counted<Subtract, GreaterOrEqual>(op::subtract, op::greaterOrEqual, "subtract>assign+greater-or-equal>ifdo"),
    counted<Subtract, Equal>(op::subtract, op::equal, "subtract>assign+equal>ifdo"),
    counted<Subtract, NotEqual>(op::subtract, op::notEqual, "subtract>assign+not-equal>ifdo"),
};

template <size_t N>
LoweredHandler find(const Joined (&table)[N], Handler first, Handler second) {
    for (const Joined& j : table)
        if (j.first == first && j.second == second) return j.run;
    return nullptr;
}

const Entry* entryOf(Handler chain) {
    for (const Entry& entry : kEntries)
        if (entry.chain == chain) return &entry;
    return nullptr;
}

}  // namespace

Shapes shapesOf(Handler chainHandler) {
    const Entry* entry = entryOf(chainHandler);
    if (!entry) return {};
    return {entry->alone, entry->intoAssignment, entry->intoConditional};
}

LoweredHandler pairOf(Handler first, Handler second) { return find(kPairs, first, second); }
LoweredHandler countThenTestOf(Handler count, Handler comparison) { return find(kCountThenTest, count, comparison); }

bool fold(Handler chainHandler, double a, double b, double& value) {
    const Entry* entry = entryOf(chainHandler);
    if (chainHandler == op::divide && b != 0) {
        value = a / b;
        return true;
    }
    if (!entry || !entry->apply) return false;
    value = entry->apply(a, b);
    return true;
}

Step constant(Engine&, I i) {
    *i.result = i.constant;
    return onward(i);
}
Step constantIntoAssignment(Engine&, I i) {
    *i.result = i.constant;
    *i.target = i.constant;
    return onward(i);
}
Step assign(Engine&, I i) {
    *i.a = *i.b;
    return onward(i);
}
Step conditional(Engine&, I i) { return branch(i, *i.b); }
Step nothing(Engine&, I i) { return onward(i); }

Step onChain(Engine& e, I i) {
    e.current = i.origin;
    i.origin->handler(e);
    if (!e.running()) return {nullptr, 1};
    return onward(i);
}

const char* nameOf(LoweredHandler handler) {
    if (handler == constant) return "constant";
    if (handler == constantIntoAssignment) return "constant>assign";
    if (handler == assign) return "assign";
    if (handler == conditional) return "ifdo";
    if (handler == nothing) return "pusto";
    if (handler == onChain) return "chain";
    for (const Joined& j : kPairs)
        if (j.run == handler) return j.name;
    for (const Joined& j : kCountThenTest)
        if (j.run == handler) return j.name;
    for (const Entry& entry : kEntries) {
        const LoweredHandler shapes[] = {entry.alone, entry.intoAssignment, entry.intoConditional};
        for (int k = 0; k < 3; ++k)
            if (shapes[k] == handler) return entry.names[k];
    }
    return "?";
}

}  // namespace zolt::lowered
