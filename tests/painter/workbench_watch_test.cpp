// One run watched statement by statement: only the chosen run is heard, and watching it changes
// nothing it draws.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/step_observer.h"
#include "tests/painter/workbench_support.h"

namespace painter {
namespace {

using library::ProgramKind;
using testing::Bench;
using zolt::DrawMode;

// Hears statements and notes the cells a program reads its point from, as each statement starts.
struct Listener : zolt::StepObserver {
    explicit Listener(zolt::Engine& engine) : engine(engine) {}
    // Reads the cells as each statement starts, before it runs, so the first entry holds the
    // offsets or point the run began with. Returning Continue lets the run go on at once.
    zolt::StepAction enter(zolt::StatementSpan, std::span<const zolt::CellWrite>) override {
        seen.push_back({engine.cell("a"), engine.cell("b"), engine.cell("x"), engine.cell("y")});
        if (atEachStatement) atEachStatement();
        return zolt::StepAction::Continue;
    }
    // Counts the runs that finish while the listener is installed. The tests expect exactly one.
    void ended(std::span<const zolt::CellWrite>) override { ++runs; }
    struct Cells {
        double a, b, x, y;
    };
    zolt::Engine& engine;
    std::vector<Cells> seen;
    int runs = 0;
    // An optional hook that lets a test look at the canvas while the run is held at a statement.
    std::function<void()> atEachStatement;
};

int blackPixels(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFF) == 0;
    return n;
}

struct ToolCase {
    const char* text;
    ProgramKind kind;
    DrawMode drawMode;
    double firstA, firstB;  // the offsets of the stroke's first run
};

// A stroke from (5, 5) through (15, 9) and (20, 20): a kind-one tool runs at the press, a
// rubber band first at the first move; the first run's drawing shows before its last statement.
TEST(WatchedRun, OnlyTheStrokesFirstRunIsHeardAndItDrawsAsAPlainOne) {
    // Every program has three statements, the third being n = n + 1. A Direct tool's first run is
    // at the press, with offsets 0, 0. A Duplicate tool's first run is at the first move, (15, 9),
    // with offsets 15 - 5 = 10 and 9 - 5 = 4.
    const ToolCase cases[] = {
        {"moveto(0,0);lineto(a+8,b+3);n=n+1;", ProgramKind::Direct, DrawMode::Canvas, 0, 0},
        {"point(a+2,b+2,0);point(a+3,b+2,0);n=n+1;", ProgramKind::Direct, DrawMode::PixelBuffer, 0, 0},
        {"moveto(0,0);lineto(a,b);n=n+1;", ProgramKind::Duplicate, DrawMode::Canvas, 10, 4},
        {"point(a,b,0);point(0,0,0);n=n+1;", ProgramKind::Duplicate, DrawMode::PixelBuffer, 10, 4},
    };
    for (const ToolCase& tool : cases) {
        SCOPED_TRACE(tool.text);
        Bench plain, watched;
        plain.wb.makeToolCurrent(plain.program(tool.text, tool.kind, tool.drawMode));
        plain.drag({5, 5}, {{15, 9}, {20, 20}});

        watched.wb.makeToolCurrent(watched.program(tool.text, tool.kind, tool.drawMode));
        Listener listener(watched.engine);
        int shownBeforeLast = -1;
        listener.atEachStatement = [&] {
            // Puts what the held run has drawn so far onto the picture, so the pixels can be
            // counted mid-run.
            watched.wb.showRunSoFar();
            // The third entry is made as n = n + 1 starts, after both drawing statements have run.
            if (listener.seen.size() == 3) shownBeforeLast = blackPixels(watched.wb.picture());
        };
        // The callback installs the listener for the next run only. The press and the later moves
        // also run the tool, but none of those is heard.
        watched.wb.watchNextRun([&] { watched.engine.setStepObserver(&listener); });
        watched.drag({5, 5}, {{15, 9}, {20, 20}});

        EXPECT_EQ(listener.runs, 1);
        // Three entries means one run of three statements was heard, out of the two or three runs
        // the stroke makes.
        ASSERT_EQ(listener.seen.size(), 3u);
        EXPECT_EQ(listener.seen[0].a, tool.firstA);
        EXPECT_EQ(listener.seen[0].b, tool.firstB);
        EXPECT_GT(shownBeforeLast, 0) << "the canvas shows what the held run drew";
        EXPECT_FALSE(watched.wb.watchingARun());
        // The finished picture and n match the unwatched bench, so watching changed nothing the
        // stroke did.
        EXPECT_EQ(watched.wb.picture(), plain.wb.picture());
        EXPECT_EQ(watched.cell("n"), plain.cell("n"));
    }
}

TEST(WatchedRun, AnEffectIsHeardAtItsChosenPointOnlyAndDrawsAsAPlainOne) {
    for (const DrawMode drawMode : {DrawMode::PixelBuffer, DrawMode::Canvas}) {
        SCOPED_TRACE(storedChar(drawMode));
        const char* text = "point(x,y,0);";
        Bench plain, watched;
        plain.wb.runEffect(plain.program(text, ProgramKind::Duplicate, drawMode));

        Listener listener(watched.engine);
        int shownAtThePoint = -1;
        listener.atEachStatement = [&] {
            watched.wb.showRunSoFar();
            shownAtThePoint = blackPixels(watched.wb.picture());
        };
        // For an effect, the watched run is the one at point (7, 4) of the canvas walk.
        watched.wb.watchNextRun([&] { watched.engine.setStepObserver(&listener); }, QPoint(7, 4));
        watched.wb.runEffect(watched.program(text, ProgramKind::Duplicate, drawMode));

        EXPECT_EQ(listener.runs, 1);
        ASSERT_EQ(listener.seen.size(), 1u);
        // Only the run at (7, 4) reaches the listener, and it sees that point in x and y.
        EXPECT_EQ(listener.seen[0].x, 7);
        EXPECT_EQ(listener.seen[0].y, 4);
        // The 40-pixel-wide rows 0 to 3 give 160 black points, and the 7 points x = 0..6 of row 4
        // add 7, for 167. The point (7, 4) is not yet drawn, because its statement has only just
        // started.
        EXPECT_EQ(shownAtThePoint, 40 * 4 + 7) << "the rows above and the points left of it";
        EXPECT_EQ(watched.wb.picture(), plain.wb.picture());
    }
}

TEST(WatchedRun, APointTheWalkNeverReachesIsForgottenWithTheEffect) {
    Bench bench;
    Listener listener(bench.engine);
    // (100, 100) lies outside the default 40-by-30 canvas, so the walk never reaches it.
    bench.wb.watchNextRun([&] { bench.engine.setStepObserver(&listener); }, QPoint(100, 100));
    bench.wb.runEffect(bench.program("k=1;", ProgramKind::Direct, DrawMode::PixelBuffer));
    EXPECT_EQ(listener.runs, 0);
    EXPECT_FALSE(bench.wb.watchingARun());
    // The ended effect also removes the observer from the engine, so no later run is heard.
    EXPECT_EQ(bench.engine.stepObserver(), nullptr);
}

}  // namespace
}  // namespace painter
