// Effect runs through the workbench: area, loop counters, the two modes in both accesses, early
// end on a run error, undo and progress.
#include <gtest/gtest.h>

#include "tests/painter/picture_art.h"
#include "tests/painter/workbench_support.h"

namespace painter {
namespace {

using library::ProgramKind;
using testing::art;
using testing::Bench;
using testing::pictureFromArt;
using zolt::DrawMode;

struct Access {
    DrawMode drawMode;
    int extra;  // the canvas run visits one more row and column
};
constexpr Access kBuffer{DrawMode::PixelBuffer, 0}, kCanvas{DrawMode::Canvas, 1};

TEST(Effects, TenByTenSelectionGivesHundredBufferRunsAndHundredTwentyOneCanvasRuns) {
    for (const Access access : {kBuffer, kCanvas}) {
        Bench bench;
        bench.wb.makeSelectCurrent();
        bench.drag({5, 7}, {{15, 17}});
        const Program count = bench.program("n=n+1;ifdo(x$0&y$0)point(x,y,255);d_a_l:pusto();aa=a;bb=b;", ProgramKind::Direct, access.drawMode);
        EXPECT_EQ(bench.wb.runEffect(count), 0);
        const int side = 10 + access.extra;
        EXPECT_EQ(bench.cell("n"), side * side) << storedChar(access.drawMode);
        EXPECT_EQ(bench.cell("aa"), 10);
        EXPECT_EQ(bench.cell("bb"), 10);
        // x = y = 0 is the selection's corner (under the frame on screen).
        EXPECT_EQ(toColorValue(bench.wb.pictureWithoutFrame().pixel(5, 7)), 255);
        EXPECT_EQ(toColorValue(bench.wb.pictureWithoutFrame().pixel(4, 7)), 0xFFFFFF);
        EXPECT_TRUE(bench.wb.hasSelection());             // the selection survives the run
        EXPECT_EQ(bench.wb.selection().rect(), QRect(5, 7, 10, 10));
        EXPECT_TRUE(bench.wb.blinking());
    }
}

TEST(Effects, WithoutSelectionTheAreaIsTheWholePicture) {
    Bench bench(7, 4);
    bench.wb.runEffect(bench.program("n=n+1;aa=a;bb=b;", ProgramKind::Direct, DrawMode::PixelBuffer));
    EXPECT_EQ(bench.cell("n"), 28);
    EXPECT_EQ(bench.cell("aa"), 7);
    EXPECT_EQ(bench.cell("bb"), 4);
}

TEST(Effects, ModeTwoReadsTheUnchangedDuplicateModeOneItsOwnWrites) {
    for (const Access access : {kBuffer, kCanvas}) {
        for (const ProgramKind mode : {ProgramKind::Direct, ProgramKind::Duplicate}) {
            Bench bench(6, 1);
            bench.wb.openImage(pictureFromArt("R.....\n"));
            bench.wb.runEffect(bench.program("point(x+1,y,color(x,y));", mode, access.drawMode));
            EXPECT_EQ(art(bench.wb.picture()), mode == ProgramKind::Duplicate ? "RR....\n" : "RRRRRR\n")
                << "mode " << storedChar(mode) << " access " << storedChar(access.drawMode);
        }
    }
}

TEST(Effects, NegativeTwiceRestoresThePictureAndOutsideWritesChangeNothing) {
    Bench bench(5, 3);
    const QImage start = pictureFromArt("RBG.K\n"
                                        "K.GBR\n"
                                        ".....\n");
    bench.wb.openImage(start);
    const Program negative = bench.program("point(x,y,white-color(x,y));", ProgramKind::Direct, DrawMode::PixelBuffer);
    bench.wb.runEffect(negative);
    EXPECT_EQ(bench.wb.canvas().pixel(0, 0), 0xFFFF00);
    EXPECT_EQ(bench.wb.canvas().pixel(4, 0), 0xFFFFFF);
    bench.wb.runEffect(negative);
    EXPECT_EQ(bench.wb.picture(), start);

    for (const DrawMode drawMode : {DrawMode::PixelBuffer, DrawMode::Canvas}) {
        bench.wb.runEffect(bench.program("point(x+5,y,0);point(x,y-4,0);point(-1,y,0);c=color(x+9,y);", ProgramKind::Duplicate, drawMode));
        EXPECT_EQ(bench.wb.picture(), start) << storedChar(drawMode);
        EXPECT_EQ(bench.cell("c"), drawMode == DrawMode::PixelBuffer ? 0 : -1);  // outside: 0 from the buffer, -1 from the canvas
    }
}

TEST(Effects, ARunErrorEndsTheLoopsOnceAndKeepsWhatWasChanged) {
    for (const Access access : {kBuffer, kCanvas}) {
        Bench bench(4, 3);
        const Program failing = bench.program("n=n+1;ifdo(n$6)k=1/0;d_a_l:pusto();point(x,y,0);", ProgramKind::Direct, access.drawMode);
        EXPECT_EQ(bench.wb.runEffect(failing), 110);
        EXPECT_EQ(bench.shownErrors, std::vector<int>{110}) << storedChar(access.drawMode);
        EXPECT_EQ(bench.cell("n"), 6);
        // The points before the sixth were blackened in row order; the canvas run's fifth point
        // lies outside the picture.
        const std::string rows = access.extra ? "KKKK\n....\n....\n" : "KKKK\nK...\n....\n";
        EXPECT_EQ(art(bench.wb.picture()), rows);
        bench.wb.undo();
        EXPECT_EQ(art(bench.wb.picture()), "....\n....\n....\n");
    }
}

TEST(Effects, PausesEveryFewThousandPointsAndAStopThereEndsTheRunAsAStopInARunDoes) {
    for (const Access access : {kBuffer, kCanvas}) {
        SCOPED_TRACE(storedChar(access.drawMode));
        Bench bench(100, 100);
        const Program blacken = bench.program("n=n+1;point(x,y,0);", ProgramKind::Direct, access.drawMode);
        std::vector<double> shares;
        EXPECT_EQ(bench.wb.runEffect(blacken, {}, [&](double done) { shares.push_back(done); }), 0);
        const int points = (100 + access.extra) * (100 + access.extra);
        ASSERT_EQ(shares.size(), size_t(points / 4096));
        EXPECT_DOUBLE_EQ(shares[0], 4096.0 / points);
        EXPECT_DOUBLE_EQ(shares[1], 8192.0 / points);

        // A stop asked for in the second pause: the error shown once, the rows done so far black,
        // and undo brings the picture back.
        bench.wb.undo();
        int pauses = 0;
        const int error = bench.wb.runEffect(blacken, {}, [&](double) {
            if (++pauses == 2) bench.engine.RequestStop();
        });
        EXPECT_EQ(error, 200);
        EXPECT_EQ(bench.shownErrors, std::vector<int>{200});
        EXPECT_EQ(pauses, 2);
        EXPECT_EQ(bench.cell("n"), points + 8192) << "the full run before, then 8192 points";
        const QImage& picture = bench.wb.picture();
        const int lastRowDone = 8192 / (100 + access.extra) - 1;
        EXPECT_EQ(toColorValue(picture.pixel(99, lastRowDone)), 0);
        EXPECT_EQ(toColorValue(picture.pixel(0, lastRowDone + 2)), 0xFFFFFF);
        bench.wb.undo();
        EXPECT_EQ(toColorValue(bench.wb.picture().pixel(0, 0)), 0xFFFFFF);
    }
}

TEST(Effects, AProgramThatMovesItsCountersChangesTheWalk) {
    Bench bench(10, 10);
    // Jumping x to the row's end visits one point a row.
    bench.wb.runEffect(bench.program("n=n+1;x=a;", ProgramKind::Direct, DrawMode::PixelBuffer));
    EXPECT_EQ(bench.cell("n"), 10);
}

TEST(Effects, CanvasRunReportsProgressStepsInOrderAndNoneForSmallAreas) {
    std::vector<int> steps;
    Bench small(20, 14);  // 280 points: below 300
    small.wb.runEffect(small.program("k=1;", ProgramKind::Direct, DrawMode::Canvas), [&](int step) { steps.push_back(step); });
    EXPECT_TRUE(steps.empty());

    Bench large(60, 50);
    large.wb.runEffect(large.program("k=1;", ProgramKind::Direct, DrawMode::Canvas), [&](int step) { steps.push_back(step); });
    ASSERT_FALSE(steps.empty());
    for (size_t i = 0; i < steps.size(); ++i) ASSERT_EQ(steps[i], int(i) + 1);
    // 61 x 51 runs; the first step after 7 of them (the counter starts at 50 div 21 + 1 = 3 and
    // steps at 3000 div 300 = 10), then one every 11.
    EXPECT_EQ(steps.size(), 1u + (61 * 51 - 7) / 11);
}

TEST(Effects, CanvasAccessDrawsWithThePenAndBrushTheProgramSets) {
    Bench bench(20, 10);
    bench.wb.openImage(pictureFromArt(std::string(20, 'R') + "\n" + [] {
        std::string rest;
        for (int i = 0; i < 9; ++i) rest += std::string(20, '.') + "\n";
        return rest;
    }()));
    // Increase 2 time over the top-left 3 x 1 pixels: each becomes a 2 x 2 block; the extra row
    // of the canvas run reads the white row below and paints white.
    bench.wb.makeSelectCurrent();
    bench.drag({0, 0}, {{3, 1}});
    bench.wb.runEffect(bench.program("m=2;coloroflines=color(x,y);coloroffilling=color(x,y);rectangle(x*m,y*m,x*m+m,y*m+m);", ProgramKind::Duplicate, DrawMode::Canvas));
    const std::string top = art(bench.wb.pictureWithoutFrame()).substr(0, 3 * 21);
    EXPECT_EQ(top, "RRRRRRRRRRRRRRRRRRRR\n"
                   "RRRRRRRR............\n"
                   "....................\n");
}

TEST(Effects, FirstPressAfterAnEffectActsAsTheSelectTool) {
    Bench bench;
    bench.wb.makeToolCurrent(bench.program("n=n+1;"));
    bench.wb.runEffect(bench.program("k=1;", ProgramKind::Direct, DrawMode::PixelBuffer));
    EXPECT_FALSE(bench.wb.selectToolShown());
    const double runs = bench.cell("n");
    bench.drag({2, 2}, {{9, 8}});
    EXPECT_EQ(bench.cell("n"), runs);  // neither the tool nor the effect ran
    EXPECT_TRUE(bench.wb.selectToolShown());
    EXPECT_EQ(bench.wb.toolKind(), 0);
    ASSERT_TRUE(bench.wb.hasSelection());
    EXPECT_EQ(bench.wb.selection().rect(), QRect(2, 2, 7, 6));
}

TEST(Effects, DragsAfterAnEffectStartFromTheEffectsPictureAndUndoBringsItBack) {
    Bench bench(8, 4);
    const std::string start = "KK......\n"
                              "KK......\n"
                              "........\n"
                              "........\n";
    const std::string negative = "..KKKKKK\n"
                                 "..KKKKKK\n"
                                 "KKKKKKKK\n"
                                 "KKKKKKKK\n";
    bench.wb.openImage(pictureFromArt(start));
    bench.wb.makeToolCurrent(bench.program("ellipse(0,0,a,b);", ProgramKind::Duplicate));
    bench.wb.runEffect(bench.program("point(x,y,16777215-color(x,y));", ProgramKind::Direct, DrawMode::PixelBuffer));
    ASSERT_EQ(art(bench.wb.picture()), negative);
    bench.drag({2, 2}, {{4, 4}});           // selects a black square
    bench.drag({3, 3}, {{2, 2}, {1, 1}});   // and puts a copy over the white corner
    EXPECT_EQ(art(bench.wb.pictureWithoutFrame()), "KKKKKKKK\nKKKKKKKK\nKKKKKKKK\nKKKKKKKK\n");
    bench.wb.undo();
    EXPECT_EQ(art(bench.wb.picture()), negative);
    ASSERT_TRUE(bench.wb.undoEnabled());
    bench.wb.undo();
    EXPECT_EQ(art(bench.wb.picture()), start);
}

// The way zoltc goes: in through the pixel buffer, out of it after the effect.
TEST(Effects, APictureOpenedAsPixelsComesOutOfThemChangedAndWithoutTheFrame) {
    Bench bench(1, 1);
    bench.wb.openPixels(PixelBuffer(pictureFromArt("RRRRR\n"
                                                   "BBBBB\n"
                                                   "GGGGG\n")));
    EXPECT_EQ(art(bench.wb.picture()), "RRRRR\nBBBBB\nGGGGG\n");
    const Program negative = bench.program("point(x,y,16777215-color(x,y));", ProgramKind::Direct, DrawMode::PixelBuffer);
    bench.wb.runEffect(negative);
    EXPECT_EQ(art(bench.wb.pixelsWithoutFrame().toImage()), "?????\n?????\n?????\n");
    EXPECT_EQ(bench.wb.pixelsWithoutFrame().toImage(), bench.wb.picture());

    bench.wb.makeSelectCurrent();
    bench.drag({1, 0}, {{4, 3}});
    bench.wb.runEffect(negative);
    EXPECT_EQ(art(bench.wb.pixelsWithoutFrame().toImage()), "?RRR?\n?BBB?\n?GGG?\n");
    EXPECT_NE(bench.wb.picture(), bench.wb.pictureWithoutFrame()) << "the frame is shown on the canvas";
}

// A buffer tool's buffer is kept between runs: what other tools drew in between must reach it.
TEST(Effects, ABufferToolSeesWhatACanvasToolDrewSinceItsLastRun) {
    Bench bench(4, 1);
    const Program copyLeft = bench.program("point(x+1,0,color(x,0));", ProgramKind::Direct, DrawMode::PixelBuffer);
    const Program dot = bench.program("point(x,0,255);", ProgramKind::Direct, DrawMode::Canvas);
    bench.wb.makeToolCurrent(copyLeft);
    bench.drag({0, 0}, {});
    bench.wb.makeToolCurrent(dot);
    bench.drag({0, 0}, {});
    bench.wb.makeToolCurrent(copyLeft);
    bench.drag({0, 0}, {});
    EXPECT_EQ(art(bench.wb.picture()), "RR..\n");
}

TEST(Effects, ABufferToolDrawsOnItsTarget) {
    Bench bench(5, 3);
    bench.wb.makeToolCurrent(bench.program("point(0,0,255);", ProgramKind::Direct, DrawMode::PixelBuffer));
    bench.drag({2, 1}, {});
    EXPECT_EQ(bench.wb.canvas().pixel(2, 1), 255);
}

}  // namespace
}  // namespace painter
