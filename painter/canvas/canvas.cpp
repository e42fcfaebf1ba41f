// The canvas's drawing rules. Thin lines and plain boxes are rasterised here, pixel by pixel, so
// the half-open rules hold exactly; wide pens and ellipses go through QPainter with its boxes
// shifted to match.
#include "painter/canvas/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "painter/canvas/colorvalue.h"

namespace painter {
namespace {

// Round down, also for negative numerators.
__int128 floorDivide(__int128 a, __int128 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Coordinates this far outside any picture only lose precision in QPainter; pulled in to this
// bound a box keeps every pixel it covers on a picture of ordinary size.
constexpr int kFar = 1 << 24;
int pulledIn(int v) { return std::clamp(v, -kFar, kFar); }

QRect normalisedBox(int x1, int y1, int x2, int y2) {
    x1 = pulledIn(x1), y1 = pulledIn(y1), x2 = pulledIn(x2), y2 = pulledIn(y2);
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// A pen much wider than the picture draws the same pixels as one just wide enough.
int usableWidth(int width, const QImage& image) { return std::clamp(width, 1, 2 * (image.width() + image.height()) + 2); }

}  // namespace

Canvas::Canvas(int width, int height) : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void Canvas::setImage(const QImage& picture) {
    image_ = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    changed_ = image_.rect();
}

void Canvas::resize(int width, int height) {
    QImage resized(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    resized.fill(toRgb(brush.color));
    for (int y = 0; y < std::min(resized.height(), image_.height()); ++y)
        std::copy_n(row(y), std::min(resized.width(), image_.width()), reinterpret_cast<QRgb*>(resized.scanLine(y)));
    image_ = resized;
    changed_ = image_.rect();
}

QRect Canvas::takeChanged() {
    const QRect changed = changed_;
    changed_ = QRect();
    return changed;
}

int Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return -1;
    return toColorValue(row(y)[x]);
}

void Canvas::setPixel(int x, int y, int color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    row(y)[x] = toRgb(color);
    markChanged(QRect(x, y, 1, 1));
}

void Canvas::plot(int x, int y) {
    QRgb& p = row(y)[x];
    p = pen.inverting ? (~p | 0xFF000000u) : toRgb(pen.color);
}

void Canvas::fillRect(const QRect& area) {
    const QRect clipped = area & image_.rect();
    if (clipped.isEmpty()) return;
    const QRgb rgb = toRgb(brush.color);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::fill_n(row(y) + clipped.left(), clipped.width(), rgb);
    markChanged(clipped);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = normalisedBox(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    const bool thin = pen.width <= 1;
    if (!brush.clear) fillRect(pen.clear || !thin ? box : box.adjusted(1, 1, -1, -1));
    if (pen.clear) return;
    if (thin) {
        // The outline is the border pixels of the box, each drawn once so an inverting pen undoes.
        const QPoint saved = penPosition_;
        moveTo(box.left(), box.top());
        lineTo(box.right(), box.top());
        lineTo(box.right(), box.bottom());
        lineTo(box.left(), box.bottom());
        lineTo(box.left(), box.top());
        penPosition_ = saved;
        markChanged(box);
        return;
    }
    // Edges beyond the pen's reach outside the picture draw nothing on it; bring them that close.
    const int width = usableWidth(pen.width, image_);
    const QRect near = box & image_.rect().adjusted(-width - 1, -width - 1, width + 1, width + 1);
    if (near.isEmpty()) return;
    QPainter painter(&image_);
    painter.setPen(QPen(QColor(toRgb(pen.color)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (pen.inverting) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.drawRect(QRectF(near.left(), near.top(), near.width() - 1, near.height() - 1));
    markChanged(near.adjusted(-width, -width, width, width));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = normalisedBox(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    QPainter painter(&image_);
    // QPainter's ellipse in a w x h rectangle outlines w + 1 pixels; filled without a pen it
    // covers w. Both are sized to end at the box's last pixel.
    const QRectF outlineBox(box.left(), box.top(), box.width() - 1, box.height() - 1);
    if (!brush.clear) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(toRgb(brush.color)));
        painter.drawEllipse(pen.clear ? QRectF(box) : outlineBox);
    }
    const int width = usableWidth(pen.width, image_);
    if (!pen.clear) {
        painter.setPen(QPen(QColor(toRgb(pen.color)), width > 1 ? width : 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        if (pen.inverting) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.drawEllipse(outlineBox);
    }
    markChanged(box.adjusted(-width, -width, width, width));
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = penPosition_, to(x, y);
    penPosition_ = to;
    if (pen.clear || from == to) return;
    if (pen.width > 1) return thickSegment(from, to);
    // Steps along the longer axis, leaving out the end; only steps inside the picture are walked,
    // so a line to a far point costs no more than one across the picture.
    const int64_t dx = int64_t(to.x()) - from.x(), dy = int64_t(to.y()) - from.y();
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const int64_t length = alongX ? std::llabs(dx) : std::llabs(dy);
    const int64_t major0 = alongX ? from.x() : from.y(), minor0 = alongX ? from.y() : from.x();
    const int64_t majorStep = (alongX ? dx : dy) > 0 ? 1 : -1, minorDelta = alongX ? dy : dx;
    const int64_t majorLimit = alongX ? width() : height(), minorLimit = alongX ? height() : width();
    // Steps i (0 <= i < length) whose major coordinate major0 + i * majorStep lies in the picture.
    int64_t first = majorStep > 0 ? -major0 : major0 - (majorLimit - 1);
    int64_t last = majorStep > 0 ? majorLimit - 1 - major0 : major0;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, length - 1);
    for (int64_t i = first; i <= last; ++i) {
        // i and minorDelta each reach 2^32: their product needs more than 64 bits.
        const __int128 scaled = __int128(2) * i * minorDelta + length;
        const int64_t minor = minor0 + int64_t(floorDivide(scaled, __int128(2) * length));
        if (minor < 0 || minor >= minorLimit) continue;
        const int64_t major = major0 + i * majorStep;
        plot(int(alongX ? major : minor), int(alongX ? minor : major));
    }
    // From the corners' smaller and larger coordinates: QRect::normalized() leaves a rectangle one
    // pixel "inverted" (a line one pixel up or left) empty, and that part would never be shown.
    const QPoint a(pulledIn(from.x()), pulledIn(from.y())), b(pulledIn(to.x()), pulledIn(to.y()));
    markChanged(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))));
}

void Canvas::thickSegment(QPoint from, QPoint to) {
    const int width = usableWidth(pen.width, image_);
    // Cut the segment to the picture grown by the pen, so QPainter only sees near coordinates.
    const QRectF reach = QRectF(image_.rect()).adjusted(-width, -width, width, width);
    QLineF segment(from, to);
    double t0 = 0, t1 = 1;
    const double d[2] = {segment.dx(), segment.dy()}, p0[2] = {segment.x1(), segment.y1()};
    const double lo[2] = {reach.left(), reach.top()}, hi[2] = {reach.right(), reach.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (p0[axis] < lo[axis] || p0[axis] > hi[axis]) return;
            continue;
        }
        double a = (lo[axis] - p0[axis]) / d[axis], b = (hi[axis] - p0[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a), t1 = std::min(t1, b);
    }
    if (t0 > t1) return;
    const QPointF start = segment.pointAt(t0), end = segment.pointAt(t1);
    QPainter painter(&image_);
    painter.setPen(QPen(QColor(toRgb(pen.color)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (pen.inverting) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.drawLine(QLineF(start, end));
    markChanged(QRectF(start, end).normalized().toAlignedRect().adjusted(-width, -width, width, width));
}

void Canvas::floodFill(int x, int y, int areaColor) {
    if (brush.clear || x < 0 || y < 0 || x >= width() || y >= height()) return;
    const QRgb area = toRgb(areaColor), fill = toRgb(brush.color);
    if (row(y)[x] != area || area == fill) return;
    // Span fill: each stacked seed is filled out to the left and right, then the rows above and
    // below are scanned for new seeds.
    std::vector<QPoint> seeds{{x, y}};
    QRect touched(x, y, 1, 1);
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        QRgb* line = row(seed.y());
        if (line[seed.x()] != area) continue;
        int left = seed.x(), right = seed.x();
        while (left > 0 && line[left - 1] == area) --left;
        while (right + 1 < width() && line[right + 1] == area) ++right;
        std::fill(line + left, line + right + 1, fill);
        touched |= QRect(left, seed.y(), right - left + 1, 1);
        for (const int ny : {seed.y() - 1, seed.y() + 1}) {
            if (ny < 0 || ny >= height()) continue;
            const QRgb* next = row(ny);
            for (int nx = left; nx <= right; ++nx)
                if (next[nx] == area && (nx == left || next[nx - 1] != area)) seeds.push_back({nx, ny});
        }
    }
    markChanged(touched);
}

void Canvas::textOut(int x, int y, const QString& text) {
    QPainter painter(&image_);
    const QFontMetrics metrics(painter.font());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (!brush.clear) painter.fillRect(box, QColor(toRgb(brush.color)));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    markChanged(box);
}

void Canvas::copyRect(const QPoint& to, const QImage& source, const QRect& from) {
    // Clip the source to its picture, then the destination to ours, keeping them aligned.
    QRect src = from.normalized() & source.rect();
    const QPoint shift = to - from.normalized().topLeft();
    QRect dst = src.translated(shift) & image_.rect();
    src = dst.translated(-shift);
    if (dst.isEmpty()) return;
    // A copy within this very picture may overlap: take the part out first.
    const bool self = source.constBits() == image_.constBits();
    const QImage rgb = self ? source.copy(src)
                       : source.format() == QImage::Format_RGB32 ? source
                                                                  : source.convertToFormat(QImage::Format_RGB32);
    if (self) src.moveTopLeft({0, 0});
    for (int y = 0; y < dst.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(src.top() + y)) + src.left();
        std::copy_n(in, dst.width(), row(dst.top() + y) + dst.left());
    }
    markChanged(dst);
}

}  // namespace painter
