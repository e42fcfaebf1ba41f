// The 24-bit pixel buffer: its byte layout, indexed bitmaps through their colour table, bad files,
// and picture files written through it.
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

void putU32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
}

// A bitmap file with a 40-byte information header, a colour table of B, G, R, 0 entries and rows
// given top row first (stored bottom-up unless topDown), each padded to 4 bytes here.
std::string bitmapFile(int bits, int width, const std::vector<uint32_t>& table,
                       const std::vector<std::vector<uint8_t>>& rowsTopFirst, bool topDown = false) {
    const int height = int(rowsTopFirst.size());
    const size_t stride = (size_t(width) * bits + 31) / 32 * 4;
    const size_t pixels = 54 + 4 * table.size();
    std::string b(pixels + stride * height, '\0');
    b[0] = 'B', b[1] = 'M';
    putU32(b, 2, uint32_t(b.size()));
    putU32(b, 10, uint32_t(pixels));
    putU32(b, 14, 40);
    putU32(b, 18, uint32_t(width));
    putU32(b, 22, uint32_t(topDown ? -height : height));
    b[26] = 1;
    b[28] = char(bits);
    putU32(b, 46, uint32_t(table.size()));
    for (size_t i = 0; i < table.size(); ++i) {  // the table holds R + 256 G + 65536 B
        b[54 + 4 * i] = char(table[i] >> 16), b[55 + 4 * i] = char(table[i] >> 8), b[56 + 4 * i] = char(table[i]);
    }
    for (int r = 0; r < height; ++r) {
        const size_t stored = topDown ? r : height - 1 - r;
        for (size_t i = 0; i < rowsTopFirst[r].size(); ++i) b[pixels + stored * stride + i] = char(rowsTopFirst[r][i]);
    }
    return b;
}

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

struct IndexedCase {
    const char* name;
    std::string file;
    const char* expected;
};

class IndexedBitmaps : public ::testing::TestWithParam<IndexedCase> {};

TEST_P(IndexedBitmaps, ConvertThroughTheColourTable) {
    PixelBuffer buffer;
    std::string error;
    ASSERT_TRUE(buffer.loadBitmapFile(GetParam().file, &error)) << GetParam().name << ": " << error;
    EXPECT_EQ(buffer.bytes()[28], 24);
    EXPECT_EQ(art(buffer.toImage()), GetParam().expected) << GetParam().name;
}

constexpr uint32_t W = 0xFFFFFF, K = 0, R = 255, B = 0xFF0000, G = 0x00FF00;

INSTANTIATE_TEST_SUITE_P(
    PixelBuffer, IndexedBitmaps,
    ::testing::Values(
        // Most significant bit first: 0b10100000 is pixels 1, 0, 1.
        IndexedCase{"1 bit", bitmapFile(1, 3, {W, R}, {{0b10100000}, {0b01000000}}), "R.R\n.R.\n"},
        // High half first.
        IndexedCase{"4 bits", bitmapFile(4, 3, {W, K, R, B, G}, {{0x12, 0x30}, {0x04, 0x00}}), "KRB\n.G.\n"},
        IndexedCase{"8 bits", bitmapFile(8, 2, {W, K, R, B, G}, {{4, 3}, {2, 1}}), "GB\nRK\n"},
        IndexedCase{"8 bits top-down", bitmapFile(8, 2, {W, K, R, B, G}, {{4, 3}, {2, 1}}, true), "GB\nRK\n"},
        IndexedCase{"an index past a short table is black", bitmapFile(8, 2, {W, R}, {{1, 7}}), "RK\n"},
        IndexedCase{"24 bits", bitmapFile(24, 2, {}, {{0, 0, 255, 255, 255, 255}}), "R.\n"}),
    [](const ::testing::TestParamInfo<IndexedCase>& info) { return "case" + std::to_string(info.index); });

TEST(PixelBuffer, RefusesBytesThatAreNoUsableBitmap) {
    const std::string good = bitmapFile(8, 2, {W, K}, {{1, 0}, {0, 1}});
    std::string huge = good;
    putU32(huge, 18, 1u << 20), putU32(huge, 22, 1u << 20);
    std::string noPixels = good;
    putU32(noPixels, 18, 0);
    std::string tableBeyondFile = good;
    putU32(tableBeyondFile, 10, 40000);
    const std::pair<const char*, std::string> cases[] = {
        {"not a bitmap", "PNG...."},
        {"cut short", good.substr(0, good.size() - 3)},
        {"header only", good.substr(0, 54)},
        {"huge", huge},
        {"no pixels", noPixels},
        {"pixels beyond the file", tableBeyondFile},
    };
    for (const auto& [name, bytes] : cases) {
        PixelBuffer buffer;
        std::string error;
        EXPECT_FALSE(buffer.loadBitmapFile(bytes, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(ImageFile, WritesBitmapAndPngAndReadsThemBack) {
    QTemporaryDir dir;
    const QImage picture = pictureFromArt("RBG\n"
                                          "K..\n");
    for (const char* name : {"out.bmp", "OUT.PNG"}) {
        const QString path = dir.filePath(name);
        QString error;
        ASSERT_TRUE(writeImageFile(path, picture, &error)) << name << error.toStdString();
        EXPECT_EQ(art(readImageFile(path)), art(picture)) << name;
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
    EXPECT_FALSE(writeImageFile(dir.filePath("out.jpg"), picture, &error));
    EXPECT_TRUE(error.contains(".bmp"));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.jpg")));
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
