// The progress animation of a canvas-run effect: a brush that paints a picture in zigzags over the
// window's surface, then four pictures of a finished painting.
#pragma once

#include <QImage>
#include <QPoint>

namespace painter {

// The pictures the animation shows, drawn by the program itself.
QImage progressBackground();          // "Bitmap6": 305 x 228, revealed where the brush passes
QImage progressStage(int number);     // "Bitmap2" .. "Bitmap5": 240 x 180, numbers 2 to 5
QImage progressBrushPicture(int index);  // ImL1: 53 x 53 brush, 0 pointing right, 1 left; clear background

// Draws the animation's steps on `surface`, an image in the window's client coordinates.
class ProgressBrush {
public:
    explicit ProgressBrush(QImage& surface);

    // Preparation: the background picture, the silver 16-pixel pen, the brush at (196, 56).
    void prepare();
    // Step 1 to 250 moves the brush; 260, 270, 280 and 290 show the four finished pictures.
    void drawStep(int step);

    QPoint brushPosition() const { return {bx_, by_}; }

private:
    void moveBrush();
    void showStage(int number);

    QImage& surface_;
    QImage scratch_;
    QImage brushes_[2];
    QImage savedUnderBrush_;
    QPoint savedAt_;
    bool brushShown_ = false;
    int bx_ = 196, by_ = 56, s_ = 16;
};

}  // namespace painter
