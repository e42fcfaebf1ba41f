// The one function that computes each operator and pure function of the language, and the
// run-time error it refuses some operands with. The chain handlers, the fast form and constant
// folding all compute through these, so they cannot disagree.
#pragma once

#include <cmath>

#include "engine/errors.h"

namespace zolt {

// A value from the two operands of an instruction. One-operand functions read b, the operand the
// compiler binds their argument to; a is the ZeroCell there.
using Compute = double (*)(double a, double b);
// The run-time error code these operands stop the run with, 0 when the value can be computed.
using Refusal = int (*)(double a, double b);

namespace op {

// Conversion of a script value to an integer: toward zero, saturating, NaN as 0. Inline, since
// effects convert several values for every pixel.
inline int truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

}  // namespace op

namespace value {

// Two-operand operators. Comparisons and the logical operators yield 1 or 0; `&` and `|` count
// only an operand of exactly 1 as true.
inline double power(double a, double b) { return std::pow(a, b); }
inline double multiply(double a, double b) { return a * b; }
inline double divide(double a, double b) { return a / b; }
inline double add(double a, double b) { return a + b; }
inline double subtract(double a, double b) { return a - b; }
inline double greater(double a, double b) { return a > b; }
inline double less(double a, double b) { return a < b; }
inline double greaterOrEqual(double a, double b) { return a >= b; }
inline double lessOrEqual(double a, double b) { return a <= b; }
inline double equal(double a, double b) { return a == b; }
inline double notEqual(double a, double b) { return a != b; }
inline double logicalAnd(double a, double b) { return a == 1 && b == 1; }
inline double logicalOr(double a, double b) { return a == 1 || b == 1; }

// One-operand functions, of b.
inline double sgn(double, double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
inline double sin(double, double v) { return std::sin(v); }
inline double cos(double, double v) { return std::cos(v); }
inline double tg(double, double v) { return std::tan(v); }
inline double arctg(double, double v) { return std::atan(v); }
inline double arcsin(double, double v) { return std::asin(v); }
inline double arccos(double, double v) { return std::acos(v); }
inline double toInt(double, double v) { return op::truncate(v); }
inline double abs(double, double v) { return std::fabs(v); }
inline double exp(double, double v) { return std::exp(v); }
inline double ln(double, double v) { return std::log(v); }
inline double sqroot(double, double v) { return std::sqrt(v); }

}  // namespace value

namespace refusal {

// For the operations that compute every value.
inline int none(double, double) { return 0; }
inline int zeroDivisor(double, double b) { return b == 0 ? kDivisionByZero : 0; }
inline int negativeRoot(double, double v) { return v < 0 ? kNegativeSquareRoot : 0; }
inline int negativeLogarithm(double, double v) { return v < 0 ? kNegativeLogarithm : 0; }
// Only an angle whose cosine is exactly 0; near the pole the tangent is merely large.
inline int tangentPole(double, double v) { return std::cos(v) == 0 ? kTangentPole : 0; }
inline int arcsinRange(double, double v) { return v < -1 || v > 1 ? kArcsinOutOfRange : 0; }
inline int arccosRange(double, double v) { return v < -1 || v > 1 ? kArccosOutOfRange : 0; }

}  // namespace refusal
}  // namespace zolt
