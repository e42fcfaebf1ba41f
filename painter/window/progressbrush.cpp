/*
 * Draws the waiting animation of a canvas-run effect. paintLandscape paints one scene at growing
 * stages: at 305 x 228 it is the background the brush uncovers, and at 240 x 180 it gives the
 * stage pictures. progressBrushPicture draws the brush facing right or, mirrored, left.
 * ProgressBrush keeps a reference to the window's surface image. prepare sets the background and
 * the start point before drawStep; steps 1 to 250 move the brush, uncovering a square of
 * background, and steps 260 to 290 paste the stage pictures.
 */
#include "painter/window/progressbrush.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace painter {
namespace {

constexpr int kBrushBox = 53;
// Each brush step uncovers a 32 x 32 square of the background.
constexpr int kRevealed = 32;
const QColor kSilver(192, 192, 192);

// A small landscape: sky, sun, hills and a house; the stages draw it in four steps.
void paintLandscape(QPainter& p, int width, int height, int upToStage) {
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(120, 180, 250));
    sky.setColorAt(1, QColor(220, 240, 255));
    p.fillRect(0, 0, width, height, sky);
    // Stage 1 is sky only, 2 adds the sun, 3 the hills, 4 the house, and 5 a frame and three
    // birds.
    if (upToStage >= 2) {
        QRadialGradient sun(width * 0.78, height * 0.22, height * 0.16);
        sun.setColorAt(0, QColor(255, 250, 180));
        sun.setColorAt(1, QColor(255, 200, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(sun);
        p.drawEllipse(QPointF(width * 0.78, height * 0.22), height * 0.13, height * 0.13);
    }
    if (upToStage >= 3) {
        QPainterPath hills;
        hills.moveTo(0, height * 0.7);
        hills.cubicTo(width * 0.3, height * 0.45, width * 0.5, height * 0.8, width, height * 0.6);
        hills.lineTo(width, height);
        hills.lineTo(0, height);
        hills.closeSubpath();
        p.setBrush(QColor(70, 160, 70));
        p.drawPath(hills);
    }
    if (upToStage >= 4) {
        const QRectF wall(width * 0.18, height * 0.5, width * 0.22, height * 0.22);
        p.setBrush(QColor(230, 210, 170));
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.drawRect(wall);
        p.setBrush(QColor(180, 40, 30));
        p.drawPolygon(QPolygonF({QPointF(wall.left() - 6, wall.top()), QPointF(wall.center().x(), wall.top() - height * 0.16),
                                 QPointF(wall.right() + 6, wall.top())}));
        p.setBrush(QColor(120, 200, 255));
        p.drawRect(QRectF(wall.left() + wall.width() * 0.2, wall.top() + wall.height() * 0.3, wall.width() * 0.25,
                          wall.height() * 0.3));
    }
    if (upToStage >= 5) {
        p.setPen(QPen(QColor(60, 40, 20), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, width - 2, height - 2));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        for (int k = 0; k < 3; ++k) {
            const QPointF bird(width * (0.45 + 0.08 * k), height * (0.18 + 0.05 * (k % 2)));
            p.drawLine(bird, bird + QPointF(5, -3));
            p.drawLine(bird + QPointF(5, -3), bird + QPointF(10, 0));
        }
    }
}

}  // namespace

QImage progressBackground() {
    QImage image(305, 228, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The background stops at stage 4, without frame or birds.
    paintLandscape(p, image.width(), image.height(), 4);
    return image;
}

QImage progressStage(int number) {
    QImage image(240, 180, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLandscape(p, image.width(), image.height(), number);
    return image;
}

QImage progressBrushPicture(int index) {
    QImage image(kBrushBox, kBrushBox, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Mirroring about the vertical centre makes picture 1 face left.
    if (index == 1) {  // the same brush turned round for the way back
        p.translate(kBrushBox, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(160, 100, 40));
    p.drawPolygon(QPolygonF({QPointF(50, 2), QPointF(52, 5), QPointF(24, 31), QPointF(21, 28)}));
    p.setBrush(QColor(200, 200, 210));
    p.drawPolygon(QPolygonF({QPointF(21, 28), QPointF(24, 31), QPointF(19, 36), QPointF(16, 33)}));
    QPainterPath tuft;
    tuft.moveTo(16, 33);
    tuft.cubicTo(8, 36, 3, 44, 1, 51);
    tuft.cubicTo(8, 50, 16, 45, 19, 36);
    tuft.closeSubpath();
    p.setBrush(QColor(200, 40, 40));
    p.drawPath(tuft);
    return image;
}

ProgressBrush::ProgressBrush(QImage& surface) : surface_(surface) {
    brushes_[0] = progressBrushPicture(0);
    brushes_[1] = progressBrushPicture(1);
}

void ProgressBrush::prepare() {
    scratch_ = progressBackground();
    bx_ = 196;
    by_ = 56;
    s_ = 16;
    brushShown_ = false;
}

void ProgressBrush::drawStep(int step) {
    if (step >= 1 && step <= 250) {
        moveBrush();
    } else if (step >= 260 && step <= 290 && step % 10 == 0) {
        // Steps 260, 270, 280 and 290 show stages 2, 3, 4 and 5; other steps draw nothing.
        showStage(2 + (step - 260) / 10);
    }
}

void ProgressBrush::moveBrush() {
    QPainter p(&surface_);
    // The surface under the previous brush is put back first, so no old brush stays on screen.
    if (brushShown_) p.drawImage(savedAt_, savedUnderBrush_);
    // The surface point (bx_, by_) shows background point (bx_ - 210, by_ - 40).
    p.drawImage(QPoint(bx_, by_), scratch_, QRect(bx_ - 210, by_ - 40, kRevealed, kRevealed));
    p.setPen(QPen(kSilver, 16));
    // The silver diagonal is drawn at the old position, before the move below.
    p.drawLine(bx_, by_ + 52, bx_ + 52, by_);
    bx_ += s_;
    by_ -= s_;
    // Traced from (196, 56) with s_ = 16, the first move gives (212, 40). The second gives (228,
    // 24); because by_ < 30, s_ becomes -16 and bx_ becomes 244, shifting the zigzag 16 pixels.
    if (bx_ < 200 || bx_ > 480) {
        s_ = -s_;
        by_ += 16;
    } else if (by_ < 30 || by_ > 240) {
        s_ = -s_;
        bx_ += 16;
    }
    // The area is copied before the brush is drawn, so the next step restores the surface without
    // the brush.
    savedAt_ = QPoint(bx_ + 10, by_ + 10);
    savedUnderBrush_ = surface_.copy(QRect(savedAt_, QSize(kBrushBox, kBrushBox)));
    brushShown_ = true;
    // After a reversal to a negative s_ the left-facing picture is used.
    p.drawImage(savedAt_, brushes_[s_ < 0 ? 1 : 0]);
}

void ProgressBrush::showStage(int number) {
    // scratch_ is replaced, so the background from prepare is not kept once a stage is shown.
    scratch_ = progressStage(number);
    QPainter p(&surface_);
    p.drawImage(QPoint(244, 61), scratch_);
}

}  // namespace painter
