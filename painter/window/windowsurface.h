// The window's own surface under the canvas's scroll box: silver, and where the progress
// animation of a canvas-run effect is drawn while the scroll box is hidden.
#pragma once

#include <QImage>
#include <QWidget>

namespace painter {

class WindowSurface : public QWidget {
    Q_OBJECT
public:
    explicit WindowSurface(QWidget* parent = nullptr);

    // The drawing in window client coordinates (the surface itself starts at `origin`).
    QImage& image() { return image_; }
    void setOrigin(QPoint origin) { origin_ = origin; }
    // Silver all over, as the window looks without the scroll box.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QPoint origin_;
};

}  // namespace painter
