// The glyphs B1 ... B34: 16 x 16 pictures in the sixteen standard colours, one per tool, each its
// own; and a first start's library saved to the folder and read back at the next start.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "engine/engine.h"
#include <unistd.h>

#include <filesystem>
#include <set>

#include "painter/defaultlibrary/defaultlibrary.h"
#include "painter/library/libraryfile.h"
#include "painter/library/librarytext.h"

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

// The first start finds no folder and takes the default library; saving it with the tool pictures
// as the window does gives a folder from which the next start reads the same library and pictures.
TEST(DefaultLibraryFiles, ASavedFirstStartReadsBackTheSame) {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("mindloom-defaultlibrary-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);

    zolt::Engine engine(zolt::VocabularyKind::Painter);
    library::LibraryStorage first(library::kPainterFormat, work);
    library::ProgramLibrary defaults;
    EXPECT_EQ(first.load(defaults, painter::defaultLibraryText(), &engine).source, library::LibrarySource::DefaultNoFolder);
    ASSERT_EQ(defaults.tools.size(), 34u);
    ASSERT_TRUE(first.save(defaults).ok);
    for (int n = 1; n <= 34; ++n) {
        const auto path = first.toolPicturePath(defaults.tools[n - 1]);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->filename(), "F" + std::to_string(n) + ".bmp");
        ASSERT_TRUE(painter::defaultGlyph(n).save(QString::fromStdString(path->string()), "BMP")) << n;
    }

    library::LibraryStorage next(library::kPainterFormat, work);
    library::ProgramLibrary reread;
    EXPECT_EQ(next.load(reread, painter::defaultLibraryText(), &engine).source, library::LibrarySource::File);
    EXPECT_FALSE(next.folderWasMissing());
    EXPECT_EQ(library::buildLibraryText(reread, library::kPainterFormat), painter::defaultLibraryText());
    for (int n = 1; n <= 34; ++n) {
        const QImage picture(QString::fromStdString(next.toolPicturePath(reread.tools[n - 1])->string()));
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), painter::defaultGlyph(n)) << "F" << n << ".bmp";
    }
    fs::remove_all(work);
}

}  // namespace
