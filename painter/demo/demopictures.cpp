/*
 * Draws the demonstration's pointer, mouse and typing pictures with QPainter at run time. Each
 * picture starts from a blank transparent image, or a white one for typing, and small helpers add
 * filled paths with a black one-pixel outline. pointerPicture picks one of five pointer helpers by
 * number. mousePicture draws the mouse with its left button in a pressed or released colour.
 * typingPicture draws a keyboard with a finger on one key.
 */
#include "painter/demo/demopictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace painter {

namespace {

QImage blank(int width, int height) {
    // Premultiplied ARGB filled with transparent, so only the drawn shapes cover the canvas when
    // the picture is painted over it.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void outlined(QPainter& p, const QPainterPath& path, const QColor& fill) {
    // The pen and brush stay set after the call. mousePicture's two dividing lines are drawn with
    // the black pen left here.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawPath(path);
}

void drawArrow(QPainter& p) {
    QPainterPath path;
    // The last point repeats the first to close the outline. The tip near (1, 1) lands close to
    // the point the player draws the picture at.
    path.addPolygon(QPolygonF({{1, 1}, {1, 16}, {5, 12}, {8, 19}, {11, 18}, {8, 11}, {13, 11}, {1, 1}}));
    outlined(p, path, Qt::white);
}

void drawPencil(QPainter& p) {
    // The point at (0, 0), where the line is drawn.
    QPainterPath body;
    body.addPolygon(QPolygonF({{4, 8}, {16, 20}, {22, 14}, {10, 2}, {4, 8}}));
    outlined(p, body, QColor(255, 200, 0));
    QPainterPath tip;
    // Half-pixel coordinates put the one-pixel antialiased outline on pixel centres, so it stays
    // sharp.
    tip.addPolygon(QPolygonF({{0.5, 0.5}, {4, 8}, {10, 2}, {0.5, 0.5}}));
    outlined(p, tip, QColor(240, 210, 160));
    p.setPen(Qt::black);
    p.drawLine(QPointF(0.5, 0.5), QPointF(2.5, 1.5));
    p.setPen(QColor(200, 60, 60));
    p.drawLine(QPointF(17, 19), QPointF(22, 14));
}

void drawEraser(QPainter& p) {
    // The rubber's edge near (5, 5), where the eraser wipes.
    QPainterPath top;
    top.addPolygon(QPolygonF({{2, 9}, {9, 2}, {22, 10}, {15, 17}, {2, 9}}));
    outlined(p, top, QColor(230, 90, 110));
    QPainterPath side;
    side.addPolygon(QPolygonF({{2, 9}, {2, 12}, {15, 20}, {15, 17}, {2, 9}}));
    outlined(p, side, QColor(170, 50, 70));
    p.setPen(QColor(255, 255, 255, 160));
    p.drawLine(QPointF(9, 4), QPointF(19, 10));
}

void drawPaintPot(QPainter& p) {
    // A tipped pot whose drop falls at (10, 20).
    QPainterPath pot;
    pot.addPolygon(QPolygonF({{6, 4}, {18, 1}, {23, 11}, {11, 15}, {6, 4}}));
    outlined(p, pot, QColor(190, 190, 200));
    QPainterPath paint;
    paint.addPolygon(QPolygonF({{6, 4}, {11, 15}, {10, 18}, {7, 12}, {6, 4}}));
    outlined(p, paint, QColor(40, 90, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 230));
    p.drawEllipse(QPointF(10, 19.5), 1.5, 1.5);
}

void drawHand(QPainter& p) {
    // Four arrows round a dot: a selection dragged from here.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The arrow points up from the origin to y = -10. Translating to (11, 10) and rotating by 0,
    // 90, 180 and 270 degrees gives four arrows round the dot, and save/restore undoes each turn's
    // transform.
    const QPolygonF arrow({{0, -10}, {4, -5}, {1.5, -5}, {1.5, 0}, {-1.5, 0}, {-1.5, -5}, {-4, -5}});
    for (int turn = 0; turn < 4; ++turn) {
        p.save();
        p.translate(11, 10);
        p.rotate(90 * turn);
        p.drawPolygon(arrow);
        p.restore();
    }
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(11, 10), 1.5, 1.5);
}

}  // namespace

QImage pointerPicture(int p) {
    // Any number outside 0..4 returns a null QImage before anything is drawn.
    if (p < 0 || p > 4) return {};
    QImage image = blank(kPointerWidth, kPointerHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (p) {
    case 0: drawArrow(painter); break;
    case 1: drawPencil(painter); break;
    case 2: drawEraser(painter); break;
    case 3: drawPaintPot(painter); break;
    case 4: drawHand(painter); break;
    }
    return image;
}

QImage mousePicture(bool pressed) {
    QImage image = blank(kMouseWidth, kMouseHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // the cord, then the body seen from above, tilted a little, its left button dark when pressed
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    // The cord is drawn before the transform below, so it stays in plain image coordinates.
    QPainterPath cord(QPointF(17, 5));
    cord.cubicTo(QPointF(16, 1), QPointF(24, 2), QPointF(27, 0));
    p.drawPath(cord);
    // From here the body and buttons are drawn round (18, 18), tilted 12 degrees anticlockwise.
    p.translate(18, 18);
    p.rotate(-12);
    QPainterPath body;
    body.addRoundedRect(QRectF(-9, -12, 18, 25), 9, 9);
    outlined(p, body, QColor(235, 235, 240));
    QPainterPath left;
    left.moveTo(0, -12);
    // The arc from 90 to 180 degrees traces the upper-left quarter of the body's rounded top.
    // Closed back through (0, -3), it covers the left button only.
    left.arcTo(QRectF(-9, -12, 18, 18), 90, 90);
    left.lineTo(0, -3);
    left.closeSubpath();
    outlined(p, left, pressed ? QColor(60, 60, 200) : QColor(210, 210, 220));
    // These lines are drawn with the black pen left by outlined: the divide between the buttons
    // and the buttons' lower edge.
    p.drawLine(QPointF(0, -12), QPointF(0, -3));
    p.drawLine(QPointF(-9, -3), QPointF(9, -3));
    return image;
}

QImage typingPicture() {
    QImage image(36, 50, QImage::Format_ARGB32_Premultiplied);
    // Filled white rather than transparent, so no part of this picture lets anything behind it
    // show.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // a keyboard seen at a slant, its keys in three rows, and a finger on one of them
    QPainterPath board;
    board.addPolygon(QPolygonF({{2, 30}, {34, 30}, {31, 47}, {5, 47}, {2, 30}}));
    outlined(p, board, QColor(90, 90, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row)
        for (int key = 0; key < 5; ++key)
            p.drawRect(QRectF(5.5 + key * 5.4 + row * 0.6, 32.5 + row * 4.8, 4, 3.4));
    QPainterPath finger;
    finger.addRoundedRect(QRectF(18, 8, 6, 27), 3, 3);
    outlined(p, finger, QColor(250, 210, 170));
    QPainterPath hand;
    // The hand starts at y = -6, so its top is cut off by the image's edge.
    hand.addRoundedRect(QRectF(14, -6, 16, 18), 6, 6);
    outlined(p, hand, QColor(250, 210, 170));
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(QPointF(6, 10), QPointF(10, 6));
    p.drawLine(QPointF(4, 18), QPointF(10, 18));
    return image;
}

}  // namespace painter
