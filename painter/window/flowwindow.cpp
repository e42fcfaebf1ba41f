// TForm1 as the change flow's window: each call goes to the control or handler the flow used to
// reach into.
#include "painter/window/flowwindow.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <memory>

#include "platform/qt/errorwindow.h"

#include "painter/window/canvaswidget.h"
#include "painter/window/changeflow.h"
#include "painter/window/changeflowwindow.h"
#include "painter/window/mainwindow.h"
#include "painter/window/statementmenu.h"

namespace painter {
namespace {

// Holds only a reference to the TForm1. Each ChangeFlowWindow call is forwarded to one of the
// window's accessors, controls or click handlers.
class MainWindowFlow : public ChangeFlowWindow {
public:
    explicit MainWindowFlow(TForm1& window) : w_(window) {}

    QWidget* window() override { return &w_; }
    library::ProgramLibrary& library() override { return w_.programLibrary(); }
    zolt::Engine& engine() override { return w_.engine(); }
    editor::ProgramPanel& panel() override { return *w_.programPanel(); }

    void showError(int code, const zolt::ErrorDetails& details) override {
        mindloom::ShowError(*w_.errorWindow(), code, details);
    }
    void setCanvasEnabled(bool enabled) override { w_.canvasWidget()->setEnabled(enabled); }
    void markLibraryModified() override { w_.LibraryModified = true; }

    void addToolButton(int toolIndex, const QImage& picture) override { w_.addToolButton(toolIndex, picture); }
    // The palette is scrolled to its top by setting its vertical bar to 0.
    void scrollPaletteToTop() override { w_.paletteArea()->verticalScrollBar()->setValue(0); }
    void layOutPalette() override { w_.layoutPalette(); }
    void showToolButton(int toolIndex) override { w_.paletteArea()->ensureWidgetVisible(w_.toolButton(toolIndex)); }
    void checkToolButton(int toolIndex) override { w_.toolButton(toolIndex)->setChecked(true); }
    // The button is checked before BBClick receives it, so the handler finds the tool already
    // chosen, as after a user's click.
    void clickTool(int toolIndex) override {
        QToolButton* button = w_.toolButton(toolIndex);
        button->setChecked(true);
        w_.BBClick(button);
    }
    void selectSelectTool() override { w_.SpeedButton1Click(); }

    void addEffectItem(int effectIndex) override { w_.addEffectItem(effectIndex); }
    void hideEffectItem(int effectIndex) override { w_.effectItem(effectIndex)->setVisible(false); }

private:
    TForm1& w_;
};

}  // namespace

// Creates the flow and binds the window's three hooks to lambdas that capture the flow pointer.
// The hooks stay unset until this runs, and each further call creates another flow and rebinds the
// hooks to it.
void installChangeFlow(TForm1& window) {
    // A child of the window, so the flow and its windows live exactly as long as it does.
    auto* flow = new ChangeFlow(std::make_unique<MainWindowFlow>(window));
    window.openChangeDialog = [flow] { flow->run(); };
    // Only a hidden statement menu is placed beside the editor; one already showing stays where it
    // is.
    window.showStatementMenu = [flow] {
        if (flow->Form7->isHidden()) flow->Form7->showBesideEditor();
    };
    window.hideStatementMenu = [flow] { flow->Form7->hide(); };
}

}  // namespace painter
