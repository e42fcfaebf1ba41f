// The fast form's handlers that are not made from a computing function.
#include "engine/lowered_operations.h"

#include "engine/operations.h"

namespace zolt::lowered {
namespace {

// Whether a point shifted by the origin lies inside a buffer: then truncating its coordinates is
// a plain conversion. False for NaN.
bool inside(const PixelBuffer& buffer, double column, double row) {
    return column >= 0 && row >= 0 && column < buffer.width && row < buffer.height;
}

double colorAt(const Engine& e, double x, double y) {
    const double column = x + e.originX, row = y + e.originY;
    if (!inside(e.readBuffer, column, row)) [[unlikely]] return op::bufferColor(e, x, y);
    const unsigned char* pixel = e.readBuffer.row(static_cast<int>(row)) + 3 * static_cast<int>(column);
    return static_cast<double>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void setPixelAt(Engine& e, double x, double y, double color) {
    const double column = x + e.originX, row = y + e.originY;
    // A colour below 2^31 - 1 converts as truncating it does.
    if (!inside(e.writeBuffer, column, row) || !(color >= 0 && color < 2147483647.0)) [[unlikely]]
        return op::setBufferPixel(e, x, y, color);
    const unsigned c = static_cast<unsigned>(static_cast<int>(color));
    unsigned char* pixel = e.writeBuffer.row(static_cast<int>(row)) + 3 * static_cast<int>(column);
    pixel[0] = static_cast<unsigned char>(c >> 16);  // B
    pixel[1] = static_cast<unsigned char>(c >> 8);   // G
    pixel[2] = static_cast<unsigned char>(c);        // R
}

}  // namespace

Step colorInBuffer(Engine& e, I i) {
    *i.result = colorAt(e, *i.a, *i.b);
    return onward(i);
}
Step colorInBufferIntoAssignment(Engine& e, I i) {
    const double value = colorAt(e, *i.a, *i.b);
    *i.result = value;
    *i.target = value;
    return onward(i);
}
Step pointInBuffer(Engine& e, I i) {
    setPixelAt(e, *i.a, *i.b, *i.c);
    return onward(i);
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

}  // namespace zolt::lowered
