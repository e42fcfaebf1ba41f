// The handlers of every operation an instruction can carry; each reads its operands through
// engine.current. Their names, operand shapes and fast shapes are in operation_table.h.
#pragma once

#include "engine/engine.h"
#include "engine/values.h"

namespace zolt::op {

// Operations whose value follows from their operands alone: the handler computes it through the
// one function of values.h, or stops the run with the error that function's refusal gives.
template <Compute compute, Refusal refuses = refusal::none>
void computed(Engine& e) {
    const Instruction& i = *e.current;
    if (const int code = refuses(*i.operandA, *i.operandB)) return e.stopRun(code);
    *i.result = compute(*i.operandA, *i.operandB);
}

// Two-operand operators.
inline constexpr Handler power = computed<value::power>;
inline constexpr Handler multiply = computed<value::multiply>;
inline constexpr Handler divide = computed<value::divide, refusal::zeroDivisor>;
inline constexpr Handler add = computed<value::add>;
inline constexpr Handler subtract = computed<value::subtract>;
inline constexpr Handler greater = computed<value::greater>;
inline constexpr Handler less = computed<value::less>;
inline constexpr Handler greaterOrEqual = computed<value::greaterOrEqual>;
inline constexpr Handler lessOrEqual = computed<value::lessOrEqual>;
inline constexpr Handler equal = computed<value::equal>;
inline constexpr Handler notEqual = computed<value::notEqual>;
inline constexpr Handler logicalAnd = computed<value::logicalAnd>;
inline constexpr Handler logicalOr = computed<value::logicalOr>;
void assign(Engine&);

// One-argument functions.
inline constexpr Handler sgn = computed<value::sgn>;
inline constexpr Handler sin = computed<value::sin>;
inline constexpr Handler cos = computed<value::cos>;
inline constexpr Handler tg = computed<value::tg, refusal::tangentPole>;
inline constexpr Handler arctg = computed<value::arctg>;
inline constexpr Handler arcsin = computed<value::arcsin, refusal::arcsinRange>;
inline constexpr Handler arccos = computed<value::arccos, refusal::arccosRange>;
inline constexpr Handler toInt = computed<value::toInt>;
inline constexpr Handler abs = computed<value::abs>;
void random(Engine&);
inline constexpr Handler exp = computed<value::exp>;
inline constexpr Handler ln = computed<value::ln, refusal::negativeLogarithm>;
inline constexpr Handler sqroot = computed<value::sqroot, refusal::negativeRoot>;

// Control.
void nothing(Engine&);  // "pusto();" and instructions left without a handler by a compile error
void conditional(Engine&);
void jump(Engine&);
void print(Engine&);

// Painter.
void assignPenColor(Engine&);
void assignPenWidth(Engine&);
void assignBrushColor(Engine&);
void ellipse(Engine&);
void rectangle(Engine&);
void circle(Engine&);
void line(Engine&);
void lineTo(Engine&);
void moveTo(Engine&);
void pointOnCanvas(Engine&);
void pointInBuffer(Engine&);
void colorOnCanvas(Engine&);
void colorInBuffer(Engine&);
void remainder(Engine&);
void painting(Engine&);

// The pixel buffer as "color" and "point" see it in DrawMode::PixelBuffer: coordinates are shifted by the
// origin, and outside the picture "color" yields 0 and "point" changes nothing.
inline double bufferColor(const Engine& e, double x, double y) {
    const int column = truncate(x + e.originX), row = truncate(y + e.originY);
    if (!e.readBuffer.contains(column, row)) return 0;
    const unsigned char* pixel = e.readBuffer.at(column, row);
    return pixel[2] + 256.0 * pixel[1] + 65536.0 * pixel[0];
}
inline void setBufferPixel(Engine& e, double x, double y, double color) {
    const int column = truncate(x + e.originX), row = truncate(y + e.originY);
    if (!e.writeBuffer.contains(column, row)) return;
    const unsigned c = static_cast<unsigned>(truncate(color));
    unsigned char* pixel = e.writeBuffer.at(column, row);
    pixel[0] = static_cast<unsigned char>(c >> 16);  // B
    pixel[1] = static_cast<unsigned char>(c >> 8);   // G
    pixel[2] = static_cast<unsigned char>(c);        // R
}

// Board game.
void square(Engine&);
void move(Engine&);

// Lock game.
void ask(Engine&);
void open(Engine&);

}  // namespace zolt::op
