// The 24-bit pixel buffer: its byte layout, and picture files written through it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "painter/canvas/imagefile.h"
#include "painter/canvas/picturereader.h"
#include "painter/canvas/pixelbuffer.h"
#include "tests/painter/picture_art.h"

namespace painter {
namespace {

using testing::art;
using testing::pictureFromArt;

TEST(PixelBuffer, LaysOutRowsBottomUpInBlueGreenRedWithPaddedStride) {
    QImage picture(2, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(1, 0, qRgb(0x11, 0x22, 0x33));  // top row, second pixel
    const PixelBuffer buffer(picture);
    ASSERT_EQ(buffer.stride(), 8);
    ASSERT_EQ(buffer.bytes().size(), 54u + 8 * 3);
    const unsigned char* p = buffer.bytes().data() + 54 + 3 * 1 + (3 - 1 - 0) * 8;
    EXPECT_EQ(p[0], 0x33);
    EXPECT_EQ(p[1], 0x22);
    EXPECT_EQ(p[2], 0x11);
    EXPECT_EQ(buffer.bytes()[28], 24);
    EXPECT_EQ(buffer.toImage(), picture.convertToFormat(QImage::Format_RGB32));
}

TEST(PixelBuffer, ConvertsEveryWidthBothWaysAndKeepsThePaddingZero) {
    // The widths give every padding (3, 2, 1, 0 bytes), a row of one pixel, and rows of one or two
    // groups of four pixels with and without pixels after them.
    for (const int width : {1, 2, 3, 4, 5, 8, 11}) {
        QImage picture(width, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(10 * x + 1, 50 + 7 * y, 255 - x - y));
        const PixelBuffer buffer(picture);
        const QImage back = buffer.toImage();
        EXPECT_EQ(back, picture) << width;
        // A 32-bit picture's top byte is 0xFF; comparisons and pixel() do not look at it.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(qAlpha(reinterpret_cast<const QRgb*>(back.constScanLine(y))[x]), 255) << width;
        for (int row = 0; row < 3; ++row)
            for (int at = 3 * width; at < buffer.stride(); ++at)
                EXPECT_EQ(buffer.bytes()[54 + row * buffer.stride() + at], 0) << width << " row " << row;
        EXPECT_EQ(buffer.bytes()[54 + 2 * buffer.stride()], 255) << width << ": the top-left pixel's blue comes last";
    }
}

// The buffer skips converting a picture it holds unchanged; any write to either side ends that.
TEST(PixelBuffer, LoadsAPictureAgainOnlyAfterEitherSideWasWritten) {
    QImage picture = pictureFromArt("RB\nG.\n");
    PixelBuffer buffer(picture);
    const QImage first = buffer.toImage();
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    buffer.load(picture);
    EXPECT_EQ(art(buffer.toImage()), "KB\nG.\n") << "a picture written to since is converted again";

    QImage shown = buffer.toImage();
    buffer.view().at(1, 1)[0] = 0;  // the buffer written through the engine's view
    buffer.load(shown);
    EXPECT_EQ(art(buffer.toImage()), "KB\nG.\n") << "the buffer's own writes are undone by loading the picture";

    buffer.load(first);
    EXPECT_EQ(art(buffer.toImage()), "RB\nG.\n");
    buffer.load(QImage(pictureFromArt("RRR\n")));
    EXPECT_EQ(buffer.width(), 3);
    EXPECT_EQ(art(buffer.toImage()), "RRR\n");
}

// A plain 24-bit file is taken over as the buffer: what it holds beyond the pixels must not come along.
TEST(PixelBuffer, ABitmapFileTakenOverAsTheBufferHoldsOnlyItsPixels) {
    const PixelBuffer clean(pictureFromArt("RBG\n"
                                           "K.R\n"));
    std::string file(reinterpret_cast<const char*>(clean.bytes().data()), clean.bytes().size());
    file[2] = 'x';                          // a wrong file size in the header
    file[54 + 9] = file[54 + 12 + 9] = 7;  // padding that is not zero
    QTemporaryDir dir;
    const std::string cases[] = {file + "junk after the pixels", file.substr(0, file.size() - 3)};
    for (const std::string& bytes : cases) {
        const std::string path = dir.filePath("plain.bmp").toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        const PixelRead read = readPicturePixelsFile(path);
        ASSERT_TRUE(read.ok()) << read.problem;
        EXPECT_TRUE(std::ranges::equal(read.pixels.bytes(), clean.bytes())) << bytes.size() << " bytes";
    }
}

TEST(ImageFile, WritesBitmapAndPngAndReadsThemBack) {
    QTemporaryDir dir;
    const QImage picture = pictureFromArt("RBG\n"
                                          "K..\n");
    for (const char* name : {"out.bmp", "OUT.PNG", "out.jpeg"}) {
        const QString path = dir.filePath(name);
        QString error;
        ASSERT_TRUE(writeImageFile(path, picture, &error)) << name << error.toStdString();
        if (formatForName(path) == "jpeg") EXPECT_EQ(readImageFile(path).size(), picture.size()) << name;  // lossy
        else EXPECT_EQ(art(readImageFile(path)), art(picture)) << name;
    }
    // From the pixel buffer a bitmap is its bytes as they stand.
    const PixelBuffer buffer(picture);
    ASSERT_TRUE(writeImageFile(dir.filePath("buffer.bmp"), buffer));
    QFile written(dir.filePath("buffer.bmp"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const auto* data = reinterpret_cast<const char*>(buffer.bytes().data());
    EXPECT_EQ(written.readAll(), QByteArray(data, qsizetype(buffer.bytes().size())));
    ASSERT_TRUE(writeImageFile(dir.filePath("buffer.png"), buffer));
    EXPECT_EQ(art(readImageFile(dir.filePath("buffer.png"))), art(picture));

    QFile bmp(dir.filePath("out.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    const QByteArray bytes = bmp.readAll();
    EXPECT_EQ(bytes.size(), 54 + 2 * 12);
    EXPECT_EQ(bytes[28], 24);
}

TEST(ImageFile, FailuresSayWhy) {
    QTemporaryDir dir;
    const QImage picture = pictureFromArt("R\n");
    QString error;
    EXPECT_FALSE(writeImageFile(dir.filePath("out.gif"), picture, &error));
    EXPECT_TRUE(error.contains(".bmp"));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.gif")));
    EXPECT_FALSE(writeImageFile(dir.filePath("missing/out.bmp"), picture, &error));

    EXPECT_TRUE(readImageFile(dir.filePath("none.bmp"), &error).isNull());
    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("BMjunk");
    junk.close();
    EXPECT_TRUE(readImageFile(junk.fileName(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace painter
