// The PainterHost over the two canvases.
#include "painter/canvas/painterhost.h"

#include <utility>

namespace painter {

// Pen and brush settings go to both Im and ImR, so switching the draw target keeps the same
// colours; giving a colour also turns a clear pen back into one that draws.
void CanvasHost::setPenColor(int color) {
    for (Canvas* c : {&im_, &imR_}) c->pen.color = color, c->pen.clear = false;
}

void CanvasHost::setPenWidth(int width) {
    for (Canvas* c : {&im_, &imR_}) c->pen.width = width;
}

void CanvasHost::setBrushColor(int color) {
    for (Canvas* c : {&im_, &imR_}) c->brush.color = color, c->brush.clear = false;
}

void CanvasHost::fill(int x, int y, int brushColor, int areaColor) {
    drawTarget_->brush.color = brushColor;
    drawTarget_->brush.clear = false;
    drawTarget_->floodFill(x, y, areaColor);
}

void CanvasHost::drawText(int x, int y, const std::string& text) {
    // std::exchange empties beforeFirstText_ before calling it, so the preparation runs once at
    // most; when none was set the empty function is skipped.
    if (beforeFirstText_) std::exchange(beforeFirstText_, nullptr)();
    drawTarget_->textOut(x, y, QString::fromLatin1(text.data(), qsizetype(text.size())));
}

}  // namespace painter
