// The selection: its blinking frame, capturing its pixels into ImR and ImL, placing ImL, and the
// clipboard commands.
#include "painter/canvas/colorvalue.h"
#include "painter/workbench/workbench.h"

namespace painter {

// Drawn with a one-pixel inverting pen whatever the user's pen, so it always shows and drawing it
// twice always removes it.
void Workbench::drawFrameOn(Canvas& canvas, const SelectionRect& r) {
    const Pen saved = canvas.pen;
    const QPoint position = canvas.penPosition();
    canvas.pen = {0, 1, false, true};
    canvas.moveTo(r.left, r.top);
    canvas.lineTo(r.right, r.top);
    canvas.lineTo(r.right, r.bottom);
    canvas.lineTo(r.left, r.bottom);
    canvas.lineTo(r.left, r.top);
    canvas.pen = saved;
    canvas.moveTo(position.x(), position.y());
}

void Workbench::frameOff() {
    if (framePhase_ == 1) drawFrame();
    else framePhase_ = 1;
}

void Workbench::blink() {
    if (!hasSelection_) return;
    framePhase_ = -framePhase_;
    drawFrame();
}

void Workbench::forgetSelection() {
    hasSelection_ = false;
    blinking_ = false;
    framePhase_ = 1;
    frameShown_ = false;  // callers take the frame off first, or replace the whole picture
}

void Workbench::dropSelection() {
    if (!hasSelection_) return;
    frameOff();
    forgetSelection();
    action_ = MouseAction::SelectRectangle;
}

// Parts of the selection outside the picture come out white, which a drag leaves transparent.
void Workbench::copySelectionToWork() {
    const QRect area = selection_.rect();
    Canvas part(area.width(), area.height());
    part.copyRect(QPoint(0, 0), im_.image(), area);
    imR_.setImage(part.image());
}

void Workbench::captureSelection() {
    placed_ = QImage();
    frameOff();
    copySelectionToWork();
    placed_ = imR_.image();
    placedTransparent_ = toRgb(kWhite);
    dragOrigin_ = {selection_.left, selection_.top};
    frameOn();
}

void Workbench::drawPlaced(const QPoint& at) {
    const QRect area = QRect(at, placed_.size()) & im_.bounds();
    if (area.isEmpty()) return;
    QImage& picture = im_.editImage();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(placed_.constScanLine(y - at.y())) - at.x();
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (!placedTransparent_ || in[x] != *placedTransparent_) out[x] = in[x];
    }
}

void Workbench::copy() {
    if (hasSelection_ && selection_.width() > 0 && selection_.height() > 0) {
        frameOff();
        copySelectionToWork();
        clipboard_.setImage(imR_.image());
        frameOn();
    } else {
        clipboard_.setImage(pictureWithoutFrame());
    }
}

void Workbench::cut() {
    const bool part = hasSelection_ && selection_.width() > 0 && selection_.height() > 0;
    if (part) {
        frameOff();
        copySelectionToWork();
        clipboard_.setImage(imR_.image());
    } else {
        clipboard_.setImage(pictureWithoutFrame());
        if (hasSelection_) frameOff();
    }
    im_.brush = {kWhite, false};
    im_.fillRect(part ? selection_.rect() : im_.bounds());
    reapplyPenAndBrush();
    if (hasSelection_) forgetSelection();
}

void Workbench::paste(bool transparent) {
    const QImage picture = clipboard_.image();
    if (picture.isNull()) return;
    if (hasSelection_) frameOff();
    takeUndoSnapshot();
    placed_ = QImage();
    imR_.setImage(picture);
    const QImage& pasted = imR_.image();
    // The mask colour is the picture's bottom-left pixel.
    const QRgb mask = pasted.isNull() || pasted.width() == 0 || pasted.height() == 0
                          ? toRgb(kWhite)
                          : pasted.pixel(0, pasted.height() - 1);
    placed_ = pasted;
    placedTransparent_ = transparent ? std::optional<QRgb>(mask) : std::nullopt;
    drawPlaced({0, 0});
    selection_ = {0, 0, pasted.width(), pasted.height()};
    framePhase_ = 1;
    frameOn();
    dragOrigin_ = dragCurrent_ = {0, 0};
    selectShown_ = true;
    hasSelection_ = true;
}

}  // namespace painter
