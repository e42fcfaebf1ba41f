// pictor's main window on the offscreen platform: start-up, palette and menus, the image
// commands with their questions, closing, the clipboard and the blinking frame.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>

#include "painter/canvas/imagefile.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/window/canvaswidget.h"
#include "painter/window/cursors.h"
#include "painter/window/imagewindows.h"
#include "painter/window/smallwindows.h"
#include "painter/window/windowsurface.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/errorwindow.h"
#include "tests/painter/window_test_support.h"

namespace paintertest {
namespace {

using painter::TForm1;

// True when every pixel's colour, alpha ignored, is white; an image with no pixels counts as
// white.
bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
}

// Converting both sides of a comparison to one format lets a picture read from a file compare with
// the canvas whatever format each had.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The save dialog of Save as, answered with a file name.
auto saveAs(const QString& file) {
    // Selects the given file and accepts, as a user would; the returned value is the dialog's
    // answer.
    return [file](QFileDialog& dialog) {
        dialog.selectFile(file);
        return int(QDialog::Accepted);
    };
}

TEST_F(WindowTest, StartsUntitledWithThePencilOnAWhiteCanvas) {
    // The leading space is part of the expected title.
    EXPECT_EQ(window->windowTitle(), " Pictor - Image1");
    EXPECT_TRUE(window->untitled());
    EXPECT_EQ(picture().size(), QSize(500, 270));
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_EQ(window->programPanel()->Sintex->currentText(), "Zolt English");
    EXPECT_TRUE(tool("Pencil")->isChecked());
    EXPECT_EQ(window->programPanel()->TexZ->text(), "The text of the program <button (tool): Pencil>");
    EXPECT_EQ(window->programPanel()->TexP->text(), "In a current point (A,B) draw:");
    EXPECT_EQ(window->canvasCursor(), painter::kPencilCursor);
    EXPECT_FALSE(window->imageModified());
    EXPECT_FALSE(window->LibraryModified);
    // Undo is enabled on a fresh window although nothing was drawn.
    EXPECT_TRUE(window->undoButton()->isEnabled());
    EXPECT_EQ(window->loadReport().source, library::LibrarySource::DefaultNoFolder);
}

// A caption as the menu shows it: "&" marks the mnemonic's letter.
QString shown(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

TEST_F(WindowTest, CaptionsOfTheMenusAndSystemButtons) {
    QStringList top;
    for (QMenu* menu : {window->fileMenu(), window->editMenu(), window->effectsMenu(), window->primerMenu(),
                        window->helpMenu()})
        top << menu->title();
    EXPECT_EQ(top, QStringList({"&File", "&Edit", "Effe&cts", "&Primer", "&Help"}));
    QStringList file;
    // Separators are listed as "-" so the expected list shows where the menu is divided.
    for (QAction* item : window->fileMenu()->actions()) file << (item->isSeparator() ? "-" : shown(item->text()));
    EXPECT_EQ(file, QStringList({"New image", "Open image\u2026", "Save image", "Save image as\u2026", "-",
                                 "Canvas Size...", "-", "Print image", "-", "Save changes to programs", "-", "Exit"}));
    QStringList edit;
    for (QAction* item : window->editMenu()->actions()) edit << (item->isSeparator() ? "-" : shown(item->text()));
    EXPECT_EQ(edit, QStringList({"Undo", "-", "Cut", "Copy", "Paste (with an opaque background)",
                                 "Paste (with a transparent background)"}));
    QStringList buttons;
    for (QPushButton* button : {window->undoButton(), window->cutButton(), window->copyButton(),
                                window->pasteOpaqueButton(), window->pasteTransparentButton()})
        buttons << button->text();
    EXPECT_EQ(buttons, QStringList({"Undo", "Cut", "Copy", "Paste", "Paste"}));
    // The two "Paste" buttons tell opaque from transparent; each button names its key.
    EXPECT_TRUE(window->pasteOpaqueButton()->toolTip().startsWith("Paste with an opaque background"));
    EXPECT_TRUE(window->pasteTransparentButton()->toolTip().startsWith("Paste with a transparent background"));
    const std::pair<QPushButton*, const char*> keys[] = {
        {window->undoButton(), "Ctrl+Z"},        {window->cutButton(), "Ctrl+X"},
        {window->copyButton(), "Ctrl+C"},        {window->pasteOpaqueButton(), "Ctrl+V"},
        {window->pasteTransparentButton(), "Ctrl+Shift+V"}};
    // Each tooltip ends with its shortcut in parentheses, e.g. "(Ctrl+Shift+V)".
    for (const auto& [button, key] : keys) EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral("(%1)").arg(key))) << key;
}

// Tool i sits in slot i + 1 of a three-column grid whose slot 0 is the Select button: x = 4 + 28 ×
// (slot % 3), y = 4 + 28 × (slot / 3); tool 0 is slot 1 at (32, 4), tool 33 is slot 34 at (32,
// 312).
TEST_F(WindowTest, PaletteShowsEveryToolThreeARowAfterTheSelectButton) {
    // The top-left corners of the 34 tools' buttons: 28 pixels apart, the first row beginning
    // after the Select button.
    const QPoint corners[34] = {
        {32, 4}, {60, 4}, {4, 32}, {32, 32}, {60, 32}, {4, 60},
        {32, 60}, {60, 60}, {4, 88}, {32, 88}, {60, 88}, {4, 116},
        {32, 116}, {60, 116}, {4, 144}, {32, 144}, {60, 144}, {4, 172},
        {32, 172}, {60, 172}, {4, 200}, {32, 200}, {60, 200}, {4, 228},
        {32, 228}, {60, 228}, {4, 256}, {32, 256}, {60, 256}, {4, 284},
        {32, 284}, {60, 284}, {4, 312}, {32, 312},
    };
    const auto& tools = window->programLibrary().tools;
    ASSERT_EQ(tools.size(), 34u);
    // The Select button's 25-pixel square begins at (3, 3), one pixel up and left of the grid's
    // corner at (4, 4).
    EXPECT_EQ(window->selectToolButton()->geometry(), QRect(3, 3, 25, 25));
    for (int i = 0; i < 34; ++i) {
        SCOPED_TRACE(i);
        const QToolButton* button = window->toolButton(i);
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->geometry(), QRect(corners[i], QSize(25, 25)));
        // Each button's tooltip is its tool's hint, in library order.
        EXPECT_EQ(button->toolTip().toStdString(), tools[i].hint);
        EXPECT_EQ(window->toolPicture(i).size(), QSize(16, 16));
    }
}

TEST_F(WindowTest, EachEffectsSubmenuHoldsItsEffectsInLibraryOrder) {
    const auto& effects = window->programLibrary().effects;
    ASSERT_EQ(effects.size(), 57u);
    QStringList submenus;
    for (QAction* item : window->effectsMenu()->actions()) submenus << item->text();
    EXPECT_EQ(submenus, QStringList({"Color", "Style", "Transformation", "Shadow", "Rotate", "Reflect", "Kaleidoscope",
                                     "Resizing", "Distortions", "Deformation", "Imitation", "Design", "Noise",
                                     "Surfaces", "Contours", "Others..."}));
    // The sixteen lists hold 57 names in all, the library's count, so the submenus list as many
    // items as there are effects.
    const QStringList expected[TForm1::kEffectGroups] = {
        {"Negative", "Delete Red", "Replace Red -> Dark blue", "Black silhouettes", "paint contour"},
        {"Bas-relief", "Raised silhouette", "submerged silhouette", "Raised On 2", "submerged On 2"},
        {"Strips imitating to the form", "Color check", "Black-White square", "Diagonal lines", "Towel with rounds"},
        {"Shadow \"Grey duplicate\"", "Shadow with an inclination", "Large shadow", "\"Shadow\"  from above", "Sides",
         "Sides width 25", "Only sides"},
        {"Rotate 90 CW", "Rotate 90 CCW", "Rotate 45 CCW", "Rotate 30 CCW", "Rotate 20 CCW", "Rotate 10 CCW"},
        {"left-to the right", "above-downwards"},
        {"2 mirrors", "4 mirrors", "8 mirrors"},
        {"Increase 2 time", "Increase 3 time", "reduce 2 time"},
        {"Curve mirror", "Zigzag"},
        {"incline to the right", "incline to the left", "drag out to the right", "drag out downwards", "Wave",
         "Cross wave"},
        {"round Mosaic", "square Mosaic"},
        {"Alternation with a negative"},
        {"Noise", "Filtration", "Random lines", "Random ellipse"},
        {"Cylinder", "Sphere"},
        {"Contours", "Black outline", "Delete contours"},
        {"mean of color"},
    };
    int listed = 0;
    for (int g = 0; g < TForm1::kEffectGroups; ++g) {
        QStringList shown;
        for (QAction* item : window->effectMenu(g)->actions()) shown << item->text();
        // value(g) gives an empty name when there are fewer submenus than groups, instead of
        // reading past the list.
        EXPECT_EQ(shown, expected[g]) << submenus.value(g).toStdString();
        listed += shown.size();
    }
    EXPECT_EQ(listed, 57);
}

TEST_F(WindowTest, ToolsSetTheirCursorAndHelpTopic) {
    struct Case {
        const char* hint;
        int cursor, topic;
    };
    // Square has no cursor of its own, which reads as 0; each tool also sets the help topic it
    // opens.
    for (const Case& c : {Case{"Eraser", painter::kEraserCursor, 3}, Case{"Painting", painter::kFillingCursor, 4},
                          Case{"Square", 0, 9}, Case{"Pencil", painter::kPencilCursor, 2}}) {
        SCOPED_TRACE(c.hint);
        window->BBClick(tool(c.hint));
        EXPECT_EQ(window->canvasCursor(), c.cursor);
        EXPECT_EQ(window->programPanel()->HelpTopic, c.topic);
    }
    // The Select tool opens help topic 1 and makes the program text read-only.
    window->SpeedButton1Click();
    EXPECT_EQ(window->programPanel()->HelpTopic, 1);
    EXPECT_TRUE(window->programPanel()->Ed->isReadOnly());
    EXPECT_EQ(window->programPanel()->TexZ->text(), "The text of the program <Select>");
}

TEST_F(WindowTest, ThePaintingToolFillsWhereItsCursorsDripPoints) {
    window->BBClick(tool("Painting"));
    const QCursor cursor = window->canvasWidget()->cursor();
    const QImage can = cursor.pixmap().toImage();
    // The drip's tip: the one lowest pixel of the picture.
    QPoint tip(-1, -1);
    // Scans rows from the bottom and stops after the first row with a visible pixel; a second
    // visible pixel in that row fails the test.
    for (int y = can.height() - 1; y >= 0 && tip.y() < 0; --y)
        for (int x = 0; x < can.width(); ++x)
            if (qAlpha(can.pixel(x, y)) > 0) {
                EXPECT_EQ(tip.y(), -1) << "two pixels in the lowest row";
                tip = {x, y};
            }
    // The tip relative to the hot spot is where a press fills: 10 right and 20 below the pointer.
    const QPoint offset = tip - cursor.hotSpot();
    EXPECT_EQ(offset, QPoint(10, 20));

    // A black wall between the press point and the drip's tip: only the tip's side is filled.
    QImage walled(60, 50, QImage::Format_RGB32);
    walled.fill(Qt::white);
    for (int y = 0; y < 50; ++y) walled.setPixel(25, y, qRgb(0, 0, 0));
    window->workbench().openImage(walled);
    window->workbench().applyColor(255);
    const QPoint press(20, 10);
    // Pressing at (20, 10) fills from (30, 30), right of the wall, so that side turns red while
    // the pressed point on the left stays white.
    stroke(press, {});
    EXPECT_EQ(picture().pixel(press + offset), qRgb(255, 0, 0));
    EXPECT_EQ(picture().pixel(press) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(WindowTest, ThePencilDrawsAndMarksThePictureModified) {
    scribble();
    EXPECT_TRUE(window->imageModified());
    EXPECT_EQ(picture().pixel(40, 30) & 0xFFFFFF, 0u);  // on the line from (20, 20) to (60, 40)
    window->BSOClick();
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_TRUE(window->imageModified());  // undo leaves the flag
}

TEST_F(WindowTest, NewImageWithoutChangesAsksNothingAndLeavesAWhiteCanvasOfTheSameSize) {
    {
        ModalAnswers answers;
        // The size window is answered by typing 320 by 200 and pressing OK.
        answers.expect<painter::TForm11>([](painter::TForm11& size) {
            size.EdMask1->setText("320");
            size.EdMask2->setText("200");
            size.Button1Click();
            return 1;
        });
        window->N23Click();
    }
    scribble();
    // Clearing the flag makes the picture count as unchanged, so New must not ask.
    window->workbench().setImageModified(false);
    window->N7Click();  // no modal window is expected
    // New keeps the last canvas size, 320 × 200, not the 500 × 270 of the start.
    EXPECT_EQ(picture().size(), QSize(320, 200));
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_TRUE(window->untitled());
}

TEST_F(WindowTest, NewImageOnAModifiedUntitledPictureAnsweredSaveKeepsThePicture) {
    scribble();
    const QImage drawn = picture().copy();
    const QString file = path("first.bmp");
    {
        ModalAnswers answers;
        answers.expect<painter::TForm10>([](painter::TForm10& question) {
            EXPECT_EQ(question.L->text(), "Save changes to IMAGE <Image1>?");
            // Answer 1 is Save; a picture without a file is saved through Save as.
            return 1;
        });
        answers.expect<QFileDialog>(saveAs(file));
        window->N7Click();
    }
    EXPECT_EQ(picture(), drawn);  // saved through Save as, and no new image made
    EXPECT_EQ(window->windowTitle(), " Pictor - first.bmp");
    EXPECT_FALSE(window->imageModified());
    EXPECT_EQ(rgb(painter::readImageFile(file)), rgb(drawn));
}

TEST_F(WindowTest, NewImageOnAModifiedTitledPictureWritesItsFileThenClears) {
    scribble();
    {
        ModalAnswers answers;
        answers.expect<QFileDialog>(saveAs(path("titled.png")));
        // Save as first gives the picture a file, so the later question names it.
        window->N3Click();
    }
    const QImage saved = picture().copy();
    stroke({200, 100}, {{230, 120}});  // a line more, not yet saved
    ASSERT_TRUE(window->imageModified());
    const QImage changed = picture().copy();
    ASSERT_NE(changed, saved);
    {
        ModalAnswers answers;
        answers.expect<painter::TForm10>([](painter::TForm10& question) {
            EXPECT_EQ(question.L->text(), "Save changes to IMAGE <titled.png>?");
            return 1;
        });
        // With a file already, saving writes it without a dialog, and New then clears the canvas.
        window->N7Click();
    }
    // The file holds the changed picture, the line drawn after the first save included.
    EXPECT_EQ(rgb(painter::readImageFile(path("titled.png"))), rgb(changed));
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_TRUE(window->untitled());
}

TEST_F(WindowTest, CanvasSizeClosedUnchangedKeepsThePictureAndTakesAnUndoSnapshot) {
    scribble();
    const QImage drawn = picture().copy();
    window->BSOClick();
    window->BSOClick();  // both undo levels used: Undo is offered no more
    ASSERT_FALSE(window->undoButton()->isEnabled());
    window->workbench().openImage(drawn);
    {
        ModalAnswers answers;
        answers.expect<painter::TForm11>([](painter::TForm11& size) {
            EXPECT_EQ(size.EdMask1->text(), "500");
            EXPECT_EQ(size.EdMask2->text(), "270");
            return 0;  // closed by its frame
        });
        window->N23Click();
    }
    EXPECT_EQ(picture(), drawn);
    // A snapshot is taken even so, which turns Undo back on with its counter at 0.
    EXPECT_EQ(window->workbench().undoCounter(), 0);
    EXPECT_TRUE(window->undoButton()->isEnabled());
}

TEST_F(WindowTest, CanvasSizeInMillimetresGivesPixels) {
    ModalAnswers answers;
    answers.expect<painter::TForm11>([](painter::TForm11& size) {
        size.RGMillimeters->setChecked(true);
        size.EdMask1->setText("100");
        // OK turns the millimetre field into pixels: 100 mm shows as 379.
        size.Button1Click();
        EXPECT_EQ(size.EdMask1->text(), "379");
        return 1;
    });
    window->N23Click();
    // Only the width was typed; the height stays 270.
    EXPECT_EQ(picture().size(), QSize(379, 270));
}

TEST_F(WindowTest, OpenCancelledLeavesTheCanvas) {
    scribble();
    const QImage drawn = picture().copy();
    ModalAnswers answers;
    // Answer 2 cancels the open window.
    answers.expect<painter::TForm9>(2);
    window->N8Click();
    EXPECT_EQ(picture(), drawn);
    EXPECT_TRUE(window->untitled());
    EXPECT_TRUE(window->imageModified());
}

// broken.bmp begins as a bitmap does but holds no picture.
TEST_F(WindowTest, APictureThatCannotBeReadLeavesEverythingAsItWas) {
    { std::ofstream(path("broken.bmp").toStdString()) << "BM this is no picture"; }
    scribble();
    const QImage drawn = picture().copy();
    ModalAnswers answers;
    answers.expect<painter::TForm9>([this](painter::TForm9& open) {
        open.setFolder(dir.path());
        EXPECT_TRUE(open.clickFile("broken.bmp"));  // reported by the message box below
        EXPECT_FALSE(open.Button1->isEnabled());
        // Open is pressed only if enabled; disabled, the window is cancelled with 2.
        return open.Button1->isEnabled() ? 1 : 2;
    });
    answers.expect<QMessageBox>(QMessageBox::Ok);
    window->N8Click();
    EXPECT_EQ(picture(), drawn);
    EXPECT_TRUE(window->untitled());
    EXPECT_TRUE(window->imageModified());
}

TEST_F(WindowTest, OpenTakesThePreviewedPictureAndItsName) {
    QImage stripes(60, 40, QImage::Format_RGB32);
    stripes.fill(Qt::white);
    // A red dot every fourth row in column 10 tells this picture from a blank one.
    for (int y = 0; y < 40; y += 4) stripes.setPixel(10, y, qRgb(200, 0, 0));
    ASSERT_TRUE(painter::writeImageFile(path("stripes.png"), stripes));
    ModalAnswers answers;
    answers.expect<painter::TForm9>([this](painter::TForm9& open) {
        open.setFolder(dir.path());
        EXPECT_TRUE(open.clickFile("stripes.png"));
        return 1;
    });
    window->N8Click();
    // The canvas holds the file's pixels; rgb brings the canvas to the file's format.
    EXPECT_EQ(rgb(picture()), stripes);
    EXPECT_EQ(window->windowTitle(), " Pictor - stripes.png");
    EXPECT_EQ(window->CurrentImagePath, path("stripes.png"));
    EXPECT_FALSE(window->imageModified());
}

TEST_F(WindowTest, TheOpenWindowRefusesACutShortBitmapAndShowsNoLeftoversOfTheLastPreview) {
    QImage stripes(30, 20, QImage::Format_RGB32);
    stripes.fill(Qt::green);
    ASSERT_TRUE(painter::writeImageFile(path("good.bmp"), stripes));
    QFile good(path("good.bmp"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    QFile cut(path("cut.bmp"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Dropping 100 bytes is counted as 98 missing because 2 of them are the last row's padding,
    // which may be absent.
    cut.write(whole.left(whole.size() - 100));  // the last row's padding (2 bytes) may go
    cut.close();
    // Half of it transparent: on white, not black.
    QImage clear(4, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // Only (0, 0) is opaque red; the other seven pixels are transparent.
    clear.setPixel(0, 0, qRgba(255, 0, 0, 255));
    ASSERT_TRUE(clear.save(path("clear.png"), "PNG"));

    ModalAnswers answers;
    answers.expect<painter::TForm9>([this](painter::TForm9& open) {
        open.setFolder(dir.path());
        EXPECT_TRUE(open.clickFile("good.bmp"));
        EXPECT_TRUE(open.Button1->isEnabled());
        EXPECT_TRUE(open.clickFile("cut.bmp"));  // the message below
        EXPECT_FALSE(open.Button1->isEnabled());
        // After the refused file the window holds no picture and shows no preview, so the earlier
        // good.bmp cannot be opened by mistake.
        EXPECT_TRUE(open.picture().isNull());
        EXPECT_TRUE(open.Im->pixmap().isNull());
        EXPECT_TRUE(open.clickFile("clear.png"));
        return 1;
    });
    answers.expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text().toStdString(),
                  "The picture \"cut.bmp\" cannot be read: the file is cut short: 98 bytes of its pixels are missing.");
        return int(QMessageBox::Ok);
    });
    window->N8Click();
    // Transparent pixels open as white: (1, 0) is white, not black.
    EXPECT_EQ(picture().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture().pixel(1, 0), qRgb(255, 255, 255));
    // The format is that of the last picture clicked.
    EXPECT_EQ(window->CurrentImageFormat, "png");
}

TEST_F(WindowTest, SaveWritesThePicturesOwnFormatAndSaveAsWhatTheNameSays) {
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::white);
    ASSERT_TRUE(photo.save(path("photo.jpg"), "JPEG"));
    ModalAnswers answers;
    answers.expect<painter::TForm9>([this](painter::TForm9& open) {
        open.setFolder(dir.path());
        EXPECT_TRUE(open.clickFile("photo.jpg"));
        return 1;
    });
    window->N8Click();
    scribble();
    window->N9Click();  // Save: no dialog, no error
    // Save clears the modified flag and writes the file in its own format, JPEG.
    EXPECT_FALSE(window->imageModified());
    auto startOf = [this](const char* name) {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.read(2) : QByteArray();
    };
    // FF D8 begins every JPEG file.
    EXPECT_EQ(startOf("photo.jpg"), QByteArray("\xFF\xD8"));

    answers.expect<QFileDialog>(saveAs(path("out.jpg")));
    window->N3Click();
    EXPECT_EQ(startOf("out.jpg"), QByteArray("\xFF\xD8"));
    // The .jpg ending decides the format, and no bitmap ending is added.
    EXPECT_FALSE(QFile::exists(path("out.jpg.bmp")));
    EXPECT_EQ(window->windowTitle(), " Pictor - out.jpg");

    answers.expect<QFileDialog>([this](QFileDialog& dialog) {
        // Three filters, index 1 taken as PNG; selecting it and emitting filterSelected does what
        // a user's pick does, so the name without an ending gets .png.
        EXPECT_EQ(dialog.nameFilters().size(), 3);
        dialog.selectNameFilter(dialog.nameFilters()[1]);  // PNG, as the user picks it
        emit dialog.filterSelected(dialog.nameFilters()[1]);
        dialog.selectFile(path("plain"));
        return int(QDialog::Accepted);
    });
    window->N3Click();
    // 0x89 followed by 'P' begins the PNG signature.
    EXPECT_EQ(startOf("plain.png"), QByteArray("\x89P"));
    EXPECT_EQ(window->CurrentImageFormat, "png");
}

TEST_F(WindowTest, CloseWithoutSavingHasNoAsItsDefaultButton) {
    scribble();
    ModalAnswers answers;
    // Save, then cancel Save as: the window asks whether to close without saving, with No as the
    // default; No keeps the window open, so FormClose returns false.
    answers.expect<painter::TForm10>(1);
    answers.expect<QFileDialog>(0);  // Save as cancelled
    answers.expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("Close without saving"));
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        return int(QMessageBox::No);
    });
    EXPECT_FALSE(window->FormClose());
}

TEST_F(WindowTest, SaveAsWritesThePictureWithoutTheSelectionFrameAndListsItAsRecent) {
    const QString recent = path("data");
    // XDG_DATA_HOME points the recent list into the test folder as data/recently-used.xbel; it is
    // unset again once the save is done.
    qputenv("XDG_DATA_HOME", recent.toUtf8());
    scribble();
    const QImage drawn = picture().copy();
    window->SpeedButton1Click();
    stroke({10, 10}, {{120, 80}});
    ASSERT_TRUE(window->workbench().hasSelection());
    ASSERT_NE(picture(), drawn);  // the frame is drawn into the canvas
    {
        ModalAnswers answers;
        answers.expect<QFileDialog>(saveAs(path("framed")));  // no ending: the bitmap filter's
        window->N3Click();
    }
    qunsetenv("XDG_DATA_HOME");
    // The file is compared with the picture from before the selection, so the blinking frame must
    // be left out of it.
    EXPECT_EQ(rgb(painter::readImageFile(path("framed.bmp"))), rgb(drawn));
    EXPECT_EQ(window->windowTitle(), " Pictor - framed.bmp");
    std::ifstream list((recent + "/recently-used.xbel").toStdString());
    std::string xml((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find("framed.bmp"), std::string::npos);
}

TEST_F(WindowTest, AFailedSaveIsReportedAndChangesNothing) {
    scribble();
    ModalAnswers answers;
    // The folder does not exist, so the write fails and the message box reports it.
    answers.expect<QFileDialog>(saveAs(path("no such folder/picture.bmp")));
    answers.expect<QMessageBox>(QMessageBox::Ok);
    window->N3Click();
    EXPECT_TRUE(window->untitled());
    EXPECT_TRUE(window->imageModified());
    // The failed save must not create the folder.
    EXPECT_FALSE(std::filesystem::exists(path("no such folder").toStdString()));
}

TEST_F(WindowTest, ClosingAsksAboutThePictureThenThePrograms) {
    scribble();
    window->LibraryModified = true;
    {
        ModalAnswers answers;
        // No to saving the picture, then Yes to saving the programs, which writes the library into
        // System Pictor in the test folder.
        answers.expect<painter::TForm10>(2);
        answers.expect<painter::TForm15>(1);
        EXPECT_TRUE(window->FormClose());
    }
    const auto folder = this->folder() / "System Pictor";
    EXPECT_TRUE(std::filesystem::exists(folder / "Lumo.lmo"));
    // One picture per tool, F1.bmp to F34.bmp; F2 holds tool 1's picture, since files count from 1
    // and tools from 0.
    for (int n = 1; n <= 34; ++n) EXPECT_TRUE(std::filesystem::exists(folder / ("F" + std::to_string(n) + ".bmp"))) << n;
    EXPECT_EQ(rgb(painter::readImageFile(QString::fromStdString((folder / "F2.bmp").string()))), rgb(window->toolPicture(1)));

    // The next start reads the folder it wrote.
    window = std::make_unique<TForm1>(this->folder());
    // A new window on the same folder reads the library from its file, with the pictures just
    // written.
    EXPECT_EQ(window->loadReport().source, library::LibrarySource::File);
    EXPECT_EQ(window->programLibrary().tools.size(), 34u);
    EXPECT_EQ(rgb(window->toolPicture(1)), rgb(painter::readImageFile(QString::fromStdString((folder / "F2.bmp").string()))));
}

// Nothing drawn and no program changed, so closing goes through with no question.
TEST_F(WindowTest, ClosingWithoutChangesAsksNothing) { EXPECT_TRUE(window->FormClose()); }

TEST_F(WindowTest, CopyThenPasteGivesTheSamePixelsThroughTheClipboard) {
    window->BBClick(tool("Square"));
    stroke({30, 30}, {{70, 70}});
    window->SpeedButton1Click();
    // The selection from (20, 20) to (100, 90) is 80 × 70; copy(20, 20, 80, 70) takes the same
    // pixels without the frame.
    stroke({20, 20}, {{100, 90}});
    const QImage selected = window->workbench().pictureWithoutFrame().copy(20, 20, 80, 70);
    window->BSCClick();
    EXPECT_EQ(rgb(QApplication::clipboard()->image()), rgb(selected));

    window->BSV1Click();  // opaque: at the top-left corner, as a new selection
    EXPECT_EQ(rgb(window->workbench().pictureWithoutFrame().copy(0, 0, 80, 70)), rgb(selected));
    EXPECT_EQ(window->workbench().selection().rect(), QRect(0, 0, 80, 70));
    // Pasting chooses the Select tool, with its program text.
    EXPECT_TRUE(window->selectToolButton()->isChecked());
    EXPECT_EQ(window->programPanel()->TexZ->text(), "The text of the program <Select>");
}

TEST_F(WindowTest, TheFrameStopsBlinkingDuringAPressAndRestartsAtTheRelease) {
    window->SpeedButton1Click();
    // With no selection there is no frame to blink.
    EXPECT_FALSE(window->blinkTimer()->isActive());
    stroke({10, 10}, {{60, 50}});
    EXPECT_TRUE(window->blinkTimer()->isActive());
    const QImage before = picture().copy();
    // Each tick flips the frame: the first draws it off, the second on again, giving back the same
    // picture.
    window->Timer1Timer();
    EXPECT_NE(picture(), before);  // the frame drawn off
    window->Timer1Timer();
    EXPECT_EQ(picture(), before);  // and on again

    window->ImMouseDown(Qt::LeftButton, QPoint(30, 30));  // inside: a drag begins
    // Blinking stays off through the press and the move and comes back at the release.
    EXPECT_FALSE(window->blinkTimer()->isActive());
    window->ImMouseMove(Qt::LeftButton, QPoint(40, 35));
    EXPECT_FALSE(window->blinkTimer()->isActive());
    window->ImMouseUp(Qt::LeftButton, QPoint(40, 35));
    EXPECT_TRUE(window->blinkTimer()->isActive());
}

TEST_F(WindowTest, AnEffectRunsOnTheCanvasAndStaysCurrent) {
    scribble();
    window->workbench().setImageModified(false);
    const QImage drawn = window->workbench().pictureWithoutFrame();
    // Triggering the menu item runs the effect at once, with no point to click.
    effect("Negative")->trigger();
    EXPECT_TRUE(window->imageModified());
    EXPECT_EQ(picture().pixel(0, 0) & 0xFFFFFF, 0u);  // white turned black
    EXPECT_EQ(picture().pixel(40, 30) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(window->programPanel()->TexZ->text(), "The text of the program <item of menu: Negative>");
    // No tool is checked after an effect, and the canvas cursor is 0.
    EXPECT_TRUE(window->noToolButton()->isChecked());
    EXPECT_EQ(window->canvasCursor(), 0);
    window->BSOClick();
    EXPECT_EQ(picture(), drawn);
}

TEST_F(WindowTest, TheFirstPressAfterAnEffectTakesTheSelectToolOnTheEffectsPicture) {
    scribble();
    effect("Negative")->trigger();
    const QImage negative = window->workbench().pictureWithoutFrame();
    // The first press after the effect acts as the Select tool: this stroke selects (10, 10) to
    // (100, 60).
    stroke({10, 10}, {{100, 60}});
    EXPECT_TRUE(window->selectToolButton()->isChecked());
    EXPECT_EQ(window->programPanel()->TexZ->text(), "The text of the program <Select>");
    EXPECT_EQ(window->programPanel()->HelpTopic, 1);
    ASSERT_TRUE(window->workbench().hasSelection());
    stroke({50, 30}, {{300, 150}});  // the selection dragged away: a copy at (260, 130)
    // The drag from (50, 30) to (300, 150) moves by (250, 120); (450, 20) lies outside the copy
    // and (20, 20) is the old place, both still as the negative had them.
    EXPECT_EQ(window->workbench().pictureWithoutFrame().pixel(450, 20), negative.pixel(450, 20));
    EXPECT_EQ(window->workbench().pictureWithoutFrame().pixel(20, 20), negative.pixel(20, 20));
    window->BSOClick();
    // One undo takes the copy away and gives the negative back.
    EXPECT_EQ(rgb(window->workbench().pictureWithoutFrame()), rgb(negative));
}

TEST_F(WindowTest, ACanvasEffectShowsItsProgressOnTheWindowsSurface) {
    const auto& effects = window->programLibrary().effects;
    int canvasEffect = -1;
    // Stops at the first effect drawn on the canvas.
    for (int i = 0; i < static_cast<int>(effects.size()) && canvasEffect < 0; ++i)
        if (effects[i].drawMode == zolt::DrawMode::Canvas) canvasEffect = i;
    ASSERT_GE(canvasEffect, 0);
    window->windowSurface()->clear();
    window->effectItem(canvasEffect)->trigger();
    const QImage& surface = window->windowSurface()->image();
    // The surface was cleared just before; at (250, 70) it must differ from grey 192 once the
    // effect has drawn there.
    EXPECT_NE(surface.pixel(250, 70), qRgb(192, 192, 192)) << "the brush passed here";
    EXPECT_FALSE(window->canvasScrollBox()->isHidden());
}

TEST_F(WindowTest, ALongBufferEffectShowsItsProgressAnswersStopAndLeavesItsUndo) {
    // A 3000 × 2000 picture keeps the rotation running long enough for the Stop button and
    // progress bar to appear.
    QImage white(3000, 2000, QImage::Format_RGB32);
    white.fill(Qt::white);
    window->workbench().openImage(white);
    window->showChanges();
    ModalAnswers answers;
    // When the message shows, the Stop button and the bar must already be hidden.
    answers.expect<mindloom::TForm8>([this](mindloom::TForm8& error) {
        EXPECT_EQ(error.L2->text(), "  was interrupted.");
        EXPECT_TRUE(window->effectStopButton()->isHidden()) << "the stopped run's button went before the message";
        EXPECT_TRUE(window->effectProgressBar()->isHidden());
        return 1;
    });
    // The user waits for the Stop button and the progress, then presses Stop.
    int progressSeen = -1;
    bool busyCursor = false;
    QTimer user;
    user.setInterval(0);
    // A zero-interval timer plays the user: on the first tick with both Stop and the bar shown, it
    // records the bar's value and the cursor, then presses Stop.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (window->effectStopButton()->isHidden() || window->effectProgressBar()->isHidden()) return;
        progressSeen = window->effectProgressBar()->value();
        busyCursor = window->cursor().shape() == Qt::BusyCursor;
        window->effectStopButton()->click();
    });
    user.start();
    effect("Rotate 45 CCW")->trigger();  // seconds on a picture of this size
    // Stopped once the effect returns, so it does not fire again.
    user.stop();

    EXPECT_GE(progressSeen, 0);
    EXPECT_TRUE(busyCursor);
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_TRUE(window->effectStopButton()->isHidden());
    EXPECT_TRUE(window->effectProgressBar()->isHidden());
    EXPECT_NE(window->cursor().shape(), Qt::BusyCursor);
    // Stopped part of the way: the first rows turned, with black corners from outside the
    // picture; the last rows left white.
    EXPECT_EQ(picture().pixel(2999, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture().pixel(0, 1999) & 0xFFFFFF, 0xFFFFFFu);
    // The same pixel is white again after undo, so the stopped run left one undo step.
    window->BSOClick();
    EXPECT_EQ(picture().pixel(2999, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(WindowTest, PrintDrawsThePictureOnAPage) {
    scribble();
    ModalAnswers answers;
    answers.expect<QPrintDialog>([this](QPrintDialog& dialog) {
        // Printing to a PDF file lets the test check the page without a printer; more than 1000
        // bytes shows something was drawn.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path("page.pdf"));
        return int(QDialog::Accepted);
    });
    window->NPClick();
    EXPECT_GT(std::filesystem::file_size(path("page.pdf").toStdString()), 1000u);
}

}  // namespace
}  // namespace paintertest

namespace paintertest {
namespace {

TEST(WindowStart, AnUnreadableLibraryIsReportedBeforeTheStartWindowAndTheDefaultIsUsed) {
    QTemporaryDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "System Pictor";
    std::filesystem::create_directories(folder / "Lumo.lmo");  // a folder where the file should be
    painter::TForm1 window(folder.parent_path());
    // A folder where the library file should be cannot be read, so the built-in library with its
    // 34 tools is used.
    EXPECT_TRUE(window.loadReport().usedDefault());
    EXPECT_EQ(window.programLibrary().tools.size(), 34u);
    ModalAnswers answers;
    // On show, the library's message comes first, then the start window; both are answered in that
    // order.
    answers.expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_FALSE(box.text().isEmpty());
        return int(QMessageBox::Ok);
    });
    answers.expect<painter::TForm14>(1);
    window.show();
    // Up to ten passes of the event loop, stopping once both windows have shown.
    for (int i = 0; i < 10 && answers.shown() < 2; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(answers.shown(), 2);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Lumo.lmo"));  // nothing was written over it
}


// ---- the library folder's button pictures ----------------------------------------------------------

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The file is truncated first, so only the given bytes remain.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A working folder whose "System Pictor" a first run of pictor saved.
struct SavedFolder {
    // dir must be declared before root, and root before library, since each is initialised from
    // the one before it.
    QTemporaryDir dir;
    std::filesystem::path root = dir.path().toStdString();
    std::filesystem::path library = root / "System Pictor";
    SavedFolder() {
        // Any modal window during the first run is refused, as nothing answers it here.
        mindloomtest::refuseModalWindows();
        painter::TForm1 first(root);
        // The first window saves its built-in library and pictures, giving each test a complete
        // folder to damage.
        EXPECT_TRUE(first.saveLibrary());
    }
    // File numbers count from 1: picture(1) holds tool 0's picture.
    std::filesystem::path picture(int n) const { return library / ("F" + std::to_string(n) + ".bmp"); }
};

std::string redBitmap() {
    // A 16 × 16 plain red picture, written as bitmap bytes in memory.
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    red.save(&out, "BMP");
    return bytes.toStdString();
}

TEST(ToolPictureFiles, AnUnreadableLibraryLeavesTheUsersPicturesAsTheyAre) {
    SavedFolder saved;
    // A Lumo.lmo that holds no programs makes the start use the built-in library.
    writeBytes(saved.library / "Lumo.lmo", "no programs here");
    const std::string users = redBitmap();
    writeBytes(saved.picture(1), users);
    std::filesystem::remove(saved.picture(2));

    painter::TForm1 window(saved.root);
    ASSERT_TRUE(window.loadReport().usedDefault());
    EXPECT_TRUE(window.toolPictures().problems().isEmpty());  // the library's own message says it
    ASSERT_TRUE(window.saveLibrary());
    // The user's F1 is not overwritten, and a .bak copy of the unreadable library is left beside
    // it.
    EXPECT_EQ(bytesOf(saved.picture(1)), users);
    EXPECT_TRUE(std::filesystem::exists(saved.library / "Lumo.lmo.bak"));
    // Where there was no file, the built-in picture is written: nothing is lost.
    EXPECT_EQ(rgb(painter::readImageFile(QString::fromStdString(saved.picture(2).string()))), rgb(window.toolPicture(1)));
}

TEST(ToolPictureFiles, PicturesThatCannotBeReadAreNamedAtStartAndLeftAloneOnSave) {
    SavedFolder saved;
    // Keeping the first 300 bytes leaves the file 522 bytes short of its pixels.
    const std::string cut = bytesOf(saved.picture(1)).substr(0, 300);
    writeBytes(saved.picture(1), cut);
    std::filesystem::remove(saved.picture(2));
    // 1100 pixels wide exceeds the 1024 a button picture may have; it is stored as PNG under a
    // .bmp name.
    QImage wide(1100, 4, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(QString::fromStdString(saved.picture(3).string()), "PNG"));
    const std::string tooLarge = bytesOf(saved.picture(3));

    painter::TForm1 window(saved.root);
    // One line per unreadable file, in file order, each with its reason.
    EXPECT_EQ(window.toolPictures().problems(),
              QStringList({"F1.bmp: the file is cut short: 522 bytes of its pixels are missing",
                           "F2.bmp: No such file or directory",
                           "F3.bmp: 1100 x 4 is larger than the 1024 x 1024 a button picture may be"}));
    EXPECT_EQ(window.toolPicture(0).size(), QSize(16, 16));  // the built-in glyph stands in
    ModalAnswers answers;
    answers.expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("F1.bmp: the file is cut short")) << box.text().toStdString();
        EXPECT_TRUE(box.text().contains("F3.bmp: 1100 x 4")) << box.text().toStdString();
        return int(QMessageBox::Ok);
    });
    answers.expect<painter::TForm14>(1);
    window.show();
    for (int i = 0; i < 10 && answers.shown() < 2; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(answers.shown(), 2);

    ASSERT_TRUE(window.saveLibrary());
    // Files that could not be read stay byte for byte; the missing F2 is written anew.
    EXPECT_EQ(bytesOf(saved.picture(1)), cut);
    EXPECT_EQ(bytesOf(saved.picture(3)), tooLarge);
    EXPECT_TRUE(std::filesystem::exists(saved.picture(2)));
}

TEST(ToolPictureFiles, ManyUnreadablePicturesAreNamedTenAtATime) {
    SavedFolder saved;
    // Twelve pictures removed, F1 to F12.
    for (int n = 1; n <= 12; ++n) std::filesystem::remove(saved.picture(n));
    painter::TForm1 window(saved.root);
    EXPECT_EQ(window.toolPictures().problems().size(), 12);
    ModalAnswers answers;
    answers.expect<QMessageBox>([](QMessageBox& box) {
        // The box names the first ten and counts the rest: "and 2 more" follows F10, and F11 is
        // not named.
        EXPECT_TRUE(box.text().contains("F10.bmp: No such file or directory\nand 2 more")) << box.text().toStdString();
        EXPECT_FALSE(box.text().contains("F11.bmp"));
        return int(QMessageBox::Ok);
    });
    answers.expect<painter::TForm14>(1);
    window.show();
    for (int i = 0; i < 10 && answers.shown() < 2; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(answers.shown(), 2);
}

}  // namespace
}  // namespace paintertest

namespace paintertest {
namespace {

// Three starts on one settings store: the first plays the demonstration without asking, the
// second offers the choice and the learner turns it off, the third remembers that.
TEST(WindowStart, TheStartWindowOffersPlayingTheDemonstrationFromTheSecondStartOn) {
    QTemporaryDir dir;
    QSettings store(dir.filePath("pictor.ini"), QSettings::IniFormat);
    struct Start {
        bool offered, checked, answer;  // the check box shown, its state, what the learner leaves
        int plays;                      // demonstrations played after this start
    };
    int plays = 0;
    // The first start plays without asking and stores true; the second shows the box checked and
    // is left unchecked, playing nothing more; the third shows it unchecked. The total stays at 1
    // throughout.
    for (const Start& start : {Start{false, true, true, 1}, Start{true, true, false, 1}, Start{true, false, false, 1}}) {
        painter::TForm1 window(std::filesystem::path(dir.path().toStdString()));
        // All three windows share one settings store, so each start reads what the one before
        // wrote.
        window.settings = &store;
        window.playDemonstration = [&] {
            ++plays;
            EXPECT_FALSE(window.demoNoticeLine()->isHidden()) << "the line that says how to stop it";
        };
        ModalAnswers answers;
        answers.expect<painter::TForm14>([&](painter::TForm14& form) {
            EXPECT_EQ(!form.playAtStart->isHidden(), start.offered);
            EXPECT_EQ(form.playAtStart->isChecked(), start.checked);
            EXPECT_EQ(form.playAtStart->text(), "Play the demonstration at start");
            form.playAtStart->setChecked(start.answer);
            return 1;
        });
        window.show();
        // Up to twenty passes of the event loop until the start window has shown.
        for (int i = 0; i < 20 && answers.shown() == 0; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(plays, start.plays);
        EXPECT_TRUE(window.demoNoticeLine()->isHidden());
        // The store holds what the check box was left at.
        EXPECT_EQ(store.value(painter::TForm1::kPlayAtStartKey).toBool(), start.answer);
        window.hide();
    }
    // "Choose me (Start demonstration)" still plays it.
    painter::TForm1 window(std::filesystem::path(dir.path().toStdString()));
    window.playDemonstration = [&] { ++plays; };
    // The menu command plays even though the store says false, bringing the count to 2.
    window.N24Click();
    EXPECT_EQ(plays, 2);
}

}  // namespace
}  // namespace paintertest

