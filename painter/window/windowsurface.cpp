#include "painter/window/windowsurface.h"

#include <QPaintEvent>
#include <QPainter>

namespace painter {
namespace {
// Large enough for every place the animation draws at: the brush reaches x 545 and y 305.
constexpr QSize kDrawingSize(640, 360);
}  // namespace

WindowSurface::WindowSurface(QWidget* parent)
    : QWidget(parent), image_(kDrawingSize, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    clear();
}

void WindowSurface::clear() { image_.fill(QColor(192, 192, 192)); }

void WindowSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(192, 192, 192));
    painter.drawImage(-origin_, image_);
}

}  // namespace painter
