// The drawing built-ins' way to the pictures: pen and brush go to both the visible image Im and
// the working image ImR; drawing goes to the draw target, "color" reads the read source.
#pragma once

#include <functional>

#include "engine/hosts.h"
#include "painter/canvas/canvas.h"

namespace painter {

class CanvasHost : public zolt::PainterHost {
public:
    CanvasHost(Canvas& im, Canvas& imR) : im_(im), imR_(imR), drawTarget_(&im), readSource_(&im) {}

    // Chosen by the tool or effect before its runs.
    void setDrawTarget(Canvas& canvas) { drawTarget_ = &canvas; }
    void setReadSource(Canvas& canvas) { readSource_ = &canvas; }
    Canvas& drawTarget() const { return *drawTarget_; }
    // Called once, before the first text is drawn: fonts need Qt Gui's application object, which
    // a caller without a window (zoltc) makes only then, so runs that draw no text start without it.
    void setBeforeFirstText(std::function<void()> prepare) { beforeFirstText_ = std::move(prepare); }

    void setPenColor(int color) override;
    void setPenWidth(int width) override;
    void setBrushColor(int color) override;
    void ellipse(int x1, int y1, int x2, int y2) override { drawTarget_->ellipse(x1, y1, x2, y2); }
    void rectangle(int x1, int y1, int x2, int y2) override { drawTarget_->rectangle(x1, y1, x2, y2); }
    void moveTo(int x, int y) override { drawTarget_->moveTo(x, y); }
    void lineTo(int x, int y) override { drawTarget_->lineTo(x, y); }
    void setPixel(int x, int y, int color) override { drawTarget_->setPixel(x, y, color); }
    int pixel(int x, int y) override { return readSource_->pixel(x, y); }
    // The brush takes the colour as a solid brush, so the fill paints even after "None".
    void fill(int x, int y, int brushColor, int areaColor) override;
    void drawText(int x, int y, const std::string& text) override;

private:
    Canvas& im_;
    Canvas& imR_;
    Canvas* drawTarget_;
    Canvas* readSource_;
    std::function<void()> beforeFirstText_;
};

}  // namespace painter
