#include "painter/window/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <optional>

namespace painter {
namespace {

constexpr int kSize = 32;

std::array<std::optional<QCursor>, 7>& registry() {
    static std::array<std::optional<QCursor>, 7> cursors;
    return cursors;
}

QPixmap blankPicture() {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    return picture;
}

// A slanted pencil whose tip is the hot spot at the bottom left.
QCursor pencil() {
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(1, 30);
    p.rotate(-45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 200, 60));
    p.drawRect(QRectF(8, -3.5, 20, 7));
    p.setBrush(QColor(240, 150, 160));
    p.drawRect(QRectF(28, -3.5, 4, 7));
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(8, -3.5);
    tip.lineTo(8, 3.5);
    tip.closeSubpath();
    p.setBrush(QColor(230, 200, 160));
    p.drawPath(tip);
    return QCursor(picture, 1, 30);
}

// A rubber block; the hot spot is the middle of its lower edge.
QCursor eraser() {
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 26);
    p.rotate(-30);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(0, -8, 10, 8));
    p.setBrush(QColor(80, 130, 230));
    p.drawRect(QRectF(10, -8, 12, 8));
    return QCursor(picture, 9, 27);
}

// A small arrow whose point is the hot spot, the press point, and a tipping can whose paint runs
// down to where the "Painting" tool starts its fill: the drip's tip is exactly kFillOffset from
// the hot spot, and nothing of the picture lies lower.
QCursor fillingCan() {
    const QPoint hotSpot(2, 2), tip = hotSpot + kFillOffset;
    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QColor paint(30, 90, 220);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.translate(hotSpot);
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(0, 9), QPointF(2.5, 7), QPointF(4.5, 11), QPointF(6, 10.3),
                                 QPointF(4, 6.3), QPointF(7, 6.3)}));
        p.resetTransform();
        // The can tipped over to the lower left, its open top full of paint.
        p.save();
        p.translate(22, 8);
        p.rotate(-120);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(-5, -6, 10, 12));
        p.setBrush(paint);
        p.drawEllipse(QRectF(-5, -8, 10, 4));
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(paint);
        QPainterPath drip;  // from the can's lip down to just above the tip
        drip.moveTo(17, 14);
        drip.cubicTo(14, 16, tip.x() + 1.2, tip.y() - 5, tip.x() + 1, tip.y() - 1);
        drip.lineTo(tip.x(), tip.y() - 1);
        drip.cubicTo(tip.x() - 0.5, tip.y() - 5, 12, 15, 15, 12);
        drip.closeSubpath();
        p.drawPath(drip);
    }
    // The tip itself, one sharp pixel.
    picture.setPixelColor(tip, paint);
    picture.setPixelColor(tip - QPoint(0, 1), paint);
    return QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
}

// An hourglass, the hot spot in its middle.
QCursor busy() {
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(8, 3, 24, 3);
    p.drawLine(8, 29, 24, 29);
    QPainterPath glass;
    glass.moveTo(10, 4);
    glass.lineTo(22, 4);
    glass.lineTo(16, 16);
    glass.lineTo(22, 28);
    glass.lineTo(10, 28);
    glass.lineTo(16, 16);
    glass.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(glass);
    p.setBrush(QColor(220, 170, 60));
    p.drawPolygon(QPolygonF({QPointF(12, 27), QPointF(20, 27), QPointF(16, 20)}));
    return QCursor(picture, 16, 16);
}

// Four arrows: the selection under the pointer can be dragged.
QCursor overSelection() {
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const QPointF c(16, 16);
    for (int turn = 0; turn < 4; ++turn) {
        p.save();
        p.translate(c);
        p.rotate(90 * turn);
        p.drawPolygon(QPolygonF({QPointF(-2, -2), QPointF(-2, -10), QPointF(-6, -10), QPointF(0, -16),
                                 QPointF(6, -10), QPointF(2, -10), QPointF(2, -2)}));
        p.restore();
    }
    return QCursor(picture, 16, 16);
}

// The demonstration moves pictures of a mouse of its own, so the real pointer is invisible.
QCursor demonstration() { return QCursor(blankPicture(), 0, 0); }

}  // namespace

void registerCursors() {
    auto& cursors = registry();
    if (cursors[kPencilCursor]) return;
    cursors[kPencilCursor] = pencil();
    cursors[kEraserCursor] = eraser();
    cursors[kFillingCursor] = fillingCan();
    cursors[kBusyCursor] = busy();
    cursors[kOverSelectionCursor] = overSelection();
    cursors[kDemonstrationCursor] = demonstration();
}

QCursor painterCursor(int number) {
    const auto& cursors = registry();
    if (number > 0 && number < static_cast<int>(cursors.size()) && cursors[number]) return *cursors[number];
    return QCursor(Qt::ArrowCursor);
}

}  // namespace painter
