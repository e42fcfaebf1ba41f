// The tool pictures' file names: the one reading of "F<n>.bmp" that the stand-in pictures and
// the names of new tools share.
#include <gtest/gtest.h>

#include <QImage>

#include "painter/defaultlibrary/defaultlibrary.h"
#include "painter/toolpictures/toolpictures.h"

namespace {

TEST(ToolPictureNames, TheNumberIsEveryCharacterBetweenTheFirstAndTheDot) {
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"F1.bmp", 1},   {"F34.bmp", 34}, {"F123.bmp", 123}, {"F05.bmp", 5}, {"F7", 7},
        {"F1x.bmp", 0},  {"Fx.bmp", 0},   {"F.bmp", 0},      {"F", 0},       {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(painter::toolPictureNumber(c.name), c.number) << c.name;
}

TEST(ToolPictureNames, AToolNumberedPastTheGlyphsGetsItsOwnNumberNotAGlyph) {
    library::ProgramRecord tool;
    tool.name = "F12.bmp";
    EXPECT_EQ(painter::standInPicture(tool), painter::defaultGlyph(12));
    tool.name = "F123.bmp";  // once read as 12, which gave it the twelfth tool's glyph
    const QImage picture = painter::standInPicture(tool);
    EXPECT_EQ(picture.size(), QSize(16, 16));
    EXPECT_NE(picture, painter::defaultGlyph(12));
}

TEST(ToolPictureNames, ANewToolTakesTheNumberAfterTheLastOneThatIsFree) {
    std::deque<library::ProgramRecord> tools(3);
    tools[0].name = "F1.bmp";
    tools[1].name = "F3.bmp";
    tools[2].name = "F2.bmp";
    EXPECT_EQ(painter::nextToolPictureName(tools), "F4.bmp");
    tools[2].name = "F123.bmp";
    EXPECT_EQ(painter::nextToolPictureName(tools), "F124.bmp");
    EXPECT_EQ(painter::nextToolPictureName({}), "F1.bmp");
}

}  // namespace
