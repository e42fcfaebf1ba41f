// The fast form's handlers that are not made from a computing function.
#include "engine/lowered_operations.h"

#include "engine/operations.h"

namespace zolt::lowered {

Step colorInBuffer(Engine& e, I i) {
    *i.result = op::bufferColor(e, *i.a, *i.b);
    return onward(i);
}
Step colorInBufferIntoAssignment(Engine& e, I i) {
    const double value = op::bufferColor(e, *i.a, *i.b);
    *i.result = value;
    *i.target = value;
    return onward(i);
}
Step pointInBuffer(Engine& e, I i) {
    op::setBufferPixel(e, *i.a, *i.b, *i.c);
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
