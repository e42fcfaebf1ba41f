// The canvas size window's unit conversion and the list of recent documents.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "painter/window/imagewindows.h"
#include "painter/window/recentdocuments.h"

namespace paintertest {
namespace {

// One row of the unit table: the canvas starts at 500 by 270 pixels, the width is typed in the
// chosen unit, and the field must then show `pixels` in pixels and `mm` in millimetres.
struct SizeCase {
    bool millimetres;    // the unit selected while typing
    const char* typed;   // into the width field
    const char* pixels;  // what the field shows with "Pixels" selected
    const char* mm;      // ... and with "Millimeters"
};

class CanvasSizeConversion : public ::testing::TestWithParam<SizeCase> {};

// The cases agree with 3.79 pixels to a millimetre, rounded down: 100 mm gives 379 pixels, 378
// pixels give 99 mm, 4 mm give 15 pixels, and the untouched height of 270 pixels shows as 71 mm.
TEST_P(CanvasSizeConversion, StoresBothUnitsAndHandsBackPixels) {
    const SizeCase& c = GetParam();
    painter::TForm11 size;
    size.setPixelSize(500, 270);
    (c.millimetres ? size.RGMillimeters : size.RGPixels)->setChecked(true);
    size.EdMask1->setText(c.typed);
    // Each unit shows its stored pair, whichever was typed.
    for (bool mm : {!c.millimetres, c.millimetres}) {
        (mm ? size.RGMillimeters : size.RGPixels)->setChecked(true);
        EXPECT_EQ(size.EdMask1->text(), mm ? c.mm : c.pixels);
        EXPECT_EQ(size.EdMask2->text(), mm ? "71" : "270");
    }
    size.RGMillimeters->setChecked(true);
    // Button1Click turns the fields back to pixels before accepting, so the width field shows the
    // pixel text and result() becomes 1.
    size.Button1Click();  // back to pixels, then OK
    EXPECT_EQ(size.EdMask1->text(), c.pixels);
    // readWidth hands back pixels as a number, so it matches the case's pixel text.
    EXPECT_EQ(size.readWidth(), QString(c.pixels).toInt());
    EXPECT_EQ(size.result(), 1);
}

// The second and third rows type 379 and 378 pixels, one each side of the step from 99 to 100 mm.
INSTANTIATE_TEST_SUITE_P(Units, CanvasSizeConversion,
                         ::testing::Values(SizeCase{true, "100", "379", "100"}, SizeCase{false, "379", "379", "100"},
                                           SizeCase{false, "378", "378", "99"}, SizeCase{true, "4", "15", "4"}));

TEST(CanvasSize, AWindowClosedWhileShowingMillimetresStillGivesPixels) {
    painter::TForm11 size;
    size.setPixelSize(500, 270);
    size.RGMillimeters->setChecked(true);
    size.EdMask1->setText("50");
    // Without Button1Click, a millimetre field is still read as pixels: 50 mm give 189, and the
    // untouched height stays 270.
    EXPECT_EQ(size.readWidth(), 189);
    EXPECT_EQ(size.readHeight(), 270);
}

// Run once in each unit; the refusal and its note must not depend on the unit shown.
TEST(CanvasSize, AnEmptySideIsRefusedWithANoteAndKeepsItsSizeWhenClosedByTheFrame) {
    for (const bool millimetres : {false, true}) {
        SCOPED_TRACE(millimetres);
        painter::TForm11 size;
        size.setPixelSize(500, 270);
        (millimetres ? size.RGMillimeters : size.RGPixels)->setChecked(true);
        // The empty height must stay empty rather than be filled in, so the note can name it.
        size.EdMask2->setText("");
        EXPECT_EQ(size.EdMask2->text(), "");
        size.Button1Click();
        EXPECT_EQ(size.result(), 0) << "the window stays open";
        EXPECT_EQ(size.Note->text(), "Type the height: a canvas has at least 1 pixel on each side.");
        EXPECT_FALSE(size.Note->isHidden());
        // Width "0" is refused as well as the empty height, so the note now names both sides.
        size.EdMask1->setText("0");
        size.Button1Click();
        EXPECT_EQ(size.Note->text(), "Type the width and the height: a canvas has at least 1 pixel on each side.");
        // Closed by its frame instead: the sides keep the canvas's size.
        EXPECT_EQ(size.readWidth(), 500);
        EXPECT_EQ(size.readHeight(), 270);
        // 50 mm and 189 pixels are the same width, so both passes expect 189; a height of 1 is
        // valid in either unit.
        size.EdMask1->setText(millimetres ? "50" : "189");
        size.EdMask2->setText("1");
        size.Button1Click();
        EXPECT_EQ(size.result(), 1);
        EXPECT_EQ(size.readWidth(), 189);
    }
}

TEST(CanvasSize, ASideLargerThanACanvasMayBeIsSaidToBeLimited) {
    painter::TForm11 size;
    size.setPixelSize(500, 270);
    EXPECT_TRUE(size.Note->isHidden());
    // 99999 pixels is past the 10000 limit, so the note shows while typing, before any button is
    // pressed.
    size.EdMask1->setText("99999");
    EXPECT_FALSE(size.Note->isHidden());
    EXPECT_EQ(size.Note->text(), "A canvas is at most 10000 pixels on a side: the width will be 10000.");
    size.RGMillimeters->setChecked(true);
    // 3000 × 3.79 = 11370 pixels, also past the limit, so the note names both sides.
    size.EdMask2->setText("3000");  // 11370 pixels
    EXPECT_EQ(size.Note->text(), "A canvas is at most 10000 pixels on a side: the width and the height will be 10000.");
    size.EdMask1->setText("100");
    // 100 mm is 379 pixels on each side, within the limit, so the note hides again.
    size.EdMask2->setText("100");
    EXPECT_TRUE(size.Note->isHidden());
}

// Each test gets a fresh temporary folder; the list lives in its share subfolder, which
// addRecentDocument creates when it is missing.
class RecentDocuments : public ::testing::Test {
protected:
    QString list() const { return dir.filePath("share/recently-used.xbel"); }
    QString read() const {
        QFile file(list());
        // A list that is absent or cannot be opened reads as an empty string.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QTemporaryDir dir;
};

TEST_F(RecentDocuments, ANewListHoldsTheFileOnce) {
    const QString picture = dir.filePath("my picture.bmp");
    ASSERT_TRUE(painter::addRecentDocument(list(), picture, "image/bmp"));
    ASSERT_TRUE(painter::addRecentDocument(list(), picture, "image/bmp"));  // saved again: the entry is renewed
    const QString xml = read();
    // Counting bookmark tags shows the second add renewed the entry rather than adding another.
    EXPECT_EQ(xml.count("<bookmark href="), 1);
    // The space in the file name is written percent-encoded in the href.
    EXPECT_TRUE(xml.contains("my%20picture.bmp"));
    EXPECT_TRUE(xml.contains("<mime:mime-type type=\"image/bmp\"/>"));
    // The closing tag at the end shows the list was written whole.
    EXPECT_TRUE(xml.trimmed().endsWith("</xbel>"));
}

TEST_F(RecentDocuments, OtherProgramsEntriesStay) {
    painter::addRecentDocument(list(), dir.filePath("a.png"), "image/png");
    QString xml = read();
    // The rewritten list has no entry for a.png, only one for other.txt, which the next add must
    // keep.
    xml.replace("a.png", "other.txt");  // as another program left it
    {
        QFile file(list());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
    }
    ASSERT_TRUE(painter::addRecentDocument(list(), dir.filePath("b.png"), "image/png"));
    const QString after = read();
    EXPECT_TRUE(after.contains("other.txt"));
    EXPECT_TRUE(after.contains("b.png"));
    // Two bookmarks: the other program's entry and b.png.
    EXPECT_EQ(after.count("<bookmark href="), 2);
}

TEST_F(RecentDocuments, AFileThatIsNoListIsLeftAlone) {
    // The share folder is made here because the test writes the list itself before any add.
    QDir().mkpath(dir.filePath("share"));
    {
        QFile file(list());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a bookmark list");
    }
    // The add reports failure on a file that is no bookmark list, and the file's bytes are left as
    // they were.
    EXPECT_FALSE(painter::addRecentDocument(list(), dir.filePath("c.bmp"), "image/bmp"));
    EXPECT_EQ(read(), "not a bookmark list");
}

}  // namespace
}  // namespace paintertest
