// The workbench's pictures, colour panel and undo; tools are in tools.cpp, the selection and the
// clipboard in selection.cpp, effects in effects.cpp.
#include "painter/workbench/workbench.h"

#include <algorithm>

#include "engine/engine.h"
#include "painter/canvas/colorvalue.h"

namespace painter {

// Both sides are clamped to 1..kMaxSide, so a width of 0 gives a picture one pixel wide; a, b, x
// and y are held as pointers to the engine's cells.
Workbench::Workbench(zolt::Engine& engine, Clipboard& clipboard, int width, int height)
    : engine_(engine),
      clipboard_(clipboard),
      im_(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide)),

      host_(im_, imR_),
      a_(&engine.cell("a")),
      b_(&engine.cell("b")),
      x_(&engine.cell("x")),
      y_(&engine.cell("y")) {
    imR_.setImage(im_.image());  // both white: one picture until either is drawn on
    // From here the engine draws through host_, and print writes at (300, 5); the destructor
    // clears both, as well as the buffer views.
    engine_.painter = &host_;
    engine_.hooks.print = [this](const std::string& text) { host_.drawText(300, 5, text); };
    resetUndo();
    engine_.cell("widthoflines") = 1;
    reapplyPenAndBrush();
}

Workbench::~Workbench() {
    engine_.painter = nullptr;
    engine_.hooks.print = nullptr;
    engine_.writeBuffer = engine_.readBuffer = {};
}

// With the frame shown, a copy gets the inverting frame drawn once more, which removes it and
// leaves im_ untouched.
QImage Workbench::pictureWithoutFrame() const {
    if (!frameShown_) return im_.image();
    Canvas copy;
    copy.setImage(im_.image());
    drawFrameOn(copy, selection_);
    return copy.image();
}

// --- picture commands -------------------------------------------------------------------

void Workbench::newImage() {
    blinking_ = false;
    pressPoint_ = currentPoint_ = {0, 0};
    setOrigin(0, 0);
    bandDrawn_ = moved_ = false;
    dropSelection();
    im_.brush = {kWhite, false};
    im_.fillRect(im_.bounds());
    imR_.setImage(im_.image());
    resetUndo();
    reapplyPenAndBrush();
    // A fresh picture counts as unchanged.
    imageModified_ = false;
}

void Workbench::openImage(const QImage& picture) {
    dropSelection();
    im_.setImage(picture);
    imR_.setImage(im_.image());
    // The opened picture becomes what a drag or undo brings back.
    imP_ = im_.image();
    imageModified_ = false;
    reapplyPenAndBrush();
}

void Workbench::openPixels(PixelBuffer pixels) {
    // The picture is taken before pixels is moved into writeBuffer_.
    const QImage picture = pixels.toImage();
    writeBuffer_ = std::move(pixels);
    openImage(picture);
}

// The reference points at writeBuffer_, which the next pixel-buffer run loads again.
const PixelBuffer& Workbench::pixelsWithoutFrame() {
    writeBuffer_.load(pictureWithoutFrame());
    return writeBuffer_;
}

void Workbench::resizeCanvas(int width, int height) {
    dropSelection();
    // The white brush fills any new area; reapplyPenAndBrush then restores the panel's colours.
    im_.brush = {kWhite, false};
    im_.resize(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide));
    imR_.setImage(im_.image());
    takeUndoSnapshot();
    reapplyPenAndBrush();
}

// --- undo -------------------------------------------------------------------------------

void Workbench::takeUndoSnapshot() {
    // There are two levels: imP_ is what undo brings back and imP2_ is the picture before it.
    imP2_ = imP_;
    // The frame is only shown, never part of the picture a later undo or drag brings back.
    imP_ = pictureWithoutFrame();
    undoCounter_ = 0;
}

void Workbench::resetUndo() {
    // Counter -1 marks there being no snapshot taken since.
    imP_ = imP2_ = pictureWithoutFrame();
    undoCounter_ = -1;
}

void Workbench::undo() {
    if (!undoEnabled()) return;
    --undoCounter_;
    // Both canvases get imP_ and imP2_ moves up, so a second undo brings back the older picture.
    im_.setImage(imP_);
    imR_.setImage(imP_);
    imP_ = imP2_;
    reapplyPenAndBrush();
    if (selectShown_) action_ = MouseAction::SelectRectangle;
    // The frame went with the replaced picture, so it is only forgotten.
    forgetSelection();
}

// --- colour panel -----------------------------------------------------------------------

void Workbench::setPenCell(int color) {
    // The cell and the host's pen change together, so programs reading coloroflines see the colour
    // the canvas draws with.
    engine_.cell("coloroflines") = color;
    host_.setPenColor(color);
}

void Workbench::setBrushCell(int color) {
    engine_.cell("coloroffilling") = color;
    host_.setBrushColor(color);
}

// For example, a right press on P9 with Line active makes Fill active, so coloroffilling becomes
// 255.
void Workbench::applyColor(std::optional<int> color, bool rightButton) {
    panel_.apply(color, rightButton);
    const bool line = panel_.active() == Indicator::Line;
    if (color) return line ? setPenCell(*color) : setBrushCell(*color);
    // "None" clears the pen or brush; the cell keeps its value.
    for (Canvas* c : {&im_, &imR_}) (line ? c->pen.clear : c->brush.clear) = true;
}

void Workbench::reapplyPenAndBrush() {
    // A No colour sets clear on both canvases but leaves the cell as it was; the pen width goes
    // back to 1 every time.
    if (const auto line = panel_.lineColor()) setPenCell(*line);
    else im_.pen.clear = imR_.pen.clear = true;
    if (const auto fill = panel_.fillColor()) setBrushCell(*fill);
    else im_.brush.clear = imR_.brush.clear = true;
    im_.pen.width = imR_.pen.width = 1;
}

Workbench::ColorState Workbench::colorState() const {
    return {panel_, engine_.cell("coloroflines"), engine_.cell("coloroffilling")};
}

// The panel and cells come back first, then reapplyPenAndBrush makes the canvases follow them.
void Workbench::restoreColorState(const ColorState& state) {
    panel_ = state.panel;
    engine_.cell("coloroflines") = state.lineCell;
    engine_.cell("coloroffilling") = state.fillCell;
    reapplyPenAndBrush();
}

// Press sets the origin at the press point, and an effect sets it at the selection's top-left or
// at 0, 0.
void Workbench::setOrigin(double x, double y) {
    engine_.originX = x;
    engine_.originY = y;
}

}  // namespace painter
