// The stepping panel on the offscreen platform, driven by its buttons and keys while a real run
// waits in it: what it marks and lists at each step, stepping back and forth, Run on, Stop, and
// that a stepped run ends exactly as a plain one.
#include "painter/editor/steppanel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

#include "engine/engine.h"
#include "engine/errors.h"

namespace editor {
namespace {

// With a set to 2, k runs from 1 to 4 and s collects 2·(1+2+3+4)=20, so b ends at 20. The tests
// mark each statement ending in ';' as one step.
const std::string kLoop = "s=0;k=0;begin:k=k+1;s=s+k*a;ifdo(k<4)gotodopol(begin);d_a_l:pusto();b=s;";

// Presses the panel's buttons (or runs checks) one at a time while the run waits in the panel.
class Learner : public QObject {
public:
    explicit Learner(StepPanel& panel) : panel_(panel) {}
    void then(std::function<void()> action) { actions_.push_back(std::move(action)); }
    void press(QPushButton* button, int times = 1) {
        for (int k = 0; k < times; ++k) then([button] { button->click(); });
    }
    // run() returns only once the run has ended, so the actions are queued beforehand and fire
    // from events handled while the run waits in the panel.
    void start() { QTimer::singleShot(0, this, [this] { next(); }); }
    bool done() const { return actions_.empty(); }

private:
    // Each action gets its own event-loop turn, so the panel handles one click's effects before
    // the next action runs.
    void next() {
        if (actions_.empty()) return;
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
        // Reschedules even after the last action; that call finds the queue empty and stops.
        QTimer::singleShot(0, this, [this] { next(); });
    }
    StepPanel& panel_;
    std::deque<std::function<void()>> actions_;
};

struct Watched {
    zolt::Engine engine{zolt::VocabularyKind::Painter};
    std::string program;

    explicit Watched(std::string text) : program(std::move(text)) {
        // A compile failure is reported, but the object is still built.
        EXPECT_EQ(engine.CompileProgram(program), 0) << program;
        engine.cell("a") = 2;
    }
    bool watchIn(StepPanel& panel, int syntax = -1) {
        // The names x, y, a and b head the variable table; watch returns false when the panel is
        // already holding a run.
        return panel.watch(engine, engine.entryInstruction(), program, syntax, {"x", "y", "a", "b"});
    }
    // With a panel watching, this call waits in the panel at each step until the run ends.
    void run() { engine.RunProgram(engine.entryInstruction()); }
};

std::string marked(const StepPanel& panel) {
    const zolt::StatementSpan span = panel.markedSpan();
    // The span covers [begin, end) of the text the panel shows.
    return panel.shownText().substr(span.begin, span.end - span.begin);
}

// The table as "name=value" rows, a changed one with a "*".
std::vector<std::string> rows(const StepPanel& panel) {
    std::vector<std::string> out;
    for (int row = 0; row < panel.Variables->rowCount(); ++row) {
        const QTableWidgetItem* value = panel.Variables->item(row, 1);
        // A bold value cell marks a value the last step changed; it is shown here as a trailing
        // "*".
        out.push_back((panel.Variables->item(row, 0)->text() + "=" + value->text() +
                       (value->font().bold() ? "*" : ""))
                          .toStdString());
    }
    return out;
}

TEST(StepPanel, StepsMarkTheNextStatementAndTheValuesJustChanged) {
    StepPanel panel;
    Watched run(kLoop);
    run.watchIn(panel);
    Learner learner(panel);
    learner.then([&] {
        EXPECT_EQ(marked(panel), "s=0;");
        // Before anything has run, the first statement is marked; the watched names come first,
        // then s and k in the order the program uses them.
        EXPECT_EQ(rows(panel), (std::vector<std::string>{"x=0", "y=0", "a=2", "b=0", "s=0", "k=0"}));
        EXPECT_FALSE(panel.BackButton->isEnabled());
    });
    // Three steps run s=0;, k=0; and begin:k=k+1;, so k=1 is marked changed.
    learner.press(panel.StepButton, 3);
    learner.then([&] {
        EXPECT_EQ(marked(panel), "s=s+k*a;");
        EXPECT_EQ(rows(panel), (std::vector<std::string>{"x=0", "y=0", "a=2", "b=0", "s=0", "k=1*"}));
    });
    learner.press(panel.StepButton);
    // s becomes 0+1·2=2.
    learner.then([&] { EXPECT_EQ(rows(panel)[4], "s=2*"); });
    learner.press(panel.BackButton, 2);  // back to before "k=k+1" ran
    learner.then([&] {
        EXPECT_EQ(marked(panel), "begin:k=k+1;");
        EXPECT_EQ(rows(panel)[4], "s=0");
        EXPECT_EQ(rows(panel)[5], "k=0");
        // While a recorded step is shown, the status says so.
        EXPECT_NE(panel.Status->text().indexOf("as recorded"), -1) << panel.Status->text().toStdString();
    });
    learner.press(panel.StepButton, 2);  // forward through the recorded steps to the live run
    learner.then([&] {
        EXPECT_EQ(marked(panel), "ifdo(k<4)gotodopol(begin);");
        // Back at the live step, s=2 is shown as changed again.
        EXPECT_EQ(rows(panel)[4], "s=2*");
    });
    learner.press(panel.StepButton);  // the live run goes on
    // k=1 satisfies k<4, so the run jumps back to begin.
    learner.then([&] { EXPECT_EQ(marked(panel), "begin:k=k+1;"); });
    learner.press(panel.RunOnButton);
    // The spy is made before the run so that it sees runEnded.
    QSignalSpy ended(&panel, &StepPanel::runEnded);
    learner.start();
    run.run();

    EXPECT_TRUE(learner.done());
    ASSERT_EQ(ended.count(), 1);
    // The signal's argument is false for a run that ended by itself; the Stop test expects true.
    EXPECT_FALSE(ended.at(0).at(0).toBool());
    EXPECT_EQ(run.engine.runError(), 0);
    // The engine's observer is detached once the run ends.
    EXPECT_EQ(run.engine.stepObserver(), nullptr);
    EXPECT_FALSE(panel.RunOnButton->isEnabled());
    EXPECT_FALSE(panel.StopButton->isEnabled());
    EXPECT_NE(panel.Status->text().indexOf("ended"), -1);
    // After the end the learner still walks through the run.
    EXPECT_TRUE(panel.BackButton->isEnabled());
    panel.BackButton->click();
    EXPECT_TRUE(panel.StepButton->isEnabled());
    // One step back from the end marks the last statement, with b still 0 from before it ran.
    EXPECT_EQ(marked(panel), "b=s;");
    EXPECT_EQ(rows(panel)[3], "b=0");
}

TEST(StepPanel, ASteppedRunEndsWithTheVariablesOfAPlainRun) {
    const std::string program =
        "k=0;t=rnddopoln(100);begin:k=k+1;ifdo(k<6)(t=t+k*k;)elsed:(t=t-1;)d_a_l:pusto();"
        "ifdo(k<9)gotodopol(begin);x=t/3;d_a_l:pusto();";
    Watched plain(program);
    plain.run();

    StepPanel panel;
    Watched stepped(program);
    stepped.watchIn(panel);
    Learner learner(panel);
    // The presses go 7 forward, 5 back, 9 forward past the recorded steps into the live run, 2
    // back, then Run on from a recorded step.
    learner.press(panel.StepButton, 7);
    learner.press(panel.BackButton, 5);
    learner.press(panel.StepButton, 9);
    learner.press(panel.BackButton, 2);
    learner.press(panel.RunOnButton);
    learner.start();
    stepped.run();

    EXPECT_TRUE(learner.done());
    EXPECT_EQ(stepped.engine.runError(), plain.engine.runError());
    for (const char* name : {"k", "t", "x", "a"}) EXPECT_EQ(stepped.engine.cell(name), plain.engine.cell(name)) << name;
    // The panel's last step lists the same values.
    for (const auto& variable : panel.history().variables())
        EXPECT_EQ(variable.value, plain.engine.cell(variable.name)) << variable.name;
}

TEST(StepPanel, WatchesOneRunAtATime) {
    StepPanel panel;
    Watched first(kLoop), second("q=1;");
    ASSERT_TRUE(first.watchIn(panel));
    Learner learner(panel);
    learner.then([&] {
        // A second engine is refused while the first run is held, and no observer is attached to
        // it.
        EXPECT_FALSE(second.watchIn(panel));
        EXPECT_EQ(second.engine.stepObserver(), nullptr);
        EXPECT_EQ(marked(panel), "s=0;");  // still the first run's program
    });
    learner.press(panel.RunOnButton);
    learner.start();
    first.run();
    EXPECT_TRUE(learner.done());
    // 20 is the loop's sum worked out at kLoop.
    EXPECT_EQ(first.engine.cell("b"), 20);
    // Free again once the run ended.
    ASSERT_TRUE(second.watchIn(panel));
    // Presses Run on once the second run waits in the panel.
    QTimer::singleShot(0, [&] { panel.RunOnButton->click(); });
    second.run();
    EXPECT_EQ(second.engine.cell("q"), 1);
}

TEST(StepPanel, StopEndsTheRunAsAStopAndSaysSo) {
    StepPanel panel;
    Watched run(kLoop);
    run.watchIn(panel);
    Learner learner(panel);
    learner.press(panel.StepButton, 3);
    // Three steps have run s=0;, k=0; and begin:k=k+1;, so k is 1 and s is still 0.
    learner.press(panel.BackButton);  // Stop from a recorded step stops the live run all the same
    learner.press(panel.StopButton);
    QSignalSpy ended(&panel, &StepPanel::runEnded);
    learner.start();
    run.run();

    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    // The run ends with the stop code, not as a plain end.
    EXPECT_EQ(run.engine.runError(), zolt::kRunStopped);
    // "s=s+k*a;" was about to run and did not.
    EXPECT_EQ(run.engine.cell("k"), 1);
    EXPECT_EQ(run.engine.cell("s"), 0);
    EXPECT_NE(panel.Status->text().indexOf("Stopped"), -1);
    EXPECT_EQ(run.engine.stepObserver(), nullptr);
}

TEST(StepPanel, APanelDeletedWhileARunWaitsInItStopsTheRun) {
    // Allocated with new so that a timer can delete the panel while run() still waits in it.
    auto* panel = new StepPanel;
    Watched run(kLoop);
    run.watchIn(*panel);
    QTimer::singleShot(0, [&] { panel->StepButton->click(); });
    // The delete comes a little after the step click, while the run is still held.
    QTimer::singleShot(5, [&] { delete panel; });
    run.run();
    EXPECT_EQ(run.engine.runError(), zolt::kRunStopped);
    EXPECT_EQ(run.engine.stepObserver(), nullptr);
    // s still holds 0: no pass of the loop added to it before the run ended.
    EXPECT_EQ(run.engine.cell("s"), 0);
}

TEST(StepPanel, KeysActAsTheButtons) {
    StepPanel panel;
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    Watched run(kLoop);
    run.watchIn(panel);
    Learner learner(panel);
    // Keys go to the panel's window handle, so they pass through the window's own key handling.
    learner.then([&] { QTest::keyClick(panel.windowHandle(), Qt::Key_F10); });
    learner.then([&] { QTest::keyClick(panel.windowHandle(), Qt::Key_F10); });
    learner.then([&] {
        EXPECT_EQ(marked(panel), "begin:k=k+1;");
        // Two F10 presses ran s=0; and k=0;, and Shift+F10 steps back one.
        QTest::keyClick(panel.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    });
    learner.then([&] {
        EXPECT_EQ(marked(panel), "k=0;");
        // F5 runs on to the end.
        QTest::keyClick(panel.windowHandle(), Qt::Key_F5);
    });
    learner.start();
    run.run();
    EXPECT_TRUE(learner.done());
    EXPECT_EQ(run.engine.cell("b"), 20);

    // The same engine is watched for a second run, which Escape stops.
    run.watchIn(panel);
    Learner stopper(panel);
    stopper.then([&] { QTest::keyClick(panel.windowHandle(), Qt::Key_Escape); });
    stopper.start();
    run.run();
    EXPECT_EQ(run.engine.runError(), zolt::kRunStopped);
    // Once the run is over, Escape closes a panel that is a window of its own.
    EXPECT_TRUE(panel.isVisible());
    QTest::keyClick(panel.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
}

TEST(StepPanel, PastItsBoundStepBackSaysTheOldestStepsAreGone) {
    // The panel keeps a history of at most 12 steps.
    StepPanel panel(nullptr, 12);
    Watched run(kLoop);
    run.watchIn(panel);
    Learner learner(panel);
    learner.press(panel.RunOnButton);
    learner.start();
    run.run();

    int backs = 0;
    // The cap of 100 keeps the loop finite if the status never says "gone".
    while (panel.BackButton->isEnabled() && panel.Status->text().indexOf("gone") == -1 && backs < 100) {
        panel.BackButton->click();
        ++backs;
    }
    EXPECT_LT(backs, 12);
    EXPECT_NE(panel.Status->text().indexOf("The oldest steps are gone"), -1) << panel.Status->text().toStdString();
    EXPECT_FALSE(marked(panel).empty());
    // Stepping forward again still reaches the end.
    while (panel.StepButton->isEnabled()) panel.StepButton->click();
    EXPECT_EQ(marked(panel), "b=s;");
    // Forward to the end again, b=20 is marked changed.
    EXPECT_EQ(rows(panel)[3], "b=20*");
}

TEST(StepPanel, AStatementSteppedBackToShowsFromItsStartInANarrowView) {
    StepPanel panel;
    panel.resize(360, 300);
    panel.show();
    // One line, wider than the view, whose first statement is wider than half of it.
    const std::string firstStatement = "s=1111111111*0+2222222222*0+3333333333*0;";
    // substr(4) drops "s=0;" from kLoop, so the long statement takes its place at the head of the
    // program.
    Watched run(firstStatement + kLoop.substr(4));
    run.watchIn(panel);
    Learner learner(panel);
    learner.press(panel.RunOnButton);
    learner.start();
    run.run();
    // At the end the view has scrolled right to show the last statement.
    ASSERT_GT(panel.Program->horizontalScrollBar()->value(), 0) << "the last statement lies to the right";

    while (panel.BackButton->isEnabled()) panel.BackButton->click();
    ASSERT_EQ(marked(panel), firstStatement);
    QTextCursor start(panel.Program->document());
    start.setPosition(static_cast<int>(panel.markedSpan().begin));
    // A non-negative left edge means the statement's start lies inside the viewport.
    EXPECT_GE(panel.Program->cursorRect(start).left(), 0) << "the statement's start is scrolled out of view";
}

TEST(StepPanel, ShowsTheProgramInTheLearnersSyntax) {
    StepPanel panel;
    Watched run(kLoop);
    run.watchIn(panel, 1);
    Learner learner(panel);
    learner.then([&] {
        // In syntax 1 the panel shows the learner's form of the program, without the internal
        // word.
        EXPECT_EQ(panel.Program->toPlainText().toStdString().find("gotodopol"), std::string::npos);
        EXPECT_FALSE(marked(panel).empty());
        // The marked span must be found in the shown text.
        EXPECT_NE(panel.Program->toPlainText().indexOf(QString::fromStdString(marked(panel))), -1);
    });
    learner.press(panel.RunOnButton);
    learner.start();
    run.run();
    EXPECT_TRUE(learner.done());
}

TEST(StepPanel, FollowsTheLearnersSyntaxWhenItChangesAtTheSameStep) {
    StepPanel panel;
    Watched run(kLoop);
    run.watchIn(panel, 1);
    Learner learner(panel);
    learner.press(panel.RunOnButton);
    learner.start();
    run.run();
    panel.BackButton->click();
    panel.BackButton->click();
    const QString before = panel.Program->toPlainText();
    const std::string markedBefore = marked(panel);
    // Records the step being shown, so the test can check that a change of syntax keeps it.
    const long long step = panel.history().stepNumber();

    // Switching syntax rewrites the text and the marked span but keeps the step number.
    panel.showInSyntax(3);
    EXPECT_NE(panel.Program->toPlainText(), before);
    EXPECT_NE(marked(panel), markedBefore);
    EXPECT_FALSE(marked(panel).empty());
    EXPECT_EQ(panel.history().stepNumber(), step);
    panel.showInSyntax(1);
    // Returning to syntax 1 restores exactly the earlier text and marked span.
    EXPECT_EQ(panel.Program->toPlainText(), before);
    EXPECT_EQ(marked(panel), markedBefore);
}

}  // namespace
}  // namespace editor
