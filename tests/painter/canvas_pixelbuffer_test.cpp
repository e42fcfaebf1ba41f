// The 24-bit pixel buffer: its byte layout, and picture files written through it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "imagefile.h"
#include "picture_art.h"
#include "pixelbuffer.h"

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
