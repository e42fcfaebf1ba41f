// The default programs at work on the workbench: every effect finishes, the effects that undo each
// other do, the colour effects leave what their names promise, the random ones change a bounded
// share of the picture, and every tool draws inside its band rectangle.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "painter/canvas/colorvalue.h"
#include "painter/defaultlibrary/defaulttext.h"
#include "painter/library/librarytext.h"
#include "tests/painter/workbench_support.h"

namespace painter {
namespace {

using testing::Bench;

// A bench whose engine compiled the whole default library.
struct DefaultBench : Bench {
    library::ProgramLibrary lib;

    DefaultBench(int width, int height) : Bench(width, height) {
        library::readLibraryText(lib, defaultLibraryText(), library::kPainterFormat, &engine);
    }
    Program effect(const std::string& name) {
        for (const library::ProgramRecord& r : lib.effects)
            if (r.name == name) return {r.code, r.kind, r.drawMode};
        ADD_FAILURE() << "no effect " << name;
        return {};
    }
    int run(const std::string& name) { return wb.runEffect(effect(name)); }
    QImage picture() const { return wb.pictureWithoutFrame(); }
};

// A picture with something in every colour channel: a gradient with two shapes on white.
QImage testPicture(int width, int height) {
    QImage p(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int color = 0xFFFFFF;
            if (x > width / 4 && x < width / 2 && y > height / 4 && y < 3 * height / 4) color = 255;  // red
            else if ((x - 3 * width / 4) * (x - 3 * width / 4) + (y - height / 2) * (y - height / 2) < 36)
                color = (x * 7) % 256 + 256 * ((y * 13) % 256) + 65536 * 40;
            p.setPixel(x, y, toRgb(color));
        }
    return p;
}

int differingPixels(const QImage& a, const QImage& b, const QRect& region) {
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

template <typename Check>
void forEachPixel(const QImage& p, Check check) {
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) check(x, y, toColorValue(p.pixel(x, y)));
}

TEST(DefaultEffects, EveryEffectFinishesWithoutARunError) {
    DefaultBench bench(48, 36);
    for (const library::ProgramRecord& r : bench.lib.effects) {
        bench.wb.openImage(testPicture(48, 36));
        EXPECT_EQ(bench.run(r.name), 0) << r.name;
    }
    EXPECT_TRUE(bench.shownErrors.empty());
}

// pictor runs an effect through the engine's walk over the fast form, with the costly functions
// remembering their last argument; the reference runs the instruction chain point by point, as
// effects ran before. Every effect must give the same picture and leave every cell the same, bit
// for bit, over the whole picture and over a selection.
TEST(DefaultEffects, GiveWhatThePointByPointChainRunGives) {
    const auto cellBits = [](const zolt::Engine& engine) {
        std::vector<std::uint64_t> bits;
        for (const double value : engine.cellValues()) bits.push_back(std::bit_cast<std::uint64_t>(value));
        return bits;
    };
    DefaultBench probe(1, 1);
    for (const library::ProgramRecord& r : probe.lib.effects) {
        for (const bool selected : {false, true}) {
            DefaultBench fast(29, 21), reference(29, 21);
            reference.engine.setFastForm(false);
            for (DefaultBench* bench : {&fast, &reference}) {
                bench->wb.openImage(testPicture(29, 21));
                if (!selected) continue;
                bench->wb.makeSelectCurrent();
                bench->drag({4, 3}, {{21, 15}});
            }
            EXPECT_EQ(fast.run(r.name), reference.run(r.name)) << r.name;
            EXPECT_TRUE(fast.picture() == reference.picture()) << r.name << (selected ? " on a selection" : "");
            EXPECT_EQ(cellBits(fast.engine), cellBits(reference.engine)) << r.name;
        }
    }
}

TEST(DefaultEffects, PairsThatUndoEachOtherRestoreThePicture) {
    struct Pair {
        const char* first;
        const char* second;
        int keptRowsFrom;  // rows above this one may differ
    };
    // "Rotate 90 CW" puts (x, y) at (a - y, x), one pixel right of an exact turn, so its inverse
    // "Rotate 90 CCW" gives back all but the top row, which the turn never writes.
    const Pair pairs[] = {
        {"Negative", "Negative", 0},
        {"left-to the right", "left-to the right", 0},
        {"above-downwards", "above-downwards", 0},
        {"Rotate 90 CW", "Rotate 90 CCW", 1},
    };
    for (const Pair& pair : pairs) {
        DefaultBench bench(32, 32);
        const QImage original = testPicture(32, 32);
        bench.wb.openImage(original);
        bench.run(pair.first);
        EXPECT_GT(differingPixels(bench.picture(), original, original.rect()), 100) << pair.first;
        bench.run(pair.second);
        const QRect kept(0, pair.keptRowsFrom, 32, 32 - pair.keptRowsFrom);
        EXPECT_EQ(differingPixels(bench.picture(), original, kept), 0) << pair.first << " then " << pair.second;
    }
}

TEST(DefaultEffects, MirrorsMakeASymmetricPictureAndChangeItNoFurther) {
    for (const char* name : {"2 mirrors", "4 mirrors"}) {
        DefaultBench bench(32, 24);
        bench.wb.openImage(testPicture(32, 24));
        bench.run(name);
        const QImage once = bench.picture();
        forEachPixel(once, [&](int x, int y, int color) {
            if (x > 0) EXPECT_EQ(color, toColorValue(once.pixel(32 - x, y))) << name << " at " << x << "," << y;
            if (y > 0 && std::string(name) == "4 mirrors")
                EXPECT_EQ(color, toColorValue(once.pixel(x, 24 - y))) << name << " at " << x << "," << y;
        });
        bench.run(name);
        EXPECT_EQ(differingPixels(bench.picture(), once, once.rect()), 0) << name;
    }
}

TEST(DefaultEffects, ColourEffectsLeaveWhatTheirNamesSay) {
    struct Case {
        const char* name;
        std::function<int(int original)> expected;
    };
    const Case cases[] = {
        {"Black silhouettes", [](int c) { return c == 0xFFFFFF ? c : 0; }},
        {"Delete Red", [](int c) { return c & 0xFFFF00; }},
        {"Replace Red -> Dark blue", [](int c) { return c == 255 ? 0xFF0000 : c; }},
    };
    for (const Case& c : cases) {
        DefaultBench bench(40, 30);
        const QImage original = testPicture(40, 30);
        bench.wb.openImage(original);
        bench.run(c.name);
        const QImage after = bench.picture();
        forEachPixel(original, [&](int x, int y, int color) {
            EXPECT_EQ(toColorValue(after.pixel(x, y)), c.expected(color)) << c.name << " at " << x << "," << y;
        });
    }
}

TEST(DefaultEffects, ReduceThenIncreaseKeepsTheColoursOfTwoByTwoBlocks) {
    DefaultBench bench(24, 16);
    QImage blocks(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) blocks.setPixel(x, y, toRgb((x / 2 * 37 + y / 2 * 91) % 256 * 65793));
    bench.wb.openImage(blocks);
    bench.run("reduce 2 time");
    // The top-left quarter holds one pixel per block, the rest is white.
    EXPECT_EQ(bench.picture().pixel(3, 2), blocks.pixel(6, 4));
    EXPECT_EQ(toColorValue(bench.picture().pixel(20, 12)), 0xFFFFFF);
    bench.run("Increase 2 time");
    EXPECT_EQ(differingPixels(bench.picture(), blocks, blocks.rect()), 0);
}

TEST(DefaultEffects, RandomEffectsChangeABoundedShareOfThePicture) {
    struct Case {
        const char* name;
        double most;  // share of the pixels
    };
    for (const Case c : {Case{"Noise", 0.12}, Case{"Random lines", 0.10}, Case{"Random ellipse", 0.25}}) {
        DefaultBench bench(200, 150);
        bench.wb.openImage(testPicture(200, 150));
        const QImage before = bench.picture();
        bench.run(c.name);
        const int changed = differingPixels(bench.picture(), before, before.rect());
        EXPECT_GT(changed, 0) << c.name;
        EXPECT_LT(changed, c.most * 200 * 150) << c.name;
    }
}

// Effects written for the library, each on a red 5 x 4 rectangle at (3, 2) on a white 24 x 20
// picture, with what a user of its submenu expects to see.
TEST(DefaultEffects, ShadowsOutlinesAndStylesOnAFigure) {
    using Picture = const QImage&;
    auto at = [](Picture p, int x, int y) { return toColorValue(p.pixel(x, y)); };
    constexpr int kRed = 255, kWhite = 0xFFFFFF, kGrey = 0xC0C0C0, kBlack = 0;
    struct Case {
        const char* name;
        std::function<void(Picture)> check;
    };
    const Case cases[] = {
        {"Shadow \"Grey duplicate\"", [&](Picture p) {
             EXPECT_EQ(at(p, 15, 13), kGrey);  // 10 pixels down and right
             EXPECT_EQ(at(p, 12, 11), kWhite);
             EXPECT_EQ(at(p, 5, 3), kRed);
         }},
        {"\"Shadow\"  from above", [&](Picture p) {
             EXPECT_EQ(at(p, 5, 13), kGrey);  // 10 rows under the figure
             EXPECT_EQ(at(p, 5, 7), kWhite);
             EXPECT_EQ(at(p, 5, 3), kRed);
         }},
        {"Sides", [&](Picture p) {
             EXPECT_EQ(at(p, 8, 6), kGrey);  // the corner's side, one step down and right
             EXPECT_EQ(at(p, 12, 10), kGrey);
             EXPECT_EQ(at(p, 2, 6), kWhite);
             EXPECT_EQ(at(p, 5, 3), kRed);
         }},
        {"Only sides", [&](Picture p) {
             EXPECT_EQ(at(p, 8, 6), kGrey);
             EXPECT_EQ(at(p, 5, 3), kWhite);  // the figure itself is gone
         }},
        {"Black outline", [&](Picture p) {
             EXPECT_EQ(at(p, 3, 2), kBlack);
             EXPECT_EQ(at(p, 7, 5), kBlack);
             EXPECT_EQ(at(p, 5, 3), kRed);
             EXPECT_EQ(at(p, 2, 2), kWhite);
         }},
        {"Raised silhouette", [&](Picture p) {
             EXPECT_EQ(at(p, 3, 3), kWhite);  // lit from the top left
             EXPECT_EQ(at(p, 7, 4), kBlack);
             EXPECT_EQ(at(p, 5, 3), kGrey);
             EXPECT_EQ(at(p, 12, 9), kGrey);
         }},
        {"submerged silhouette", [&](Picture p) {
             EXPECT_EQ(at(p, 3, 3), kBlack);
             EXPECT_EQ(at(p, 7, 4), kWhite);
         }},
        {"Raised On 2", [&](Picture p) {
             EXPECT_EQ(at(p, 4, 3), kWhite);  // two pixels from the edge
             EXPECT_EQ(at(p, 6, 4), kBlack);
         }},
        {"drag out to the right", [&](Picture p) {
             for (int x = 0; x < 24; ++x) EXPECT_EQ(at(p, x, 3), x / 2 >= 3 && x / 2 <= 7 ? kRed : kWhite) << x;
         }},
        {"drag out downwards", [&](Picture p) {
             for (int y = 0; y < 20; ++y) EXPECT_EQ(at(p, 4, y), y / 2 >= 2 && y / 2 <= 5 ? kRed : kWhite) << y;
         }},
        {"Black-White square", [&](Picture p) {
             forEachPixel(p, [&](int, int, int c) { EXPECT_TRUE(c == kBlack || c == kWhite); });
             EXPECT_EQ(at(p, 5, 3), kBlack);  // red is dark
         }},
    };
    for (const Case& c : cases) {
        DefaultBench bench(24, 20);
        QImage figure(24, 20, QImage::Format_RGB32);
        figure.fill(Qt::white);
        for (int y = 2; y < 6; ++y)
            for (int x = 3; x < 8; ++x) figure.setPixel(x, y, toRgb(kRed));
        bench.wb.openImage(figure);
        EXPECT_EQ(bench.run(c.name), 0) << c.name;
        SCOPED_TRACE(c.name);
        c.check(bench.picture());
    }
}

TEST(DefaultEffects, DeleteContoursRemovesLinesOnePixelWide) {
    DefaultBench bench(12, 10);
    QImage lines(12, 10, QImage::Format_RGB32);
    lines.fill(Qt::white);
    for (int y = 1; y < 9; ++y) lines.setPixel(4, y, qRgb(0, 0, 0));  // a line one pixel wide
    for (int y = 1; y < 9; ++y)
        for (int x = 7; x < 10; ++x) lines.setPixel(x, y, qRgb(0, 0, 0));  // a bar three wide
    bench.wb.openImage(lines);
    bench.run("Delete contours");
    EXPECT_EQ(toColorValue(bench.picture().pixel(4, 5)), 0xFFFFFF);
    EXPECT_EQ(toColorValue(bench.picture().pixel(8, 5)), 0);
    EXPECT_EQ(toColorValue(bench.picture().pixel(7, 5)), 0);
}

// Every tool on a grey picture, dragged from (30, 30) by (60, 40).
TEST(DefaultTools, EveryToolDrawsInsideItsBandForADrag) {
    const QRect band(30, 30, 61, 41);  // both corners included
    DefaultBench bench(140, 110);
    for (const library::ProgramRecord& tool : bench.lib.tools) {
        QImage grey(140, 110, QImage::Format_RGB32);
        grey.fill(toRgb(0xC0C0C0));
        bench.wb.openImage(grey);
        bench.wb.makeToolCurrent({tool.code, tool.kind, tool.drawMode});
        bench.drag(band.topLeft(), {{45, 40}, {60, 50}, {90, 70}});
        const QImage after = bench.picture();
        EXPECT_GT(differingPixels(after, grey, band), 0) << tool.hint;
        // A band figure stays in its rectangle; "Painting" fills the whole connected area.
        if (tool.kind == library::ProgramKind::Duplicate) EXPECT_EQ(differingPixels(after, grey, after.rect()), differingPixels(after, grey, band)) << tool.hint;
    }
}

// Bands of zero height or width (horizontal and vertical drags), a click with one move on the
// spot, and the diagonal dragged up and to the left: what each band tool draws on ImR between the
// two corners, both included, is on the canvas, and nothing else changed.
TEST(DefaultTools, EveryBandToolShowsItsFigureForFlatAndSinglePointBands) {
    struct Drag {
        QPoint press, current;
    };
    const Drag drags[] = {{{30, 50}, {90, 50}}, {{90, 50}, {30, 50}}, {{60, 20}, {60, 80}},
                          {{60, 80}, {60, 20}}, {{60, 50}, {60, 50}}, {{90, 80}, {30, 20}}};
    DefaultBench bench(140, 110);
    QImage grey(140, 110, QImage::Format_RGB32);
    grey.fill(toRgb(0xC0C0C0));
    for (const library::ProgramRecord& tool : bench.lib.tools) {
        if (tool.kind != library::ProgramKind::Duplicate) continue;
        for (const Drag& drag : drags) {
            bench.wb.openImage(grey);
            bench.wb.makeToolCurrent({tool.code, tool.kind, tool.drawMode});
            bench.drag(drag.press, {drag.current});
            const QRect between(QPoint(std::min(drag.press.x(), drag.current.x()), std::min(drag.press.y(), drag.current.y())),
                                QPoint(std::max(drag.press.x(), drag.current.x()), std::max(drag.press.y(), drag.current.y())));
            const QImage shown = bench.picture(), drawn = bench.wb.work().image();
            EXPECT_EQ(differingPixels(shown, drawn, between), 0)
                << tool.hint << " from " << drag.press.x() << "," << drag.press.y() << " to " << drag.current.x() << ","
                << drag.current.y();
            EXPECT_EQ(differingPixels(shown, grey, shown.rect()), differingPixels(shown, grey, between)) << tool.hint;
        }
    }
    // The "Line" tool: the line leaves out its last pixel only.
    const library::ProgramRecord& line = bench.lib.tools[5];
    ASSERT_EQ(line.hint, "Line");
    for (const Drag& drag : drags) {
        bench.wb.openImage(grey);
        bench.wb.makeToolCurrent({line.code, line.kind, line.drawMode});
        bench.drag(drag.press, {drag.current});
        const QPoint step = drag.current - drag.press;
        EXPECT_EQ(differingPixels(bench.picture(), grey, bench.picture().rect()),
                  std::max(std::abs(step.x()), std::abs(step.y())));
    }
}

TEST(DefaultTools, SinusoidDrawsItsCurveFromThePressPoint) {
    DefaultBench bench(160, 100);
    const library::ProgramRecord& sinusoid = bench.lib.tools[11];
    ASSERT_EQ(sinusoid.hint, "Sinusoid");
    bench.wb.makeToolCurrent({sinusoid.code, sinusoid.kind, sinusoid.drawMode});
    const QPoint press(20, 10);
    bench.drag(press, {{120, 70}});
    const QImage after = bench.picture();
    auto curveY = [](int k) { return k == 0 ? 30 : int(30 * (std::sin(k / 5.0) + 1)); };
    for (int k = 0; k <= 98; ++k) {
        // The line passes through every point but the last (a line leaves out its end pixel).
        EXPECT_EQ(toColorValue(after.pixel(press.x() + k, press.y() + curveY(k))), 0) << "k = " << k;
        // Nothing in the column lies outside the segments that meet there.
        const int low = std::min({curveY(std::max(k - 1, 0)), curveY(k), curveY(k + 1)});
        const int high = std::max({curveY(std::max(k - 1, 0)), curveY(k), curveY(k + 1)});
        for (int y = 0; y < 100; ++y)
            if (toColorValue(after.pixel(press.x() + k, y)) == 0)
                EXPECT_TRUE(y >= press.y() + low && y <= press.y() + high) << "k = " << k << ", y = " << y;
    }
    EXPECT_EQ(toColorValue(after.pixel(press.x() + 100, press.y() + curveY(100))), 0xFFFFFF);
}

}  // namespace
}  // namespace painter
