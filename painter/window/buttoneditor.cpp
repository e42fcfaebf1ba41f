// The button image editor TForm4.
#include "painter/window/buttoneditor.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <functional>

#include "painter/window/silverpanel.h"

namespace painter {

// A picture shown at 1:1 that reports presses and moves of the left button.
class PictureView : public QWidget {
public:
    // Holds a reference, so the image must outlive the view, and changes show on the next
    // update(); the view's size is fixed to the image's size at construction.
    PictureView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setFixedSize(image.size());
    }
    std::function<void(int, int)> pressed;
    std::function<void(int, int)> dragged;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && pressed) pressed(event->position().x(), event->position().y());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // Reported only while the left button is held; during a drag the view keeps receiving
        // moves, so coordinates can lie outside it.
        if ((event->buttons() & Qt::LeftButton) && dragged) dragged(event->position().x(), event->position().y());
    }

private:
    const QImage& image_;
};

namespace {

// A colour panel: clicking it runs `clicked`.
class ColourPanel : public QFrame {
public:
    ColourPanel(QColor colour, QSize size, QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setAutoFillBackground(true);
        setColour(colour);
        resize(size);
    }
    void setColour(QColor colour) {
        QPalette p = palette();
        p.setColor(QPalette::Window, colour);
        setPalette(p);
    }
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (clicked) clicked();
    }
};

// The panel's palette is where its colour is kept; currentColor() reads the chosen colour back
// this way.
QColor panelColour(const QFrame* panel) { return panel->palette().color(QPalette::Window); }

// number is the key under which the panel is stored in panels_ and the value passed to PClick.
struct PaletteEntry {
    int number;
    QRgb colour;
};
// The sixteen standard colours in their two rows, left to right.
constexpr PaletteEntry kUpperRow[] = {{16, 0xFFFFFF}, {17, 0xC0C0C0}, {9, 0xFF0000},  {10, 0x00FF00},
                                      {11, 0xFFFF00}, {12, 0x0000FF}, {13, 0xFF00FF}, {14, 0x00FFFF}};
constexpr PaletteEntry kLowerRow[] = {{1, 0x000000}, {8, 0x808080}, {2, 0x800000}, {3, 0x008000},
                                      {4, 0x808000}, {5, 0x000080}, {6, 0x800080}, {7, 0x008080}};

// Rounds toward minus infinity where '/' rounds toward zero: floorDiv(-1, 8) is -1 while -1 / 8 is
// 0, so a point left of or above the grid maps to a cell outside it rather than to the first cell.
int floorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// A box from (x1, y1) to (x2, y2), the far edges left out, outlined with the pen and filled with
// the brush, as the painter's rectangles are.
void drawBox(QImage& image, int x1, int y1, int x2, int y2, QColor pen, QColor brush) {
    QPainter p(&image);
    // A QRect built from two points includes both, hence the minus ones; (0,0) to (10,10) covers
    // 10 by 10 pixels.
    const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    p.fillRect(box, brush);
    p.fillRect(QRect(x1, y1, box.width(), 1), pen);
    p.fillRect(QRect(x1, y2 - 1, box.width(), 1), pen);
    p.fillRect(QRect(x1, y1, 1, box.height()), pen);
    p.fillRect(QRect(x2 - 1, y1, 1, box.height()), pen);
}

QLabel* label(const QString& text, int x, int y, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    return l;
}

}  // namespace

// Builds the controls on a frameless dialog; image1_ is the kGridSize square grid the user paints,
// and image2_ holds one pixel per cell for the preview.
TForm4::TForm4(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      image1_(kGridSize, kGridSize, QImage::Format_RGB32),
      image2_(kCells, kCells, QImage::Format_RGB32) {
    setWindowTitle("Button (Tool) Image");
    // The controls stand at fixed places on the panel.
    QWidget* panel = silverPanel(*this);
    Label1 = label("Button (Tool) Image", 8, 4, panel);
    view1_ = new PictureView(image1_, panel);
    view1_->move(8, 24);
    view1_->pressed = [this](int x, int y) { Image1MouseDown(x, y); };
    view1_->dragged = [this](int x, int y) { Image1MouseMove(x, y); };

    Bevel1 = new QFrame(panel);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(184, 24, 24, 24);
    view2_ = new PictureView(image2_, panel);
    view2_->move(188, 28);
    L = label("You can draw", 176, 60, panel);

    auto* current = new ColourPanel(Qt::black, QSize(33, 31), panel);
    current->move(184, 84);
    PI = current;
    LPI = label("Color", 186, 118, panel);

    auto addRow = [this, panel](const auto& row, int top) {
        int left = 8;
        for (const PaletteEntry& entry : row) {
            auto* colour = new ColourPanel(QColor::fromRgb(entry.colour), QSize(17, 17), panel);
            colour->move(left, top);
            const int number = entry.number;
            colour->clicked = [this, number] { PClick(number); };
            panels_.at(number) = colour;
            left += 20;
        }
    };
    addRow(kUpperRow, 192);
    addRow(kLowerRow, 212);

    Button1 = new QPushButton("OK", panel);
    Button1->setGeometry(176, 200, 76, 28);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    setFixedSize(264, 246);
    // Last, because it calls imageChanged(), which needs both views to exist.
    FormShow();
}

QColor TForm4::currentColor() const { return panelColour(PI); }

QColor TForm4::buttonFaceColor() { return QApplication::palette().color(QPalette::Button); }

void TForm4::FormShow() {
    image1_.fill(Qt::white);
    drawBox(image1_, 0, 0, kGridSize, kGridSize, Qt::black, Qt::white);
    QPainter p(&image1_);
    // Lines from (k, 0) to (k, 160) and (0, k) to (160, k), each without its last pixel.
    for (int k = 0; k <= kGridSize; k += kCell) {
        p.fillRect(QRect(k, 0, 1, kGridSize), Qt::black);
        p.fillRect(QRect(0, k, kGridSize, 1), Qt::black);
    }
    p.end();
    imageChanged();
}

void TForm4::PClick(int number) {
    // A number whose slot in panels_ is null leaves the current colour as it is.
    if (QFrame* panel = panels_.at(number)) static_cast<ColourPanel*>(PI)->setColour(panelColour(panel));
}

void TForm4::paintCell(int x, int y) {
    // Snaps the point to the top-left corner of its cell, then draws a box kCell + 1 wide with the
    // far edge left out, so its outline lies on the grid lines at left and left + kCell that it
    // shares with its neighbours.
    const int left = kCell * floorDiv(x, kCell);
    const int top = kCell * floorDiv(y, kCell);
    drawBox(image1_, left, top, left + kCell + 1, top + kCell + 1, Qt::black, brush_);
}

void TForm4::Image1MouseDown(int x, int y) {
    // The brush is taken at each press and kept for the moves that follow.
    brush_ = currentColor();
    paintCell(x, y);
    lastX_ = x;
    lastY_ = y;
    imageChanged();
}

void TForm4::Image1MouseMove(int x, int y) {
    // Twenty-one cells along the stroke, so that a fast movement leaves no gaps.
    const int dx = (x - lastX_) / 20;
    const int dy = (y - lastY_) / 20;
    for (int k = 1; k <= 21; ++k) paintCell(lastX_ + k * dx, lastY_ + k * dy);
    lastX_ = x;
    lastY_ = y;
    imageChanged();
}

void TForm4::rebuildImage2() {
    // The colour of the bottom-left cell is the background: it shows as the button's own face.
    const QRgb transparent = image1_.pixel(4, kGridSize - 6);
    const QRgb face = buttonFaceColor().rgb();
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            // Samples each cell 4 pixels in from its top-left corner, past the grid line, so
            // image2_ gets one pixel per cell.
            const QRgb colour = image1_.pixel(kCell * i + 4, kCell * j + 4);
            image2_.setPixel(i, j, colour == transparent ? face : colour);
        }
}

void TForm4::imageChanged() {
    rebuildImage2();
    view1_->update();
    view2_->update();
}

}  // namespace painter
