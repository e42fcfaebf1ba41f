// The glyphs B1 ... B34: 16 x 16 pictures in the sixteen standard colours, one per tool, each its own.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <set>

#include "defaultlibrary.h"

namespace {

const std::set<QRgb>& standardColours() {
    static const std::set<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return colours;
}

TEST(DefaultGlyphs, ThirtyFourDistinctPicturesInTheStandardColours) {
    std::set<QByteArray> seen;
    for (int n = 1; n <= 34; ++n) {
        const QImage glyph = painter::defaultGlyph(n);
        ASSERT_EQ(glyph.size(), QSize(16, 16)) << n;
        const QRgb background = glyph.pixel(0, 15);
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = glyph.pixel(x, y) | 0xff000000u;
                EXPECT_TRUE(standardColours().count(pixel)) << "B" << n << " at " << x << "," << y;
                drawn += pixel != background;
            }
        // Something is drawn on it, and no two tools share a picture.
        EXPECT_GE(drawn, 12) << "B" << n;
        EXPECT_TRUE(seen.insert(QByteArray(reinterpret_cast<const char*>(glyph.constBits()), glyph.sizeInBytes())).second)
            << "B" << n;
    }
}

TEST(DefaultGlyphs, NullOutsideTheToolNumbers) {
    for (int n : {-1, 0, 35, 1000}) EXPECT_TRUE(painter::defaultGlyph(n).isNull()) << n;
}

}  // namespace
