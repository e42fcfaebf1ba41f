#include "painter/window/canvaswidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace painter {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the whole widget
    setMouseTracking(true);                 // moves without a button set the selection cursor
    // A click on the picture takes the keys from the editor: Ctrl+Z then undoes the picture.
    setFocusPolicy(Qt::ClickFocus);
}

void CanvasWidget::setPicture(const QImage* picture) {
    picture_ = picture;
    pictureResized();
}

void CanvasWidget::pictureResized() {
    setFixedSize(picture_ ? picture_->size() : QSize(0, 0));
    update();
}

QSize CanvasWidget::sizeHint() const { return picture_ ? picture_->size() : QSize(0, 0); }

void CanvasWidget::paintEvent(QPaintEvent* event) {
    if (!picture_) return;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), *picture_, area);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event->button(), event->position());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->buttons(), event->position());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(event->button(), event->position());
}

}  // namespace painter
