// What the change flow asks of pictor's main window: the library and the editor it works on, and
// the few changes it makes to the palette, the Effects menu and the canvas. The window implements
// it over its own controls (flowwindow.cpp); the flow never sees them.
#pragma once

#include "engine/errors.h"

class QImage;
class QWidget;

namespace editor {
class ProgramPanel;
}
namespace library {
struct ProgramLibrary;
}
namespace zolt {
class Engine;
}

namespace painter {

class ChangeFlowWindow {
public:
    virtual ~ChangeFlowWindow() = default;

    // The parent of the flow's windows.
    virtual QWidget* window() = 0;
    virtual library::ProgramLibrary& library() = 0;
    virtual zolt::Engine& engine() = 0;
    virtual editor::ProgramPanel& panel() = 0;

    // A refused text in the error window.
    virtual void showError(int code, const zolt::ErrorDetails& details) = 0;
    // The canvas takes no mouse while the change dialog is open.
    virtual void setCanvasEnabled(bool enabled) = 0;
    virtual void markLibraryModified() = 0;

    // A palette button for a new tool with the picture the user made.
    virtual void addToolButton(int toolIndex, const QImage& picture) = 0;
    virtual void scrollPaletteToTop() = 0;
    // Places the buttons of the living tools again.
    virtual void layOutPalette() = 0;
    // Scrolls the palette until the tool's button is seen.
    virtual void showToolButton(int toolIndex) = 0;
    // Marks the tool's button pressed, without making the tool current.
    virtual void checkToolButton(int toolIndex) = 0;
    // Presses and clicks the tool's button, which makes the tool current.
    virtual void clickTool(int toolIndex) = 0;
    // No tool is left: the Select tool becomes current.
    virtual void selectSelectTool() = 0;

    virtual void addEffectItem(int effectIndex) = 0;
    virtual void hideEffectItem(int effectIndex) = 0;
};

}  // namespace painter
