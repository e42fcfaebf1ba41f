// Stepping through a run in pictor's window: the Step toggle beside the editor's help button, the
// stepping panel in a dock at the window's right, and which run the panel watches — a stroke's
// first run for a tool, the run at a point the learner clicks for an effect.
#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class QDockWidget;
class QLabel;
class QMainWindow;
class QShortcut;
class QToolButton;
class QWidget;

namespace editor {
class ProgramPanel;
class StepPanel;
}  // namespace editor

namespace library {
struct ProgramLibrary;
struct ProgramRecord;
}  // namespace library

namespace zolt {
class Engine;
}

namespace painter {

class Workbench;

class Stepping : public QObject {
    Q_OBJECT
public:
    // What of the main window stepping works with.
    struct Window {
        QMainWindow& main;
        QWidget& lowerPanel;   // the toggle goes there, below the help button
        QWidget& helpButton;
        QWidget& noticeLine;   // the line of the system buttons, where the point notice shows
        QWidget& canvas;
        editor::ProgramPanel& editor;
        const library::ProgramLibrary& library;
        Workbench& workbench;
        zolt::Engine& engine;
        std::function<void()> showHeldRun;     // repaints the canvas with what the held run drew
        std::function<void(int)> runEffect;    // by effect index
        std::function<void(int)> openHelp;     // at a topic
    };
    explicit Stepping(Window window);

    QToolButton* StepToggle;  // "Step"
    QLabel* pointNotice;      // while an effect waits for the point to watch
    QDockWidget* dock;
    editor::StepPanel* panel;

    bool on() const;

    // A press of a tool on the canvas: with Step on, the stroke's first run is watched (a
    // rubber-band tool runs first at the first move).
    void strokeStarts();
    void strokeEnds();
    // F10 during a stroke whose watched run has ended: the stroke's next run is watched too.
    void stepIntoStroke();

    // An effect chosen from the menu: with Step on it waits for the point to watch, and true is
    // returned; the effect runs at the next press on the canvas.
    bool waitForPoint(int effectIndex);
    bool waitingForPoint() const { return waitingEffect_ >= 0; }
    // A press on the canvas while an effect waits: true when it was taken. A point inside the
    // picture (or the selection) runs the effect with that point's run watched.
    bool takesPress(QPointF point);
    // Another program made current: the waiting effect is forgotten.
    void forgetPoint();

    // A run is being watched (held or running on).
    bool watching() const;

private:
    void startWatching(const library::ProgramRecord& record);
    void openDock();
    void runEnded();
    void showHeldRunOnce();
    void setWindowKeysToThePanel(bool watched);
    // One owner for a key: the panel's shortcut or the window's own actions on it.
    void giveWindowKey(Qt::Key key, QShortcut* panelKey, bool toThePanel);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Window w_;
    int waitingEffect_ = -1;
    bool strokeGoesOn_ = false;  // a tool's stroke: the button is held on the canvas
    long long shownStep_ = -1;   // the panel's newest step the canvas last showed
    std::function<void()> plainMessages_;
    QShortcut* stopKey_ = nullptr;  // the panel's Escape
    QShortcut* helpKey_ = nullptr;  // the panel's F1
};

}  // namespace painter
