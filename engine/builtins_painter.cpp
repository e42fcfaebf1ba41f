// The painter's drawing operations, through the PainterHost; "point" and "color" also on the
// in-memory pixel buffer.
#include "engine/engine.h"
#include "engine/operations.h"

namespace zolt::op {
namespace {

// Coordinates are shifted by the engine's origin before truncation. Plain values from value() are
// not shifted.
int coordinateX(Engine& e, int k) { return truncate(e.current->argument(k) + e.originX); }
int coordinateY(Engine& e, int k) { return truncate(e.current->argument(k) + e.originY); }
int value(Engine& e, int k) { return truncate(e.current->argument(k)); }

}  // namespace

void assignPenColor(Engine& e) {
    // The cell is assigned first, and the host then gets its truncated new value.
    assign(e);
    if (e.painter) e.painter->setPenColor(truncate(*e.current->operandA));
}
void assignPenWidth(Engine& e) {
    assign(e);
    if (e.painter) e.painter->setPenWidth(truncate(*e.current->operandA));
}
void assignBrushColor(Engine& e) {
    assign(e);
    if (e.painter) e.painter->setBrushColor(truncate(*e.current->operandA));
}

// Arguments are counted from the end: with four arguments, element 4 is the first.
void ellipse(Engine& e) {
    // Arguments 4 and 3 give one corner of the bounding box, and 2 and 1 give the opposite corner.
    if (e.painter) e.painter->ellipse(coordinateX(e, 4), coordinateY(e, 3), coordinateX(e, 2), coordinateY(e, 1));
}
void rectangle(Engine& e) {
    if (e.painter)
        e.painter->rectangle(coordinateX(e, 4), coordinateY(e, 3), coordinateX(e, 2), coordinateY(e, 1));
}
void circle(Engine& e) {
    if (!e.painter) return;
    const int x = coordinateX(e, 3), y = coordinateY(e, 2), r = value(e, 1);
    // The circle is drawn as an ellipse in a square box. For example, centre x = 10 with r = 3
    // spans 7 to 13.
    e.painter->ellipse(x - r, y - r, x + r, y + r);
}
void line(Engine& e) {
    if (!e.painter) return;
    // Moving first means the current position ends at the second point.
    e.painter->moveTo(coordinateX(e, 4), coordinateY(e, 3));
    e.painter->lineTo(coordinateX(e, 2), coordinateY(e, 1));
}
void lineTo(Engine& e) {
    if (e.painter) e.painter->lineTo(coordinateX(e, 2), coordinateY(e, 1));
}
void moveTo(Engine& e) {
    if (e.painter) e.painter->moveTo(coordinateX(e, 2), coordinateY(e, 1));
}
void pointOnCanvas(Engine& e) {
    if (e.painter) e.painter->setPixel(coordinateX(e, 3), coordinateY(e, 2), value(e, 1));
}
void pointInBuffer(Engine& e) {
    const Instruction& i = *e.current;
    // The raw arguments are passed on, with no origin shift and no truncation.
    setBufferPixel(e, i.argument(3), i.argument(2), i.argument(1));
}
void colorOnCanvas(Engine& e) {
    *e.current->result = e.painter ? e.painter->pixel(coordinateX(e, 2), coordinateY(e, 1)) : -1;
}
void colorInBuffer(Engine& e) {
    const Instruction& i = *e.current;
    *i.result = bufferColor(e, i.argument(2), i.argument(1));
}
void remainder(Engine& e) {
    const int dividend = value(e, 2), divisor = value(e, 1);
    // The check stops the run before the % operator can divide by zero. Otherwise the result takes
    // the dividend's sign: -7 and 3 give -1.
    if (divisor == 0) return e.stopRun(kDivisionByZero);
    // INT_MIN % -1 overflows; the remainder is 0 anyway.
    *e.current->result = divisor == -1 ? 0 : dividend % divisor;
}
void painting(Engine& e) {
    // Both the point and the two plain values are truncated, but only the point is shifted by the
    // origin.
    if (e.painter) e.painter->fill(coordinateX(e, 4), coordinateY(e, 3), value(e, 2), value(e, 1));
}

}  // namespace zolt::op
