// Stepping in pictor's window: the Step toggle, a tool's stroke and an effect's point watched in
// the stepping panel, and what the held run leaves when it is stepped, stopped or closed.
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/editor/steppanel.h"
#include "painter/window/imagewindows.h"
#include "painter/window/stepping.h"
#include "platform/qt/errorwindow.h"
#include "tests/painter/window_test_support.h"

namespace paintertest {
namespace {

using painter::TForm1;

// A learner at the stepping panel: each time a run is held at a new statement, `act` looks at
// the window and presses one of the panel's buttons.
class Learner {
public:
    // The panel comes from the window's stepping part and must outlive the Learner, since the
    // timer's callback reads it.
    Learner(TForm1& window, std::function<void(editor::StepPanel&)> act) : panel_(*window.stepping().panel) {
        // A zero interval makes the timer fire on each pass of the event loop, so the callback
        // runs from inside whatever loop a held run spins while it waits for a button.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, act] {
            const long long step = panel_.history().newestStepNumber();
            // Acts only on a hold it has not yet seen: the panel is running, Step is enabled, and
            // the newest step number differs from the last one acted on; without that last check
            // each tick would press again at the same statement.
            if (!panel_.running() || !panel_.StepButton->isEnabled() || step == lastStep_) return;
            lastStep_ = step;
            ++holds;
            act(panel_);
        });
        // The timer is the context object, so this connection goes with the Learner; resetting
        // lastStep_ lets the next run's first hold count even if its step number repeats.
        QObject::connect(&panel_, &editor::StepPanel::runEnded, &timer_, [this] {
            ++runsWatched;
            lastStep_ = -1;
        });
        timer_.start();
    }
    // holds counts distinct held statements over all runs; runsWatched counts watched runs that
    // ended.
    int holds = 0;
    int runsWatched = 0;

private:
    editor::StepPanel& panel_;
    QTimer timer_;
    long long lastStep_ = -1;
};

const QPoint kFrom(40, 40);
// The stroke's path after the press at kFrom; each point is one mouse move.
const std::initializer_list<QPoint> kThrough = {{90, 70}, {150, 60}, {200, 120}};

TEST_F(WindowTest, ASteppedToolStrokeDrawsAsAPlainOne) {
    // A kind-one tool's run at the press, and a rubber band's run at the first move, whose figure
    // shows on the canvas while the run is held.
    const struct {
        const char* hint;
        bool drawsBeforeItsLastStatement;
    } tools[] = {{"Eraser", false}, {"Sinusoid", true}};
    // Eraser shows nothing on the canvas before its last statement; Sinusoid shows its figure
    // while held.
    for (const auto& [hint, drawsBeforeItsLastStatement] : tools) {
        SCOPED_TRACE(hint);
        scribble();
        const QImage before = picture();
        window->BBClick(tool(hint));
        stroke(kFrom, kThrough);
        // The plain stroke is drawn and undone first, so the stepped stroke can be compared with
        // it on the same starting picture.
        const QImage plain = picture();
        window->BSOClick();
        ASSERT_EQ(picture(), before);

        window->stepping().StepToggle->setChecked(true);
        bool canvasShown = true, dockShown = true, changedWhileHeld = false;
        Learner learner(*window, [&](editor::StepPanel& panel) {
            canvasShown = canvasShown && !window->canvasScrollBox()->isHidden();
            dockShown = dockShown && !window->stepping().dock->isHidden();
            changedWhileHeld = changedWhileHeld || picture() != before;
            // Undo pressed during a hold must change nothing, since the final picture is compared
            // with the plain stroke.
            window->BSOClick();  // the window waits while a run is held
            panel.StepButton->click();
        });
        stroke(kFrom, kThrough);
        window->stepping().StepToggle->setChecked(false);

        // Only the stroke's first run is held; Step is pressed at each hold, so that run stops at
        // more than one statement.
        EXPECT_EQ(learner.runsWatched, 1) << "the stroke's later runs ran on";
        EXPECT_GT(learner.holds, 1);
        EXPECT_TRUE(canvasShown);
        EXPECT_TRUE(dockShown);
        EXPECT_EQ(changedWhileHeld, drawsBeforeItsLastStatement) << "the canvas shows what the held run drew";
        EXPECT_EQ(picture(), plain);
    }
}

TEST_F(WindowTest, LaterRunsOfAStrokeRunOnUntilStepIsPressedAgain) {
    window->BBClick(tool("Pencil"));
    window->stepping().StepToggle->setChecked(true);
    // Each hold is answered with Run on, so each watched run ends after its first hold.
    Learner learner(*window, [](editor::StepPanel& panel) { panel.RunOnButton->click(); });
    window->ImMouseDown(Qt::LeftButton, kFrom);
    // The press is the watched run; the move after it runs on without a hold.
    EXPECT_EQ(learner.runsWatched, 1);
    window->ImMouseMove(Qt::LeftButton, {60, 50});
    EXPECT_EQ(learner.runsWatched, 1);
    // stepIntoStroke watches only the next run of the stroke under way: of the two moves, only the
    // first is held, taking the count from 1 to 2.
    window->stepping().stepIntoStroke();  // F10
    window->ImMouseMove(Qt::LeftButton, {80, 50});
    window->ImMouseMove(Qt::LeftButton, {90, 70});
    EXPECT_EQ(learner.runsWatched, 2);
    window->ImMouseUp(Qt::LeftButton, {90, 70});
    window->stepping().stepIntoStroke();  // after the stroke: nothing to watch
    window->ImMouseDown(Qt::LeftButton, kFrom);  // the toggle stays on: the next stroke is watched
    window->ImMouseUp(Qt::LeftButton, kFrom);
    // The new stroke's press is the third watched run, since the toggle stays on between strokes.
    EXPECT_EQ(learner.runsWatched, 3);
}

TEST_F(WindowTest, TheSteppedRunFollowsTheSyntaxChosenAfterIt) {
    window->BBClick(tool("Sinusoid"));
    window->stepping().StepToggle->setChecked(true);
    Learner learner(*window, [](editor::StepPanel& panel) { panel.RunOnButton->click(); });
    stroke(kFrom, kThrough);
    ASSERT_EQ(learner.runsWatched, 1);
    // The panel's listing of the finished run, kept to compare after the syntax changes.
    const QString shown = window->stepping().panel->Program->toPlainText();
    const int syntax = window->programPanel()->Sintex->currentIndex();
    // Adding 2 modulo the count picks another syntax only when there are three or more; the
    // listing must change with it and come back when the first syntax is chosen again.
    window->programPanel()->Sintex->setCurrentIndex((syntax + 2) % window->programPanel()->Sintex->count());
    EXPECT_NE(window->stepping().panel->Program->toPlainText(), shown);
    window->programPanel()->Sintex->setCurrentIndex(syntax);
    EXPECT_EQ(window->stepping().panel->Program->toPlainText(), shown);
}

// Index of the first effect whose name matches exactly, or -1 when none does.
int effectNamed(TForm1& window, const char* name) {
    const auto& effects = window.programLibrary().effects;
    for (int i = 0; i < static_cast<int>(effects.size()); ++i)
        if (effects[i].name == name) return i;
    return -1;
}

// Index of the first effect that draws on the canvas, or -1 when the library has none.
int firstCanvasEffect(TForm1& window) {
    const auto& effects = window.programLibrary().effects;
    for (int i = 0; i < static_cast<int>(effects.size()); ++i)
        if (effects[i].drawMode == zolt::DrawMode::Canvas) return i;
    return -1;
}

// The Select tool's selection from (10, 10) to (110, 70).
void selectPart(TForm1& window) {
    // The Select tool is chosen first so the press and release make a selection, not a stroke.
    window.SpeedButton1Click();
    window.ImMouseDown(Qt::LeftButton, {10, 10});
    window.ImMouseMove(Qt::LeftButton, {110, 70});
    window.ImMouseUp(Qt::LeftButton, {110, 70});
}

TEST_F(WindowTest, ASteppedEffectRunsPlainlyUpToTheChosenPointAndDrawsAsThePlainEffect) {
    // Negative and the first canvas effect each run stepped here, and plainly in a second window
    // on the same selection for comparison.
    for (const int index : {effectNamed(*window, "Negative"), firstCanvasEffect(*window)}) {
        ASSERT_GE(index, 0);
        const std::string name = window->programLibrary().effects[index].name;
        SCOPED_TRACE(name);
        TForm1 plain(folder());
        selectPart(plain);
        plain.NNClick(plain.effectItem(index));

        // A fresh window replaces the fixture's one so both windows start from the same default
        // picture.
        window = std::make_unique<TForm1>(folder());
        selectPart(*window);
        const QImage before = window->workbench().pictureWithoutFrame();
        window->stepping().StepToggle->setChecked(true);
        window->NNClick(window->effectItem(index));
        const QLabel* notice = window->stepping().pointNotice;
        EXPECT_FALSE(notice->isHidden());
        EXPECT_EQ(notice->text().toStdString(), "Step: click the point whose run\nof \"" + name + "\" to watch");
        // (5, 50) lies left of the selection's edge at x = 10, so the press is refused with a note
        // and the effect goes on waiting.
        window->ImMouseDown(Qt::LeftButton, {5, 50});
        EXPECT_EQ(notice->text(), "Step: click a point inside\nthe selection");
        EXPECT_EQ(window->workbench().pictureWithoutFrame(), before) << "the effect waits for its point";
        ASSERT_TRUE(window->workbench().hasSelection());

        QPoint heard;
        QImage held;
        Learner learner(*window, [&](editor::StepPanel& panel) {
            if (held.isNull()) {
                // Only the first hold is recorded: the program's x and y cells there, and the
                // canvas as drawn so far.
                heard = QPoint(int(window->engine().cell("x")), int(window->engine().cell("y")));
                held = picture();
            }
            panel.RunOnButton->click();
        });
        window->ImMouseDown(Qt::LeftButton, {40, 30});
        window->ImMouseUp(Qt::LeftButton, {40, 30});

        EXPECT_EQ(learner.runsWatched, 1);
        // The press at (40, 30) minus the selection's corner (10, 10) gives (30, 20).
        EXPECT_EQ(heard, QPoint(30, 20)) << "the point as the effect's program sees it, from the selection's corner";
        EXPECT_TRUE(notice->isHidden());
        EXPECT_EQ(window->workbench().pictureWithoutFrame(), plain.workbench().pictureWithoutFrame());
        if (name == "Negative") {
            // Held at its point, the canvas shows the rows above it done and the rows below not yet.
            EXPECT_EQ(held.pixel(60, 15) & 0xFFFFFF, 0u);
            EXPECT_EQ(held.pixel(60, 50) & 0xFFFFFF, 0xFFFFFFu);
        }
    }
}

TEST_F(WindowTest, StopInAHeldRunEndsItAsTheStopButtonOfALongRunAndUndoGivesTheOldPictureBack) {
    scribble();
    const QImage before = picture();
    window->stepping().StepToggle->setChecked(true);
    // With Step on, the effect waits for a point; the press at (100, 100) picks it and the run
    // holds there.
    window->NNClick(effect("Negative"));
    ModalAnswers answers;
    // The held run's Stop gives the same interrupted message a long run's Stop gives.
    answers.expect<mindloom::TForm8>([](mindloom::TForm8& error) {
        EXPECT_EQ(error.L2->text(), "  was interrupted.");
        return 1;
    });
    Learner learner(*window, [](editor::StepPanel& panel) { panel.StopButton->click(); });
    window->ImMouseDown(Qt::LeftButton, {100, 100});
    EXPECT_EQ(learner.holds, 1);
    EXPECT_TRUE(window->stepping().panel->stoppedByLearner());
    // Negative turns white to black, so black at row 50 shows rows before the stop ran and white
    // at row 150 shows later rows did not.
    EXPECT_EQ(picture().pixel(100, 50) & 0xFFFFFF, 0u) << "the points before the stop stay done";
    EXPECT_EQ(picture().pixel(100, 150) & 0xFFFFFF, 0xFFFFFFu) << "the points after it were not run";
    // The part that ran is undone in one step, back to the scribble.
    window->BSOClick();
    EXPECT_EQ(picture(), before);
}

TEST_F(WindowTest, ClosingDuringAHeldRunStopsItThenAsksAsAfterALongRun) {
    scribble();
    window->stepping().StepToggle->setChecked(true);
    ModalAnswers answers;
    // Answers are taken in order: first the stopped run's message, then the save question,
    // answered No so the close goes on.
    answers.expect<mindloom::TForm8>(1);        // the stopped run
    answers.expect<painter::TForm10>(2);        // save the picture? No
    // Closing from inside the hold must first end the run before the window asks about saving.
    Learner learner(*window, [this](editor::StepPanel&) { window->close(); });
    window->ImMouseDown(Qt::LeftButton, kFrom);
    window->ImMouseUp(Qt::LeftButton, kFrom);
    // Lets events still pending from the close be handled before the answers are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(learner.holds, 1);
    EXPECT_EQ(answers.shown(), 2) << "the run stopped, then the window asked as it closed";
}

}  // namespace
}  // namespace paintertest
