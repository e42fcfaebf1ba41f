// TForm4, the button image editor: a 16 x 16 button picture drawn on a grid at ten times its size,
// with the picture at real size beside it.
#pragma once

#include <QDialog>
#include <QImage>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace painter {

class PictureView;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCell = 10;
    static constexpr int kCells = 16;
    static constexpr int kGridSize = kCell * kCells;  // 160

    explicit TForm4(QWidget* parent = nullptr);

    // The colour panels P1 ... P14, P16, P17 by their number (P15 does not exist: null).
    QFrame* P(int number) const { return panels_.at(number); }
    QFrame* PI;     // the current drawing colour
    QLabel* L;      // "You can draw"
    QLabel* Label1; // "Button (Tool) Image"
    QLabel* LPI;    // "Color"
    QFrame* Bevel1;
    QPushButton* Button1;  // "OK"

    // Image1, the enlarged picture, and Image2, the button picture the new tool gets.
    const QImage& image1() const { return image1_; }
    const QImage& image2() const { return image2_; }
    QColor currentColor() const;
    // The colour a cell of the background colour takes in Image2.
    static QColor buttonFaceColor();

    // Every time the window is shown: a white, outlined grid and Image2 rebuilt from it.
    void FormShow();
    // Panel `number` clicked: its colour becomes the current colour.
    void PClick(int number);
    void Image1MouseDown(int x, int y);
    // Mouse moved with the left button held.
    void Image1MouseMove(int x, int y);
    void Button1Click() { done(1); }

private:
    void paintCell(int x, int y);
    void rebuildImage2();
    void imageChanged();

    std::array<QFrame*, 18> panels_{};
    PictureView* view1_;
    PictureView* view2_;
    QImage image1_;
    QImage image2_;
    QColor brush_ = Qt::black;
    int lastX_ = 0;
    int lastY_ = 0;
};

}  // namespace painter
