// A picture with the drawing state of the canvas the painter's programs expect: pen, brush and
// pen position, and drawing rules that differ from QPainter's by a pixel at the right and bottom:
// boxes are half-open, line-to leaves out its last pixel, a pixel outside reads -1.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace painter {

struct Pen {
    int color = 0;
    int width = 1;
    bool clear = false;     // draws nothing
    bool inverting = false; // each pixel becomes its complement, so drawing twice undoes it
};

struct Brush {
    int color = 0xFFFFFF;
    bool clear = false;     // leaves the inside of a figure alone
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect bounds() const { return image_.rect(); }
    const QImage& image() const { return image_; }
    // Takes a picture of any format; it is held as 32-bit RGB.
    void setImage(const QImage& picture);
    // Direct access to the pixels, for bulk loads; the whole picture counts as changed.
    QImage& editImage() {
        changed_ = image_.rect();
        return image_;
    }
    // For a load that writes every pixel: as editImage, but a picture shared with another
    // (ImR, an undo picture) is not copied first, since none of its pixels would stay.
    QImage& overwriteImage() {
        if (!image_.isDetached()) image_ = QImage(image_.size(), QImage::Format_RGB32);
        return editImage();
    }
    // New size; the picture keeps its top-left part and new parts are filled with the brush.
    void resize(int width, int height);

    Pen pen;
    Brush brush;
    QPoint penPosition() const { return penPosition_; }

    // Boxes run from (x1, y1) up to but not including (x2, y2), corners in any order.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y) { penPosition_ = {x, y}; }
    // From the pen position up to but not including (x, y), which becomes the pen position.
    void lineTo(int x, int y);
    // -1 outside the picture.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int color);
    // Fills, with the brush colour, the 4-connected area of areaColor that holds (x, y).
    void floodFill(int x, int y, int areaColor);
    // Text with its top-left corner at (x, y), on the brush colour unless the brush is clear.
    void textOut(int x, int y, const QString& text);
    // Fills a half-open rectangle with the brush colour, without an outline.
    void fillRect(const QRect& area);
    // Copies `from` of `source` to the same-sized rectangle at `to`; parts outside either picture
    // are left out.
    void copyRect(const QPoint& to, const QImage& source, const QRect& from);
    void copyRect(const QRect& area, const QImage& source) { copyRect(area.topLeft(), source, area); }

    // The part of the picture changed since the last take, for repainting.
    QRect takeChanged();
    void markChanged(const QRect& area) { changed_ |= area & image_.rect(); }

private:
    void plot(int x, int y);  // one pen pixel of a thin line
    void thickSegment(QPoint from, QPoint to);
    QRgb* row(int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); }
    const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }

    QImage image_;
    QPoint penPosition_;
    QRect changed_;
};

}  // namespace painter
