// Tools, selection, undo, clipboard and the colour panel, driven through the workbench as the
// window drives it.
#include <gtest/gtest.h>

#include "tests/painter/picture_art.h"
#include "tests/painter/workbench_support.h"

namespace painter {
namespace {

using library::ProgramKind;
using testing::art;
using testing::Bench;
using testing::pictureFromArt;

// Colour values in the integer form that toColorValue returns, applyColor takes and the engine's
// colour cells hold; they are not QRgb values.
constexpr int kRed = 255, kBlue = 0xFF0000;

// Counts the pixels of one colour inside area, with both its right and bottom edges included, so
// QRect(21, 0, 19, 30) covers x = 21..39. A default QRect is null and stands for the whole
// picture.
int countColor(const QImage& picture, int color, QRect area = {}) {
    if (area.isNull()) area = picture.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += toColorValue(picture.pixel(x, y)) == color;
    return n;
}

// The tool counts its runs in n and copies its offsets into aa and bb. The click runs it once at
// the press with a = b = 0. The drag then runs it at the press and at the one move, so n reaches
// 3. The last run's offsets are 10 - 7 = 3 and 11 - 9 = 2.
TEST(Tools, AClickRunsAKindOneToolOnceWithZeroOffsets) {
    Bench bench;
    bench.wb.makeToolCurrent(bench.program("n=n+1;aa=a;bb=b;"));
    bench.wb.press(7, 9);
    bench.wb.release();
    EXPECT_EQ(bench.cell("n"), 1);
    EXPECT_EQ(bench.cell("aa"), 0);
    EXPECT_EQ(bench.cell("bb"), 0);
    bench.drag({7, 9}, {{10, 11}});
    EXPECT_EQ(bench.cell("n"), 3);
    EXPECT_EQ(bench.cell("aa"), 3);
    EXPECT_EQ(bench.cell("bb"), 2);
}

// With the press at (15, 5), the program's point (10, 20) lands at (25, 25), right of the wall.
// Only the 19 columns x = 21..39 turn red, and the 20 columns left of the wall stay white. The
// wall column itself is counted in neither.
TEST(Tools, PaintingFillsTheAreaTenRightAndTwentyBelowThePress) {
    Bench bench;
    // A black wall at x = 20 splits the canvas; the press is left of it, its fill point right.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 30; ++y) picture.setPixel(20, y, qRgb(0, 0, 0));
    bench.wb.openImage(picture);
    // A new bench has the line indicator active, so kRed becomes coloroflines, which the program
    // then paints with.
    bench.wb.applyColor(kRed);
    bench.wb.makeToolCurrent(bench.program("painting(10,20,coloroflines,color(10,20));"));
    bench.wb.press(15, 5);
    bench.wb.release();
    EXPECT_EQ(countColor(bench.wb.picture(), kRed, QRect(21, 0, 19, 30)), 19 * 30);
    EXPECT_EQ(countColor(bench.wb.picture(), 0xFFFFFF, QRect(0, 0, 20, 30)), 20 * 30);
}

TEST(Tools, PencilContinuesFromThePenPosition) {
    Bench bench(8, 6);
    bench.wb.makeToolCurrent(bench.program("lineto(a,b);"));
    // Each move runs the tool once with its offset from the press: (4, 0), then (4, 3). The second
    // line starts where the first one ended, at (5, 1), and not at the press, so the pen position
    // carries over from one run to the next.
    bench.drag({1, 1}, {{5, 1}, {5, 4}});
    EXPECT_EQ(art(bench.wb.picture()), "........\n"
                                       ".KKKKK..\n"
                                       ".....K..\n"
                                       ".....K..\n"
                                       "........\n"
                                       "........\n");
}

TEST(Tools, RubberBandDraggedUpLeftEqualsDownRightAndOnlyTheLastFigureStays) {
    Bench downRight, upLeft;
    // Duplicate is the rubber-band kind, in which each move redraws the figure and wipes out the
    // one before it.
    for (Bench* b : {&downRight, &upLeft}) b->wb.makeToolCurrent(b->program("rectangle(0,0,a,b);", ProgramKind::Duplicate));
    // The corners visit (30, 25) and (12, 9) before ending at (20, 16). None of those earlier
    // rectangles may survive in the picture.
    downRight.drag({5, 6}, {{30, 25}, {12, 9}, {20, 16}});
    // This stroke ends on the same two corners with press and release swapped, so it must yield
    // the same rectangle as the other bench.
    upLeft.drag({20, 16}, {{2, 2}, {5, 6}});
    EXPECT_EQ(art(downRight.wb.picture()), art(upLeft.wb.picture()));
    Canvas expected(40, 30);
    // The bench fills the rectangle's inside with white, so the expected canvas sets its brush to
    // white before drawing the same corners.
    expected.brush.color = 0xFFFFFF;
    expected.rectangle(5, 6, 20, 16);
    EXPECT_EQ(art(downRight.wb.picture()), art(expected.image()));
}

TEST(Tools, ArchShowsOnlyTheQuarterInsideTheBand) {
    Bench bench;
    bench.wb.makeToolCurrent(bench.program("ellipse(-a,-b,a,b);", ProgramKind::Duplicate));
    // The ellipse is centred on the press. Only its down-right quarter falls between the press and
    // the release, and everything outside that band is clipped.
    bench.drag({10, 8}, {{25, 20}});
    const QRect band(10, 8, 15, 12);
    const int inside = countColor(bench.wb.picture(), 0, band);
    EXPECT_GT(inside, 10);
    // Every black pixel on the canvas must lie inside the band, and more than ten of them must be
    // there. That shows the arc is drawn and the other three quarters are not.
    EXPECT_EQ(countColor(bench.wb.picture(), 0), inside);
}

TEST(Tools, RubberBandRestoresOnlyTheBandRectangle) {
    Bench bench(200, 100);
    bench.wb.makeToolCurrent(bench.program("rectangle(0,0,a,b);", ProgramKind::Duplicate));
    bench.wb.press(10, 10);
    bench.wb.move(50, 40, true);
    // Clears the changed area left over from the press and the first move, so the next call
    // reports only what the second move touched.
    bench.wb.takeChanged();
    bench.wb.move(30, 20, true);
    // The smaller band at (30, 20) lies inside the old one from (10, 10) to (50, 40), so the area
    // to restore is the old band: 41 by 31 pixels.
    EXPECT_EQ(bench.wb.takeChanged(), QRect(10, 10, 41, 31));  // both corners included
}

TEST(Select, AClickWithoutMovingSelectsNothingAndCopyTakesTheWholeCanvas) {
    Bench bench(8, 6);
    bench.wb.openImage(pictureFromArt("R.......\n........\n........\n........\n........\n.......B\n"));
    bench.wb.makeSelectCurrent();
    // An empty list makes this a press and release at one point.
    bench.drag({3, 3}, {});
    EXPECT_FALSE(bench.wb.hasSelection());
    // With nothing selected, copy takes the whole canvas.
    bench.wb.copy();
    EXPECT_EQ(art(bench.clipboard.image()), art(bench.wb.picture()));
}

TEST(Select, DraggedSelectionLeavesTheSourceAndKeepsWhiteTransparent) {
    Bench bench(10, 4);
    const QImage start = pictureFromArt("RRR...BBBB\n"
                                        "R.R...BBBB\n"
                                        "RRR...BBBB\n"
                                        "..........\n");
    bench.wb.openImage(start);
    bench.wb.makeSelectCurrent();
    // The pixel under the release point is left out: a drag to (3, 3) selects the 3-by-3 square
    // from (0, 0).
    bench.drag({0, 0}, {{3, 3}});
    ASSERT_TRUE(bench.wb.hasSelection());
    EXPECT_EQ(bench.wb.selection().rect(), QRect(0, 0, 3, 3));
    // The frame is shown but never part of the picture written out.
    EXPECT_NE(art(bench.wb.picture()), art(start));
    EXPECT_EQ(art(bench.wb.pictureWithoutFrame()), art(start));

    // The press at (1, 1) is inside the selection, so the drag moves it instead of starting a new
    // one.
    bench.drag({1, 1}, {{4, 1}, {8, 1}});  // two moves: the first copy is replaced
    // The net shift from the press at (1, 1) to (8, 1) is 7 along x, so the selection's corner
    // moves from (0, 0) to (7, 0).
    EXPECT_EQ(bench.wb.dragOrigin(), QPoint(7, 0));
    // The source square stays in place. The moved copy keeps its white centre transparent, so the
    // blue at (8, 1) shows through.
    EXPECT_EQ(art(bench.wb.pictureWithoutFrame()), "RRR...BRRR\n"
                                                    "R.R...BRBR\n"
                                                    "RRR...BRRR\n"
                                                    "..........\n");
    // The frame blinks without ever reaching the picture.
    for (int i = 0; i < 3; ++i) {
        bench.wb.blink();
        // Only the first row is checked: on every blink it must still hold the moved copy, with no
        // frame pixels.
        EXPECT_EQ(art(bench.wb.pictureWithoutFrame()).substr(0, 11), "RRR...BRRR\n");
    }
}

TEST(Select, PressOutsideDropsTheSelectionAndItsFrame) {
    Bench bench(10, 6);
    bench.wb.makeSelectCurrent();
    bench.drag({1, 1}, {{4, 4}});
    bench.wb.blink();  // frame hidden by the blink
    // (8, 5) lies outside the selection from (1, 1) to (4, 4).
    bench.wb.press(8, 5);
    EXPECT_FALSE(bench.wb.hasSelection());
    // All 10 × 6 = 60 pixels are white again: dropping the selection leaves no frame behind, even
    // though the blink had hidden it.
    EXPECT_EQ(countColor(bench.wb.picture(), 0xFFFFFF), 60);
}

TEST(Undo, TwoUndosAfterTwoStrokesAndNoThird) {
    Bench bench(8, 3);
    bench.wb.makeToolCurrent(bench.program("lineto(a,b);"));
    const QImage blank = bench.wb.picture();
    bench.drag({0, 0}, {{4, 0}});
    const QImage afterOne = bench.wb.picture();
    bench.drag({0, 2}, {{4, 2}});
    ASSERT_TRUE(bench.wb.undoEnabled());
    // Each stroke stored one snapshot, so each undo steps back over exactly one stroke.
    bench.wb.undo();
    EXPECT_EQ(bench.wb.picture(), afterOne);
    ASSERT_TRUE(bench.wb.undoEnabled());
    bench.wb.undo();
    EXPECT_EQ(bench.wb.picture(), blank);
    EXPECT_FALSE(bench.wb.undoEnabled());
    // Undo is disabled by now, and this call leaves the blank picture as it is. The counter the
    // test checks afterwards reads -2.
    bench.wb.undo();
    EXPECT_EQ(bench.wb.picture(), blank);
    EXPECT_EQ(bench.wb.undoCounter(), -2);
}

TEST(ColorPanel, RightClickOnASwatchSwitchesTheIndicatorThenApplies) {
    Bench bench(8, 6);
    ASSERT_EQ(bench.wb.colorPanel().active(), Indicator::Line);
    // The second argument marks a right click. It makes the fill indicator active before the
    // colour is applied, so red goes to the filling while the line colour stays black.
    bench.wb.applyColor(swatchNumbered(9)->color, true);  // red
    EXPECT_EQ(bench.wb.colorPanel().active(), Indicator::Fill);
    EXPECT_EQ(bench.wb.colorPanel().fillColor(), kRed);
    EXPECT_EQ(bench.cell("coloroffilling"), kRed);
    EXPECT_EQ(bench.wb.colorPanel().lineColor(), 0);
    bench.wb.makeToolCurrent(bench.program("rectangle(0,0,a,b);", ProgramKind::Duplicate));
    bench.drag({1, 1}, {{5, 5}});
    // The outline is drawn in the line colour and the inside in the filling colour set through the
    // panel.
    EXPECT_EQ(art(bench.wb.picture()), "........\n"
                                       ".KKKK...\n"
                                       ".KRRK...\n"
                                       ".KRRK...\n"
                                       ".KKKK...\n"
                                       "........\n");
}

TEST(ColorPanel, NoneForFillingsLeavesARectanglesInsideAlone) {
    Bench bench(8, 6);
    bench.wb.openImage(pictureFromArt("BBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBBBB\n"));
    // The cell is set straight on the engine, so the test can tell whether choosing none
    // overwrites it.
    bench.engine.cell("coloroffilling") = 77;
    bench.wb.activateIndicator(Indicator::Fill);
    bench.wb.applyColor(std::nullopt);
    EXPECT_EQ(bench.cell("coloroffilling"), 77);  // the cell keeps its value
    bench.wb.makeToolCurrent(bench.program("rectangle(0,0,a,b);", ProgramKind::Duplicate));  // reapplies: still none
    bench.drag({1, 1}, {{5, 5}});
    // The inside of the rectangle keeps its blue: with none chosen for fillings, only the outline
    // is painted.
    EXPECT_EQ(art(bench.wb.picture()), "BBBBBBBB\n"
                                       "BKKKKBBB\n"
                                       "BKBBKBBB\n"
                                       "BKBBKBBB\n"
                                       "BKKKKBBB\n"
                                       "BBBBBBBB\n");
}

TEST(Clipboard, CutFillsTheSelectionWhiteAndPasteBringsItBackAsADraggableSelection) {
    Bench bench(6, 3);
    bench.wb.openImage(pictureFromArt("RRB...\n"
                                      "R.B...\n"
                                      "......\n"));
    bench.wb.makeSelectCurrent();
    // Selects the 3-by-2 block from (0, 0), since the release pixel is excluded.
    bench.drag({0, 0}, {{3, 2}});
    bench.wb.cut();
    EXPECT_FALSE(bench.wb.hasSelection());
    EXPECT_EQ(art(bench.clipboard.image()), "RRB\nR.B\n");
    // Cut clears the selection and paints its area white, leaving the whole 6-by-3 canvas white.
    EXPECT_EQ(art(bench.wb.picture()), "......\n......\n......\n");

    bench.wb.paste(false);  // opaque: white pixels cover the canvas too
    EXPECT_TRUE(bench.wb.selectToolShown());
    ASSERT_TRUE(bench.wb.hasSelection());
    EXPECT_EQ(bench.wb.selection().rect(), QRect(0, 0, 3, 2));
    EXPECT_EQ(art(bench.wb.pictureWithoutFrame()), "RRB...\nR.B...\n......\n");
    // ImP holds the canvas from before the paste, so a drag moves the picture.
    bench.drag({1, 1}, {{4, 2}});
    // The shift from (1, 1) to (4, 2) is (3, 1), so the pasted block now starts at (3, 1) and
    // white is left where it was.
    EXPECT_EQ(art(bench.wb.pictureWithoutFrame()), "......\n...RRB\n...R.B\n");
}

TEST(Clipboard, TransparentPasteSkipsTheBottomLeftColourAndOpaquePaintsIt) {
    for (const bool transparent : {true, false}) {
        Bench bench(3, 2);
        bench.wb.openImage(pictureFromArt("GGG\nGGG\n"));
        // The clipboard picture's bottom-left pixel sets the colour that a transparent paste
        // skips.
        bench.clipboard.setImage(pictureFromArt("RB\nBR\n"));  // bottom-left is blue
        bench.wb.paste(transparent);
        // A transparent paste lets the green through wherever the clipboard has blue. An opaque
        // paste copies both colours.
        EXPECT_EQ(art(bench.wb.pictureWithoutFrame()), transparent ? "RGG\nGRG\n" : "RBG\nBRG\n");
        // The paste stored a snapshot, so a single undo brings back the green canvas in either
        // mode.
        bench.wb.undo();
        EXPECT_EQ(art(bench.wb.picture()), "GGG\nGGG\n");
    }
    Bench empty(3, 2);
    // With an empty clipboard, the paste makes no selection and stores no snapshot, so the counter
    // keeps its starting value.
    empty.wb.paste(true);
    EXPECT_FALSE(empty.wb.hasSelection());
    EXPECT_EQ(empty.wb.undoCounter(), -1);
}

TEST(PictureCommands, NewImageWhitensAtTheSameSizeAndResizeTakesASnapshot) {
    Bench bench(8, 6);
    bench.wb.makeToolCurrent(bench.program("rectangle(0,0,5,5);"));
    // A Direct tool runs once at the press, so the rectangle is drawn from (0, 0). That marks the
    // image as modified.
    bench.drag({0, 0}, {});
    ASSERT_TRUE(bench.wb.imageModified());
    // Gives a white canvas of the same 8 × 6 = 48 pixels, clears the modified mark and resets the
    // undo counter.
    bench.wb.newImage();
    EXPECT_FALSE(bench.wb.imageModified());
    EXPECT_EQ(countColor(bench.wb.picture(), 0xFFFFFF), 48);
    EXPECT_EQ(bench.wb.undoCounter(), -1);

    bench.drag({0, 0}, {});
    bench.wb.resizeCanvas(4, 9);
    EXPECT_EQ(bench.wb.picture().size(), QSize(4, 9));
    EXPECT_EQ(bench.wb.work().image().size(), QSize(4, 9));
    // The pixel drawn black by the stroke keeps its place after the resize, while the area added
    // below is white.
    EXPECT_EQ(bench.wb.canvas().pixel(0, 0), 0);
    EXPECT_EQ(bench.wb.canvas().pixel(3, 8), 0xFFFFFF);
    // The snapshot is taken after resizing: the first undo keeps the new size, the second goes
    // back to before the stroke.
    bench.wb.undo();
    EXPECT_EQ(bench.wb.picture().size(), QSize(4, 9));
    bench.wb.undo();
    EXPECT_EQ(bench.wb.picture().size(), QSize(8, 6));
    EXPECT_EQ(countColor(bench.wb.picture(), 0xFFFFFF), 48);
    // Each side is clamped separately: -5 rises to 1 and 1000000 falls to kMaxSide.
    bench.wb.resizeCanvas(-5, 1000000);
    EXPECT_EQ(bench.wb.picture().size(), QSize(1, Workbench::kMaxSide));
}

}  // namespace
}  // namespace painter
