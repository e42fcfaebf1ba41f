/*
 * Connects the demonstration player to the main window. WindowStage implements DemoStage by
 * sending each call to the window's click handlers, its program panel, its dialogs or its
 * workbench. Demonstration bundles that stage with a DemoPlayer as a QObject child of the window,
 * and installDemonstration creates it and points the window's playDemonstration callback at the
 * player. The stage holds the user's picture, modified mark and colour state from
 * setUserPictureAside until restoreUserPicture, so those two must be called in that order around a
 * run.
 */
#include "painter/demo/demonstration.h"

#include <QAction>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "painter/demo/demoeffect.h"
#include "painter/demo/demoplayer.h"
#include "painter/demo/demostage.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/editor/programservice.h"
#include "painter/window/changedialog.h"
#include "painter/window/colorpanelview.h"
#include "painter/window/mainwindow.h"
#include "painter/window/namewindows.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/errorwindow.h"

namespace painter {

namespace {

// TForm1 as the demonstration's stage: every call goes to the handler a user's click would
// reach, or to the workbench where the window would ignore the canvas while the demonstration plays.
class WindowStage : public DemoStage {
public:
    explicit WindowStage(TForm1& window) : w_(window), Form2_(new TForm2(&window)), Form6_(new TForm6(&window)) {}

    library::ProgramLibrary& library() override { return w_.programLibrary(); }
    QWidget* window() override { return &w_; }

    const QImage& canvas() override { return bench().picture(); }
    void putOnCanvas(QPoint at, const QImage& picture) override {
        bench().demonstrationCanvas().copyRect(at, picture, picture.rect());
    }
    void canvasChanged(const QRect&) override { show(); }
    // This goes through w_.workbench() rather than bench() because the method is const and bench()
    // is not.
    QPoint penPosition() const override { return w_.workbench().canvas().penPosition(); }
    void setPenPosition(QPoint point) override { bench().demonstrationCanvas().moveTo(point.x(), point.y()); }

    void press(QPoint p) override {
        bench().press(p.x(), p.y());
        show();
    }
    void move(QPoint p) override {
        bench().move(p.x(), p.y(), true);
        show();
    }
    void release(QPoint) override {
        bench().release();
        show();
    }

    void clickTool(int toolIndex) override {
        // toolButton can give null for an index with no button, and then nothing is clicked.
        if (QToolButton* button = w_.toolButton(toolIndex)) {
            // The button is checked before its handler runs, so the handler sees the same state a
            // user's click would leave.
            button->setChecked(true);
            w_.BBClick(button);
        }
    }
    void clickSelectTool() override {
        w_.selectToolButton()->setChecked(true);
        w_.SpeedButton1Click();
    }
    void undo() override { w_.BSOClick(); }
    // The colour panel's own clicks stop the demonstration, so its colours go straight to the
    // workbench.
    void clickSwatch(int number) override {
        if (const Swatch* swatch = swatchNumbered(number)) {
            bench().applyColor(swatch->color);
            show();
            w_.colorPanel()->refresh();
        }
    }
    void runEffect(int effectIndex) override {
        // An effect with no menu item is silently not run.
        if (QAction* item = w_.effectItem(effectIndex)) w_.NNClick(item);
    }
    void addEffectItem(int effectIndex) override { w_.addEffectItem(effectIndex); }

    void hideStatementMenu() override {
        // hideStatementMenu is a callable member and may be empty, so it is called only when it is
        // set.
        if (w_.hideStatementMenu) w_.hideStatementMenu();
    }
    void clearEditor() override { w_.programPanel()->Ed->clear(); }
    void insertEditorText(const QString& text) override { w_.programPanel()->Ed->insertPlainText(text); }
    std::string editorText1251() const override { return w_.programPanel()->Ed->text1251(); }
    int selectedSyntax() const override { return w_.programPanel()->Sintex->currentIndex(); }
    // Returns 0 with internal and code filled in when the editor text compiles. Otherwise it
    // returns the error number the error callback received, after that callback has shown the
    // error in the window's error window; internal and code are then left untouched.
    int intakeEditorText(std::string& internal, zolt::Instruction*& code) override {
        int refusal = 0;
        const auto compiled = editor::compileEditorText(
            w_.engine(), editorText1251(), selectedSyntax(), [this, &refusal](int error, const zolt::ErrorDetails& details) {
                refusal = error;
                mindloom::ShowError(*w_.errorWindow(), error, details);
            });
        if (!compiled) return refusal;
        internal = compiled->internal;
        code = compiled->code;
        return 0;
    }
    void clearEditorModified() override { w_.programPanel()->Ed->setModifiedMark(false); }

    void showChangeQuestion(bool visible, bool editEnabled) override {
        if (!visible) {
            Form2_->hide();
            return;
        }
        // editEnabled is passed through unchanged. The player sets it from whether the last effect
        // it ran is the user's record.
        Form2_->prepare(false, editEnabled);
        Form2_->show();
        Form2_->repaint();
    }
    void showNameWindow(bool visible) override {
        if (!visible) {
            Form6_->hide();
            return;
        }
        Form6_->show();
        Form6_->FormShow();
        // repaint paints at once instead of waiting for the event loop, so the window appears
        // before the scripted typing starts.
        Form6_->repaint();
    }
    void setNameText(const QString& text) override {
        Form6_->Edit1->setText(text);
        Form6_->repaint();
    }

    void setDemoMenuEnabled(bool enabled) override { w_.demonstrationItem()->setEnabled(enabled); }
    void setUserPictureAside() override {
        // The selection is dropped before the picture is taken, so what restoreUserPicture reopens
        // holds no selection frame.
        bench().dropSelection();
        userPicture_ = bench().pictureWithoutFrame();
        userModified_ = bench().imageModified();
        userColors_ = bench().colorState();
    }
    void prepareDemoCanvas() override {
        // The script's coordinates assume this 400 by 280 canvas. The player places its captions
        // at (20, 252), for example.
        bench().resizeCanvas(400, 280);
        bench().newImage();
        show();
    }
    void restoreUserPicture() override {
        bench().dropSelection();
        bench().openImage(userPicture_);
        bench().takeUndoSnapshot();
        bench().restoreColorState(userColors_);
        w_.colorPanel()->refresh();
        bench().setImageModified(userModified_);
        // Cleared once reopened, so the stage keeps no copy of the user's picture between runs.
        userPicture_ = QImage();
        show();
        // Undo is disabled in both the button and the menu right after the user's picture comes
        // back.
        w_.undoButton()->setEnabled(false);
        w_.undoItem()->setEnabled(false);
    }
    void layOutPalette(bool standardOnly) override {
        // The palette is scrolled to the top before it is laid out again.
        w_.paletteArea()->verticalScrollBar()->setValue(0);
        w_.layoutPalette(standardOnly);
    }
    void showEffectItems(bool standardOnly) override {
        const library::ProgramLibrary& lib = w_.programLibrary();
        for (int i = 0; i < static_cast<int>(lib.effects.size()); ++i) {
            QAction* item = w_.effectItem(i);
            if (!item) continue;
            // Without standardOnly, each item is visible exactly when its record is alive. With
            // it, standard items are shown and every other item keeps its current visibility.
            if (!standardOnly) item->setVisible(lib.effects[i].alive);
            else if (lib.effects[i].standard) item->setVisible(true);
        }
    }
    void activateLineIndicator() override {
        bench().activateIndicator(Indicator::Line);
        w_.colorPanel()->refresh();
    }
    void setUndoEnabled(bool enabled) override { w_.undoButton()->setEnabled(enabled); }
    // Clicks the first alive record in the tool list by its index. Nothing is clicked when no tool
    // is alive.
    void clickFirstTool() override {
        const library::ProgramLibrary& lib = w_.programLibrary();
        for (int i = 0; i < static_cast<int>(lib.tools.size()); ++i) {
            if (!lib.tools[i].alive) continue;
            clickTool(i);
            return;
        }
    }
    void closeWindow() override { w_.close(); }

    QImage snapshot(Callout which) override {
        // Callout A grabs 104 x 114 pixels at the Undo button's corner, and B grabs 127 x 77
        // pixels 40 pixels below the lower panel's corner. Both rectangles are in window
        // coordinates.
        return w_.grab(QRect(corner(which, false), which == Callout::A ? QSize(104, 114) : QSize(127, 77))).toImage();
    }
    QPoint calloutPosition(Callout which) override { return corner(which, true); }

private:
    Workbench& bench() { return w_.workbench(); }
    // The selection frame does not blink while the demonstration plays: a blink between saving
    // the area under the pointer and putting it back would leave pieces of the frame behind.
    void show() {
        w_.showChanges();
        w_.blinkTimer()->stop();
    }
    // A: the Undo button's top-left corner; B: 40 pixels below the lower panel's.
    QPoint corner(Callout which, bool onScreen) const {
        QWidget* control = which == Callout::A ? static_cast<QWidget*>(w_.undoButton()) : w_.lowerPanel();
        const QPoint offset = which == Callout::A ? QPoint(0, 0) : QPoint(0, 40);
        // Snapshots need the corner in window coordinates, while calloutPosition places the
        // callout window and needs screen coordinates.
        return onScreen ? control->mapToGlobal(offset) : control->mapTo(&w_, offset);
    }

    TForm1& w_;
    // The change question and the name window played as a show; the window owns them.
    TForm2* Form2_;
    TForm6* Form6_;
    QImage userPicture_;
    bool userModified_ = false;
    Workbench::ColorState userColors_;
};

// Owned by the window, so the stage and the player live exactly as long as it does.
class Demonstration : public QObject {
public:
    // DemoFlags points the player at the window's own DemoRunning, DemoStop and CloseAfterDemo, so
    // the window and the player read and set the same flags.
    explicit Demonstration(TForm1& window)
        : QObject(&window), stage_(window),
          player_(stage_, DemoFlags{&window.DemoRunning, &window.DemoStop, &window.CloseAfterDemo}) {}
    DemoPlayer& player() { return player_; }

private:
    // stage_ is declared before player_, so it is built first and destroyed last. The player holds
    // a reference to it for its whole life.
    WindowStage stage_;
    DemoPlayer player_;
};

}  // namespace

DemoPlayer& installDemonstration(TForm1& window) {
    // Deleted with the window as its QObject child. The raw pointer in the callback is therefore
    // valid for as long as the window that holds the callback.
    auto* demonstration = new Demonstration(window);
    window.playDemonstration = [demonstration] { demonstration->player().play(); };
    return demonstration->player();
}

}  // namespace painter
