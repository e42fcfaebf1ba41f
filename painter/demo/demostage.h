// What the demonstration asks of pictor's main window. The window implements it over its
// workbench, palette, colour panel and editor; tests implement it to watch the player.
#pragma once

#include <string>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace library {
struct ProgramLibrary;
}
namespace zolt {
struct Instruction;
}

namespace painter {

// The two snapshots the callouts show: A the system buttons and the top of the palette, B the
// colour swatches.
enum class Callout { A, B };

class DemoStage {
public:
    virtual ~DemoStage() = default;

    virtual library::ProgramLibrary& library() = 0;
    // The main window: its controls get the demonstration's cursor; minimised, no callouts.
    virtual QWidget* window() = 0;

    // The canvas picture `Im`. The player puts its pointer, mouse and captions on it (opaque
    // pixels, clipped to the picture), takes them off again the same way, and tells the window
    // which rectangle to show at once.
    virtual const QImage& canvas() = 0;
    virtual void putOnCanvas(QPoint at, const QImage& picture) = 0;
    virtual void canvasChanged(const QRect& rect) = 0;
    virtual QPoint penPosition() const = 0;
    virtual void setPenPosition(QPoint point) = 0;

    // The canvas mouse events, as a user's would be without the demonstration running.
    virtual void press(QPoint point) = 0;
    virtual void move(QPoint point) = 0;
    virtual void release(QPoint point) = 0;

    // Palette, colour panel and menus.
    virtual void clickTool(int toolIndex) = 0;      // press the record's button and click it
    virtual void clickSelectTool() = 0;
    virtual void undo() = 0;
    virtual void clickSwatch(int number) = 0;       // `P1` ... `P21`
    virtual void runEffect(int effectIndex) = 0;    // as its menu item would
    virtual void addEffectItem(int effectIndex) = 0;

    // The editor panel.
    virtual void hideStatementMenu() = 0;
    virtual void clearEditor() = 0;
    virtual void insertEditorText(const QString& text) = 0;  // at the caret
    virtual std::string editorText1251() const = 0;
    virtual int selectedSyntax() const = 0;
    // Translates and compiles the editor text in the selected syntax; on an error shows it in the
    // error window and returns its code, otherwise 0 with the internal text and the compiled
    // program's entry.
    virtual int intakeEditorText(std::string& internal, zolt::Instruction*& code) = 0;
    virtual void clearEditorModified() = 0;

    // The change question and the name window, shown without waiting while the demonstration
    // plays the registration.
    virtual void showChangeQuestion(bool visible, bool editEnabled) = 0;
    virtual void showNameWindow(bool visible) = 0;
    virtual void setNameText(const QString& text) = 0;

    // Start and end.
    virtual void setDemoMenuEnabled(bool enabled) = 0;       // `N24`
    virtual void setUserPictureAside() = 0;                  // with the colour panel's state
    virtual void prepareDemoCanvas() = 0;                    // 400 x 280, white, white pen and brush
    virtual void restoreUserPicture() = 0;                   // undo snapshot, `ImR`, the colour panel; Undo off
    virtual void layOutPalette(bool standardOnly) = 0;       // scrolled to its top
    virtual void showEffectItems(bool standardOnly) = 0;     // otherwise by AliveFlag
    virtual void activateLineIndicator() = 0;
    virtual void setUndoEnabled(bool enabled) = 0;
    virtual void clickFirstTool() = 0;
    virtual void closeWindow() = 0;

    // The callouts: a picture of the window's own controls and the screen point it is shown at.
    virtual QImage snapshot(Callout which) = 0;
    virtual QPoint calloutPosition(Callout which) = 0;
};

}  // namespace painter
