// The canvas's mouse, the blinking frame and the Edit commands: Qt events turned into workbench
// calls, then the changed rectangle repainted and the buttons brought up to date.
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "painter/editor/programpanel.h"
#include "painter/window/canvaswidget.h"
#include "painter/window/cursors.h"
#include "painter/window/mainwindow.h"
#include "painter/window/stepping.h"
#include "painter/window/systemclipboard.h"
#include "painter/workbench/workbench.h"

namespace painter {

// Reports the workbench's flag as it stands; the window keeps no copy of its own.
bool TForm1::imageModified() const { return workbench_->imageModified(); }

// Runs after every workbench call here, so the canvas, the blink timer, the undo controls and the
// Select button always follow the workbench's latest state.
void TForm1::showChanges() {
    // A change of picture size outranks the rectangle: the widget must take its new fixed size and
    // repaint whole, so the rectangle is not used then.
    const QRect changed = workbench_->takeChanged();
    if (Im->size() != workbench_->picture().size()) Im->pictureResized();
    else if (!changed.isEmpty()) Im->showChanged(changed);
    // The frame blinks from a release with a selection until the next press.
    if (workbench_->blinking() && !Timer1->isActive()) Timer1->start();
    else if (!workbench_->blinking()) Timer1->stop();
    // Undo is re-read after every call, so a stroke, paste or undo turns the controls on or off at
    // once.
    setUndoEnabled(workbench_->undoEnabled());
    // The Select button is only ever checked here, never unchecked, so a button the user chose is
    // left alone.
    if (workbench_->selectToolShown() && !SpeedButton1->isChecked()) SpeedButton1->setChecked(true);
}

void TForm1::setUndoEnabled(bool enabled) {
    // BSO and N15 are both kept in step with the same flag.
    BSO->setEnabled(enabled);
    N15->setEnabled(enabled);
}

void TForm1::reapplyPenAndBrush() { workbench_->reapplyPenAndBrush(); }

void TForm1::setCanvasCursor(int number) {
    // Kept so the number can be read back; painterCursor gives the arrow for 0 or any unregistered
    // number.
    canvasCursor_ = number;
    Im->setCursor(painterCursor(number));
}

void TForm1::ImMouseDown(Qt::MouseButton button, QPointF point) {
    if (DemoRunning || busy_) return;
    // Checked before the button test, so a press of any button passes through it.
    if (leavesEditedProgram()) return;
    if (button != Qt::LeftButton) return;
    if (stepping_->takesPress(point)) return;  // the point of an effect's run to watch
    // After an effect's run the Select tool is taken first, so this press acts with it.
    if (workbench_->effectJustRan()) takeSelectTool();
    stepping_->strokeStarts();
    // busy_ stays set while the workbench works, so any mouse or Edit event arriving meanwhile
    // returns at once.
    busy_ = true;
    workbench_->press(point.x(), point.y());
    busy_ = false;
    showChanges();
    closeIfAskedDuringRun();
}

void TForm1::ImMouseMove(Qt::MouseButtons buttons, QPointF point) {
    if (DemoRunning || busy_) return;
    const bool held = buttons & Qt::LeftButton;
    // Only without the left button: during a drag the cursor stays as it was; 0 is the arrow.
    if (!held && workbench_->hasSelection())
        setCanvasCursor(workbench_->overSelection(point.x(), point.y()) ? kOverSelectionCursor : 0);
    busy_ = true;
    workbench_->move(point.x(), point.y(), held);
    busy_ = false;
    showChanges();
    closeIfAskedDuringRun();
}

void TForm1::ImMouseUp(Qt::MouseButton button, QPointF) {
    // stopDemonstration is asked first, so a release ends the demonstration even while busy_ is
    // set.
    if (stopDemonstration() || busy_ || button != Qt::LeftButton) return;
    stepping_->strokeEnds();
    workbench_->release();
    showChanges();
}

void TForm1::Timer1Timer() {
    workbench_->blink();
    showChanges();
}

void TForm1::BSOClick() {
    if (busy_) return;
    workbench_->undo();
    showChanges();
}

void TForm1::BSVClick() {
    if (busy_) return;
    workbench_->cut();
    showChanges();
}

void TForm1::BSCClick() {
    if (busy_) return;
    workbench_->copy();
    showChanges();
}

void TForm1::dropSelection() {
    if (busy_) return;
    workbench_->dropSelection();
    showChanges();
}

void TForm1::BSV1Click() { paste(false); }
void TForm1::BSV2Click() { paste(true); }

void TForm1::paste(bool transparent) {
    // With no image on the clipboard a paste does nothing, not even a repaint.
    if (busy_ || clipboard_->image().isNull()) return;
    workbench_->paste(transparent);
    showSelectText();
    showChanges();
}

void TForm1::showSelectText() {
    // The statement menu is hidden only when a handler is set.
    if (hideStatementMenu) hideStatementMenu();
    panel->showSelectText();
}

}  // namespace painter
