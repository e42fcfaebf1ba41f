// The canvas `Im` on screen: the picture at 1:1, mouse events passed on, and repaints limited to the
// rectangle that changed.
#pragma once

#include <QWidget>

#include <functional>

namespace painter {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // The picture shown; it belongs to the document and may change size (call pictureResized).
    void setPicture(const QImage* picture);
    void pictureResized();
    // Repaints a rectangle of the picture (picture coordinates are widget coordinates).
    void showChanged(const QRect& changed) { update(changed); }

    // ImMouseDown, ImMouseMove, ImMouseUp: the point in picture pixels, the buttons held.
    std::function<void(Qt::MouseButton, QPointF)> onPress;
    std::function<void(Qt::MouseButtons, QPointF)> onMove;
    std::function<void(Qt::MouseButton, QPointF)> onRelease;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* picture_ = nullptr;
};

}  // namespace painter
