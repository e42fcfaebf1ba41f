// The stepping panel shared by pictor, quinto and zolt: a program shown in the learner's syntax
// with the statement about to run marked, its variables with the ones just changed marked, and
// Step (F10), Step back (Shift+F10), Run on (F5) and Stop (Escape).
//
// Use, for one run:
//     panel->watch(engine, entry, internalText, syntaxIndex, {"a", "b", "x", "y"});
//     engine.RunProgram(entry);   // or RunBounded, RunLock: the panel pauses it at each statement
// watch() installs the panel's observer on the engine; the run pauses before its first statement
// and the panel processes the window's messages while it waits for a button, so the host's windows
// stay painted. When the run ends (finished, stopped, an error), the panel takes its observer off
// the engine again and emits runEnded(); the learner can still step back and forth through it.
// The panel only watches: a stepped run computes exactly what a plain run computes.
#pragma once

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "engine/step_history.h"
#include "engine/step_observer.h"
#include "engine/vocabulary.h"
#include "syntax/statement_map.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace zolt {
class Engine;
struct Instruction;
}  // namespace zolt

namespace editor {

class StepPanel : public QWidget, private zolt::StepObserver {
    Q_OBJECT
public:
    // `historyBound`: steps and writes kept for Step back (StepHistory's bound).
    explicit StepPanel(QWidget* parent = nullptr, std::size_t historyBound = zolt::StepHistory::kDefaultBound);
    ~StepPanel() override;

    // Prepares the panel for the next run of the program at `entry`, compiled in `engine` from
    // `internalText` (Windows-1251), and installs its observer on `engine`. The program is shown
    // as the writer of `syntaxIndex` (0 to 4) writes it, or as the internal text for -1.
    // `hostNames` are the host's cells, listed first; the program's own names follow in the order
    // it first uses them. A panel watches one run at a time: while a run still waits in it, the
    // call does nothing and gives false.
    bool watch(zolt::Engine& engine, zolt::Instruction* entry, std::string_view internalText, int syntaxIndex,
               std::vector<std::string> hostNames);

    // The run watched: between watch() and its end.
    bool running() const { return engine_ != nullptr; }
    // The learner pressed Stop (or closed the panel) during the run watched last.
    bool stoppedByLearner() const { return stoppedByLearner_; }
    const zolt::StepHistory& history() const { return history_; }
    // The text shown (the writer's output, Windows-1251) and the span of the statement marked in
    // it; empty at the end of the run.
    const std::string& shownText() const { return written_.text; }
    zolt::StatementSpan markedSpan() const;

    // The program shown anew as the writer of `syntaxIndex` writes it, at the same step: the
    // learner switched the editor's syntax. A panel showing the internal text keeps it.
    void showInSyntax(int syntaxIndex);

    // What the status line says at the run's end (for instance why a lock's attempt ended there);
    // empty: how many statements ran. Kept until the next watch().
    void setEndText(const QString& text);

    // Controls; the buttons act as their keys do.
    QPlainTextEdit* Program = nullptr;
    QTableWidget* Variables = nullptr;
    QLabel* Status = nullptr;
    QPushButton* StepButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* RunOnButton = nullptr;
    QPushButton* StopButton = nullptr;

public slots:
    void step();      // the next statement: forward through the recorded steps, then the live run
    void stepBack();  // the statement before, as recorded
    void runOn();     // finish the run without pausing
    void stop();      // end the run as a stop does

signals:
    // The run watched ended; `stopped` when the learner stopped it.
    void runEnded(bool stopped);
    // F1 in the panel: the host shows its page on stepping.
    void helpRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Mode { Stepping, RunningOn, Stopping };

    zolt::StepAction enter(zolt::StatementSpan statement, std::span<const zolt::CellWrite> writes) override;
    zolt::StepAction paused() override;
    void ended(std::span<const zolt::CellWrite> writes) override;

    void showStep();
    void showStatus();
    void showVariables();
    void markStatement();
    void enableButtons();

    zolt::Engine* engine_ = nullptr;
    zolt::StepHistory history_;
    zolt::syntax::WrittenProgram written_;
    std::string internalText_;  // what written_ was written from
    zolt::VocabularyKind vocabulary_ = zolt::VocabularyKind::Painter;
    bool placed_ = false;  // written_ maps internal spans to shown ones (a syntax was given)
    Mode mode_ = Mode::Stepping;
    bool waiting_ = false;      // the live run is paused at the newest step
    bool released_ = false;     // a button let the paused run go on (or stop)
    bool stoppedByLearner_ = false;
    QString note_;              // said in the status line until the next move
    QString endText_;
};

}  // namespace editor
