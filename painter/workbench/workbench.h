// The painter's document: the pictures Im (the canvas), ImR (work image), ImP and ImP2 (undo),
// ImL (the picture a drag or paste places), the mouse state of the tools, the selection, undo,
// clipboard transfers, the colour panel's pen and brush, and effect runs. One method per event;
// the window turns Qt events into these calls, asks takeChanged() what to repaint, and keeps the
// questions, cursors and editor texts to itself.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/area_walk.h"
#include "engine/vocabulary.h"
#include "painter/canvas/canvas.h"
#include "painter/canvas/painterhost.h"
#include "painter/canvas/pixelbuffer.h"
#include "painter/library/programkind.h"
#include "painter/workbench/clipboard.h"
#include "painter/workbench/colorpanel.h"

namespace zolt {
class Engine;
struct Instruction;
}  // namespace zolt

namespace painter {

enum class MouseAction { RunAtPoint, SpanRubberBand, SelectRectangle, DragSelection };

// A compiled tool or effect program with the record fields that decide how it runs.
struct Program {
    zolt::Instruction* code = nullptr;
    library::ProgramKind kind = library::ProgramKind::Direct;
    zolt::DrawMode drawMode = zolt::DrawMode::Canvas;
};

// Left, top, right, bottom: the pixels from left to right - 1 and top to bottom - 1.
struct SelectionRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
    // As a rubber band, whose corners may come in any order: every pixel from one corner to the
    // other, both included. A figure between the corners may touch either one (a line dragged up
    // or left starts at the lower right), and a band of zero width or height is still a column or
    // a row: a horizontal or vertical line.
    QRect band() const {
        return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                     QPoint(std::max(left, right), std::max(top, bottom)));
    }
    bool contains(double x, double y) const { return !(x < left || right < x || y < top || bottom < y); }
};

// Called with the step number (1, 2, ...) as a canvas-access effect advances.
using EffectProgress = std::function<void(int step)>;
// Called between points of an effect run, every few thousand points, with the share of the
// points done (0 ... 1). The caller may process messages there; a stop asked for meanwhile
// (Engine::RequestStop) ends the run as a stop inside one point's run does.
using EffectPause = std::function<void(double done)>;

class Workbench {
public:
    static constexpr int kStartWidth = 500, kStartHeight = 270;
    static constexpr int kMaxSide = 10000;  // canvas sizes are kept within 1 ... kMaxSide

    // The engine stays the caller's: the workbench becomes its painter host and prints on the
    // draw target; the caller installs the other hooks (errors, messages, the Stop button).
    Workbench(zolt::Engine& engine, Clipboard& clipboard, int width = kStartWidth, int height = kStartHeight);
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // --- pictures -------------------------------------------------------------------------
    const QImage& picture() const { return im_.image(); }  // Im, as shown
    // The picture as saved or written out: Im without the selection frame.
    QImage pictureWithoutFrame() const;
    const Canvas& canvas() const { return im_; }
    // Im itself, for the demonstration: it puts its pointer and captions over the picture and
    // takes them off again, leaving undo, ImR and the mouse state alone.
    Canvas& demonstrationCanvas() { return im_; }
    const Canvas& work() const { return imR_; }                // ImR
    const QImage& undoPicture() const { return imP_; }         // ImP
    const QImage& olderUndoPicture() const { return imP2_; }   // ImP2
    // The part of Im changed since the last call: what the window repaints.
    QRect takeChanged() { return im_.takeChanged(); }

    bool imageModified() const { return imageModified_; }
    void setImageModified(bool modified) { imageModified_ = modified; }

    // New image: the mouse state cleared, any selection dropped, the canvas white at its size,
    // undo reset, pen and brush reapplied, not modified. The window asks about saving between
    // dropSelection() and this.
    void newImage();
    // Open image: the canvas, ImR and ImP take the picture.
    void openImage(const QImage& picture);
    // The same from the pixel buffer's layout (readPicturePixels); the buffer is kept as the one
    // a pixel-buffer effect works on, so such an effect converts nothing on its way in.
    void openPixels(PixelBuffer pixels);
    // The picture as saved, in the pixel buffer's layout: after a pixel-buffer effect, the
    // buffer it ran on as it stands.
    const PixelBuffer& pixelsWithoutFrame();
    // Canvas size: new parts white, then ImR copied and an undo snapshot. Sizes are kept within
    // 1 ... kMaxSide.
    void resizeCanvas(int width, int height);

    // --- tools ----------------------------------------------------------------------------
    // A palette button: any selection dropped, ImR := the canvas, the program becomes current.
    void makeToolCurrent(const Program& tool);
    // The Select tool.
    void makeSelectCurrent();
    // Whether the Select button shows pressed (the Select tool, a paste, the first press after
    // an effect).
    bool selectToolShown() const { return selectShown_; }
    // An effect ran since the last tool was made current: the next press takes the Select tool.
    bool effectJustRan() const { return effectRan_; }

    // Mouse events on the canvas, in canvas pixels; press and release are the left button's.
    void press(double x, double y);
    void move(double x, double y, bool leftButtonHeld);
    void release();
    // Whether the pointer over (x, y) shows the "move selection" cursor.
    bool overSelection(double x, double y) const { return hasSelection_ && selection_.contains(x, y); }

    int toolKind() const { return toolKind_; }  // 0 Select, 1, 2
    MouseAction mouseAction() const { return action_; }
    QPointF pressPoint() const { return pressPoint_; }
    QPointF currentPoint() const { return currentPoint_; }
    bool moved() const { return moved_; }

    // --- selection ------------------------------------------------------------------------
    bool hasSelection() const { return hasSelection_; }
    SelectionRect selection() const { return selection_; }
    QPoint dragOrigin() const { return dragOrigin_; }
    QPoint dragCurrent() const { return dragCurrent_; }
    // Takes the frame off and forgets the selection; mouse action select rectangle if one existed.
    void dropSelection();
    // Timer1: runs while this is true (started at a release with a selection, stopped at a press).
    bool blinking() const { return blinking_; }
    void blink();
    int framePhase() const { return framePhase_; }

    // --- undo and clipboard ---------------------------------------------------------------
    void takeUndoSnapshot();
    void resetUndo();
    void undo();
    bool undoEnabled() const { return undoCounter_ > -2; }
    int undoCounter() const { return undoCounter_; }
    void cut();
    void copy();
    // Nothing happens when the clipboard holds no picture.
    void paste(bool transparent);

    // --- colour panel ---------------------------------------------------------------------
    const ColorPanel& colorPanel() const { return panel_; }
    void activateIndicator(Indicator indicator) { panel_.activate(indicator); }
    // A swatch (its colour) or "None" (no colour) on the active indicator; the right button
    // switches the indicator first. The pens or brushes of Im and ImR follow.
    void applyColor(std::optional<int> color, bool rightButton = false);
    // Pen and brush of Im and ImR from the panel, pen width 1.
    void reapplyPenAndBrush();
    // The colour panel whole (active indicator, both colours) with the line and filling colour
    // cells, as the demonstration sets them aside and puts them back.
    struct ColorState {
        ColorPanel panel;
        double lineCell = 0, fillCell = 0;
    };
    ColorState colorState() const;
    void restoreColorState(const ColorState& state);

    // --- effects --------------------------------------------------------------------------
    // Runs an effect over the selection or the whole picture. Returns the run error that ended
    // it early (already shown through the engine's hook), or 0.
    int runEffect(const Program& effect, const EffectProgress& progress = {}, const EffectPause& pause = {});
    // Each run of a tool's or an effect's program stops with error 200 after this many
    // instructions; -1, the window's way, counts none.
    void setStepLimit(long long steps) { stepLimit_ = steps; }
    // See CanvasHost::setBeforeFirstText: text is the one thing drawn that needs Qt Gui's application.
    void setBeforeFirstText(std::function<void()> prepare) { host_.setBeforeFirstText(std::move(prepare)); }

    // --- watching one run -----------------------------------------------------------------
    // Called right before the watched run starts, to install a step observer on the engine; the
    // workbench takes it off again when that run is over.
    using RunWatcher = std::function<void()>;
    // The next run of the current tool's program is watched; with `effectPoint`, the run of the
    // next effect at that point instead ((x, y) as its program starts there). Every other run
    // takes the plain form.
    void watchNextRun(RunWatcher watcher, std::optional<QPoint> effectPoint = std::nullopt);
    void stopWatching() { watch_ = {}; }
    bool watchingARun() const { return bool(watch_.watcher); }
    // While a run is held: puts what it has drawn so far on Im, where the canvas shows it. A
    // rubber band's figure and a pixel buffer's points would go there at the run's end anyway.
    void showRunSoFar();

private:
    void performMouseAction();
    void spanRubberBand();
    void selectRectangle();
    void dragSelection();
    void captureSelection();
    void copySelectionToWork();
    void drawFrame() {
        drawFrameOn(im_, selection_);
        frameShown_ = !frameShown_;
    }
    static void drawFrameOn(Canvas& canvas, const SelectionRect& rect);
    void forgetSelection();
    void runProgram();
    void runOnce();
    // Whether the run about to start is the one watched; its watcher is taken off the watch.
    RunWatcher takeWatchedRun();
    // Around each run of a tool's or an effect's program: the watched one gets its observer.
    void beginRun();
    void endRun();
    void frameOff();
    void frameOn() { frameOff(); }
    void drawPlaced(const QPoint& at);
    void setOrigin(double x, double y);
    void setPenCell(int color);
    void setBrushCell(int color);
    int runPixelBuffer(int width, int height, bool duplicate, const EffectPause& pause);
    int runOnCanvas(int width, int height, const EffectProgress& progress, const EffectPause& pause);
    // The walk of an effect over width x height points with the program's x and y and the step limit.
    zolt::AreaWalk areaWalk(int width, int height, zolt::WalkShape shape);

    zolt::Engine& engine_;
    Clipboard& clipboard_;
    Canvas im_, imR_;
    QImage imP_, imP2_;
    // ImL: one picture, drawn with its transparent colour left out when it has one.
    QImage placed_;
    std::optional<QRgb> placedTransparent_;
    CanvasHost host_;
    ColorPanel panel_;
    PixelBuffer writeBuffer_, readBuffer_;

    Program program_;
    long long stepLimit_ = -1;
    struct Watch {
        RunWatcher watcher;
        std::optional<QPoint> effectPoint;
    };
    Watch watch_;
    RunWatcher watchedRun_;  // of the run going on
    bool effectRunning_ = false;
    // The pixel buffer a run draws on, and the picture it goes into when the run ends.
    const PixelBuffer* runBuffer_ = nullptr;
    Canvas* runBufferTarget_ = nullptr;
    int toolKind_ = 1;
    MouseAction action_ = MouseAction::RunAtPoint;
    bool selectShown_ = false;
    bool effectRan_ = false;
    QPointF pressPoint_, currentPoint_;
    bool bandDrawn_ = false, moved_ = false;
    SelectionRect selection_;
    bool hasSelection_ = false;
    QPoint dragOrigin_, dragCurrent_;
    bool blinking_ = false;
    int framePhase_ = 1;
    bool frameShown_ = false;  // whether Im holds the inverted frame now
    int undoCounter_ = -1;
    bool imageModified_ = false;
    double* a_;
    double* b_;
    double* x_;
    double* y_;
};

}  // namespace painter
