// The canvas's drawing rules, pixel by pixel on small pictures.
#include <gtest/gtest.h>

#include <functional>

#include "painter/canvas/canvas.h"
#include "tests/painter/picture_art.h"

namespace painter {
namespace {

using testing::art;
using testing::pictureFromArt;

// Colour values keep red in the lowest byte and blue in the highest, so 255 is pure red and
// 0xFF0000 pure blue; the art strings show them as R and B.
constexpr int kRed = 255, kBlue = 0xFF0000;

// One parameterised case: a name for failure messages, a drawing made on a fresh smallCanvas, and
// the expected art, one text line per pixel row.
struct DrawCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    const char* expected;
};

// An 8 x 6 white canvas with a red pen of width 1 and a dark blue brush.
Canvas smallCanvas() {
    // A new canvas starts white, which the art shows as '.'.
    Canvas canvas(8, 6);
    canvas.pen.color = kRed;
    canvas.brush.color = kBlue;
    return canvas;
}

class DrawingRules : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawingRules, DrawsExactlyThesePixels) {
    // Each case builds its own canvas, so no drawing state such as the pen position carries from
    // one case to the next.
    Canvas canvas = smallCanvas();
    GetParam().draw(canvas);
    // The name is streamed because the generated test names only carry the case index.
    EXPECT_EQ(art(canvas.image()), GetParam().expected) << GetParam().name;
}

// Rectangles and ellipses cover a half-open box: rectangle(1, 1, 6, 5) touches columns 1 to 5 and
// rows 1 to 4. Coordinates near ±2000000000 check clipping when the difference between the ends,
// 4000000000, does not fit in an int; 2147483647 is the largest int. The name generator returns
// "case" plus the index, since gtest accepts only letters, digits and underscores in parameter
// names and the descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Canvas, DrawingRules,
    ::testing::Values(
        DrawCase{"rectangle leaves out its right column and bottom row",
                 [](Canvas& c) { c.rectangle(1, 1, 6, 5); },
                 "........\n"
                 ".RRRRR..\n"
                 ".RBBBR..\n"
                 ".RBBBR..\n"
                 ".RRRRR..\n"
                 "........\n"},
        DrawCase{"corners in any order give the same box",
                 [](Canvas& c) { c.rectangle(6, 5, 1, 1); },
                 "........\n"
                 ".RRRRR..\n"
                 ".RBBBR..\n"
                 ".RBBBR..\n"
                 ".RRRRR..\n"
                 "........\n"},
        DrawCase{"clear pen: the brush fills the whole box",
                 [](Canvas& c) { c.pen.clear = true; c.rectangle(1, 1, 4, 3); },
                 "........\n"
                 ".BBB....\n"
                 ".BBB....\n"
                 "........\n"
                 "........\n"
                 "........\n"},
        DrawCase{"clear brush leaves the inside alone",
                 [](Canvas& c) { c.fillRect(QRect(0, 0, 8, 6)); c.brush = {kRed, true}; c.rectangle(1, 1, 5, 5); },
                 "BBBBBBBB\n"
                 "BRRRRBBB\n"
                 "BRBBRBBB\n"
                 "BRBBRBBB\n"
                 "BRRRRBBB\n"
                 "BBBBBBBB\n"},
        DrawCase{"line-to leaves out its end point",
                 [](Canvas& c) { c.moveTo(1, 1); c.lineTo(6, 1); c.lineTo(6, 4); },
                 "........\n"
                 ".RRRRRR.\n"
                 "......R.\n"
                 "......R.\n"
                 "........\n"
                 "........\n"},
        DrawCase{"diagonal and steep lines step one pixel a row",
                 [](Canvas& c) { c.moveTo(0, 0); c.lineTo(4, 4); c.moveTo(7, 0); c.lineTo(5, 5); },
                 "R......R\n"
                 ".R.....R\n"
                 "..R...R.\n"
                 "...R..R.\n"
                 ".....R..\n"
                 "........\n"},
        DrawCase{"a line from far outside draws only its part inside",
                 [](Canvas& c) { c.moveTo(-2000000000, 2); c.lineTo(2000000000, 2); },
                 "........\n"
                 "........\n"
                 "RRRRRRRR\n"
                 "........\n"
                 "........\n"
                 "........\n"},
        DrawCase{"a far diagonal crosses the picture corner to corner",
                 [](Canvas& c) { c.moveTo(-2000000000, -2000000000); c.lineTo(2000000000, 2000000000); },
                 "R.......\n"
                 ".R......\n"
                 "..R.....\n"
                 "...R....\n"
                 "....R...\n"
                 ".....R..\n"},
        DrawCase{"a pen wider than any picture covers it and no more",
                 [](Canvas& c) { c.pen.width = 2147483647; c.rectangle(2, 2, 3, 3); c.ellipse(-2000000000, 0, 2000000000, 1); },
                 "RRRRRRRR\n"
                 "RRRRRRRR\n"
                 "RRRRRRRR\n"
                 "RRRRRRRR\n"
                 "RRRRRRRR\n"
                 "RRRRRRRR\n"},
        DrawCase{"a clear pen draws no line but moves",
                 [](Canvas& c) { c.pen.clear = true; c.moveTo(0, 0); c.lineTo(5, 0); c.pen.clear = false; c.lineTo(5, 3); },
                 ".....R..\n"
                 ".....R..\n"
                 ".....R..\n"
                 "........\n"
                 "........\n"
                 "........\n"},
        DrawCase{"writes outside the picture change nothing",
                 [](Canvas& c) { c.setPixel(-1, 0, 0); c.setPixel(8, 0, 0); c.setPixel(0, 6, 0); c.setPixel(7, 5, 0); },
                 "........\n"
                 "........\n"
                 "........\n"
                 "........\n"
                 "........\n"
                 ".......K\n"}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return "case" + std::to_string(info.index); });

// On a 3 x 2 canvas the valid x are 0 to 2 and the valid y are 0 to 1, so each of the four points
// lies one step past a different edge.
TEST(Canvas, PixelReadsColourValueInsideAndMinusOneOutside) {
    Canvas canvas(3, 2);
    canvas.setPixel(2, 1, 0x123456);
    EXPECT_EQ(canvas.pixel(2, 1), 0x123456);
    EXPECT_EQ(canvas.pixel(0, 0), 0xFFFFFF);
    for (const QPoint p : {QPoint(-1, 0), QPoint(3, 0), QPoint(0, 2), QPoint(0, -1)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), -1) << p.x() << "," << p.y();
}

// setImage takes the picture's size, so the default-constructed canvas becomes 4 x 3.
TEST(Canvas, FloodFillIsFourConnectedAndUsesTheBrush) {
    Canvas canvas;
    // The white area right of the diagonal touches the left one only at corners.
    canvas.setImage(pictureFromArt("..K.\n"
                                   ".K..\n"
                                   "K...\n"));
    canvas.brush.color = kBlue;
    // Fills from (3, 2) across the pixels of colour 0xFFFFFF that are joined by edges. If diagonal
    // neighbours counted, the fill would leak through the black diagonal into the top-left white
    // area.
    canvas.floodFill(3, 2, 0xFFFFFF);
    EXPECT_EQ(art(canvas.image()), "..KB\n"
                                   ".KBB\n"
                                   "KBBB\n");
    // Starting on another colour fills nothing.
    canvas.brush.color = kRed;
    // The start pixel is white, not the given colour 0, so nothing matches and the red brush is
    // never used.
    canvas.floodFill(0, 0, 0);
    EXPECT_EQ(canvas.pixel(0, 0), 0xFFFFFF);
}

// Each pixel on the frame becomes 0xFFFFFF minus its colour, so two passes give back the original
// picture.
TEST(Canvas, InvertingPenUndoesItselfWhenDrawnTwice) {
    Canvas canvas;
    canvas.setImage(pictureFromArt("KRB.\n"
                                   "GG..\n"
                                   "....\n"));
    const QImage before = canvas.image();
    canvas.pen.inverting = true;
    // Every lineTo leaves out its end point, and each segment starts where the previous one ended.
    // So each corner, including (0, 0) where the loop closes, is drawn exactly once; a corner
    // drawn twice would invert back.
    auto frame = [&] {
        canvas.moveTo(0, 0);
        canvas.lineTo(3, 0);
        canvas.lineTo(3, 2);
        canvas.lineTo(0, 2);
        canvas.lineTo(0, 0);
    };
    frame();
    EXPECT_EQ(canvas.pixel(0, 0), 0xFFFFFF);       // black turned white
    EXPECT_EQ(canvas.pixel(1, 0), 0xFFFF00);       // red turned to its complement
    EXPECT_EQ(canvas.pixel(3, 2), 0);              // the corner is hit exactly once
    EXPECT_EQ(canvas.pixel(1, 1), 0x00FF00);       // the inside stays
    frame();
    EXPECT_EQ(canvas.image(), before);
}

// The box (1, 0) to (8, 5) is half-open: columns 1 to 7 and rows 0 to 4. Column 0 and row 5 must
// stay white, and the curve must still reach column 7 and row 4.
TEST(Canvas, EllipseStaysInsideItsHalfOpenBoxAndReachesItsEdges) {
    Canvas canvas = smallCanvas();
    canvas.ellipse(1, 0, 8, 5);
    const QImage& p = canvas.image();
    for (int y = 0; y < 6; ++y) EXPECT_EQ(canvas.pixel(0, y), 0xFFFFFF) << y;
    for (int x = 0; x < 8; ++x) EXPECT_EQ(canvas.pixel(x, 5), 0xFFFFFF) << x;
    EXPECT_EQ(canvas.pixel(1, 2), kRed);   // left edge
    EXPECT_EQ(canvas.pixel(7, 2), kRed);   // last column of the box
    EXPECT_EQ(canvas.pixel(4, 0), kRed);
    EXPECT_EQ(canvas.pixel(4, 4), kRed);   // last row of the box
    EXPECT_EQ(canvas.pixel(4, 2), kBlue);  // filled with the brush
    // The art is streamed so a failure shows the whole drawn picture.
    EXPECT_EQ(canvas.pixel(1, 0), 0xFFFFFF) << art(p);
}

// A pen of width 7 reaches 3 pixels to each side of the line. The round end around (10, 10) takes
// in (8, 10), but not (7, 7), which lies about 4.24 from the centre.
TEST(Canvas, WidePenHasRoundEnds) {
    Canvas canvas(30, 20);
    canvas.pen.width = 7;
    canvas.moveTo(10, 10);
    canvas.lineTo(20, 10);
    EXPECT_EQ(canvas.pixel(15, 7), 0);         // the body is 7 wide
    EXPECT_EQ(canvas.pixel(15, 13), 0);
    EXPECT_EQ(canvas.pixel(8, 10), 0);         // the ends reach past both points
    EXPECT_EQ(canvas.pixel(22, 10), 0);
    EXPECT_EQ(canvas.pixel(7, 7), 0xFFFFFF);   // but not into the corners
    EXPECT_EQ(canvas.pixel(23, 13), 0xFFFFFF);
    // After lineTo the pen position is the end point, even though that pixel is left out of a thin
    // line.
    EXPECT_EQ(canvas.penPosition(), QPoint(20, 10));
}

// copyRect(destination, source, sourceRect) draws only where both pictures hold pixels. At (2, 2)
// only R lands. At (-1, 0) the source's first column falls off the left, so B and K land in column
// 0. The rectangle (1, 1, 5, 5) shrinks to the single K at (1, 1), which lands at (0, 2).
TEST(Canvas, CopyRectClipsToBothPictures) {
    Canvas source;
    source.setImage(pictureFromArt("RB\n"
                                   "GK\n"));
    Canvas canvas(3, 3);
    canvas.copyRect(QPoint(2, 2), source.image(), QRect(0, 0, 2, 2));
    canvas.copyRect(QPoint(-1, 0), source.image(), QRect(0, 0, 2, 2));
    canvas.copyRect(QPoint(0, 2), source.image(), QRect(1, 1, 5, 5));  // beyond the source
    EXPECT_EQ(art(canvas.image()), "B..\n"
                                   "K..\n"
                                   "K.R\n");
}

// A plain left-to-right copy would read pixels it had already overwritten and give RRRR. The
// expected RRBG shows that every source pixel is read before it is replaced.
TEST(Canvas, CopyWithinOnePictureHandlesOverlap) {
    Canvas canvas;
    canvas.setImage(pictureFromArt("RBGK\n"));
    canvas.copyRect(QPoint(1, 0), canvas.image(), QRect(0, 0, 3, 1));
    EXPECT_EQ(art(canvas.image()), "RRBG\n");
}

TEST(Canvas, TextIsDrawnOnTheBrushColourAndReportedChanged) {
    Canvas canvas(120, 40);
    // This first call empties the rectangle, so the next call reports only the text.
    canvas.takeChanged();
    canvas.brush.color = kBlue;
    canvas.textOut(5, 5, QStringLiteral("0.500000"));
    const QRect changed = canvas.takeChanged();
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.topLeft(), QPoint(5, 5));
    // ink counts black pixels and background counts brush-coloured ones, inside the reported
    // rectangle only.
    int ink = 0, background = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x) {
            const int c = canvas.pixel(x, y);
            ink += c == 0;
            background += c == kBlue;
        }
    EXPECT_GT(ink, 10);
    EXPECT_GT(background, ink);
    // The pixel just above and to the left of the text origin stays white, so the text's box
    // starts exactly at (5, 5).
    EXPECT_EQ(canvas.pixel(4, 4), 0xFFFFFF);
}

TEST(Canvas, ChangedRectangleCoversEveryLineDrawn) {
    // Lines one pixel up or left of their start are the easy ones to lose.
    for (const QPoint step : {QPoint(8, -1), QPoint(-8, 1), QPoint(1, -8), QPoint(-1, 8), QPoint(8, 1), QPoint(-8, -8)}) {
        Canvas canvas(40, 40);
        canvas.takeChanged();
        canvas.moveTo(20, 20);
        canvas.lineTo(20 + step.x(), 20 + step.y());
        const QRect changed = canvas.takeChanged();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (canvas.pixel(x, y) != 0xFFFFFF)
                    EXPECT_TRUE(changed.contains(x, y)) << "(" << x << "," << y << ") after a line by "
                                                        << step.x() << "," << step.y();
    }
}

TEST(Canvas, ChangedRectangleCoversWhatWasDrawnOnly) {
    Canvas canvas(50, 50);
    canvas.takeChanged();
    // Half-open, so the rectangle covers x 10 to 19 and y 10 to 14, which is QRect(10, 10, 10, 5).
    canvas.rectangle(10, 10, 20, 15);
    canvas.setPixel(30, 40, 0);
    EXPECT_EQ(canvas.takeChanged(), QRect(10, 10, 10, 5) | QRect(30, 40, 1, 1));
    // takeChanged resets the rectangle, so a second call with no drawing in between is empty.
    EXPECT_TRUE(canvas.takeChanged().isEmpty());
}

TEST(Canvas, ResizeKeepsTheTopLeftAndFillsWithTheBrush) {
    Canvas canvas;
    canvas.setImage(pictureFromArt("RB\n"
                                   "GK\n"));
    canvas.brush.color = 0xFFFFFF;
    // Going to 3 x 1 drops row 1 and adds column 2, which is painted with the white brush.
    canvas.resize(3, 1);
    EXPECT_EQ(art(canvas.image()), "RB.\n");
}

}  // namespace
}  // namespace painter
