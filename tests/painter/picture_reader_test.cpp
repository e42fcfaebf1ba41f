// The picture reader: every bitmap layout read exactly or refused with its reason, the other
// kinds through Qt with transparency put on white and cut-short files refused, and the limits.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

#include "painter/canvas/colorvalue.h"
#include "painter/canvas/picturereader.h"
#include "tests/painter/bitmap_maker.h"

namespace painter {
namespace {

// Lays the picture out as one vector of colour values per row, so a failed comparison prints the
// whole grid; colours pass through toColorValue, where the opaque red of the transparency test
// reads 0x0000FF.
std::vector<std::vector<uint32_t>> colours(const QImage& picture) {
    std::vector<std::vector<uint32_t>> rows(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) rows[y].push_back(uint32_t(toColorValue(picture.pixel(x, y))));
    return rows;
}

// The PNG chunk check, so that a header changed by a test stays a valid one.
uint32_t crc32(const std::string& bytes, std::size_t from, std::size_t to) {
    // Bitwise reflected CRC-32 with polynomial 0xEDB88320, starting from all ones and inverted at
    // the end, as PNG chunks use; it covers the bytes from `from` up to but not including `to`.
    uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= uint8_t(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// Encodes through Qt into memory; a quality of -1 leaves Qt's default, and a failed save marks the
// test but still returns the bytes, possibly none.
std::string encoded(const QImage& picture, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&out, format, quality));
    return bytes.toStdString();
}

// Each sample either carries no refusal, and must read as a bmp in RGB32 with exactly the expected
// colours, or names a phrase that the reason must contain on a single line.
TEST(PictureReader, ReadsEveryBitmapLayoutExactlyOrRefusesItWithTheReason) {
    for (const bitmap_maker::Sample& sample : bitmap_maker::samples()) {
        const PictureRead read = readPicture(sample.bytes);
        if (sample.refusal.empty()) {
            ASSERT_TRUE(read.ok()) << sample.name << ": " << read.problem;
            EXPECT_EQ(read.format, "bmp");
            EXPECT_EQ(read.picture.format(), QImage::Format_RGB32) << sample.name;
            EXPECT_EQ(colours(read.picture), sample.expected) << sample.name;
        } else {
            EXPECT_FALSE(read.ok()) << sample.name;
            EXPECT_NE(read.problem.find(sample.refusal), std::string::npos) << sample.name << ": " << read.problem;
            EXPECT_EQ(read.problem.find('\n'), std::string::npos) << sample.name;
        }
    }
}

// The pixel-buffer reader must agree with readPicture on success and on the reason, also for a
// half-transparent PNG, a cut one and an empty file; pictures are compared only when both read.
TEST(PictureReader, ReadingIntoThePixelBufferGivesTheSamePicturesAndTheSameReasons) {
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    for (const bitmap_maker::Sample& sample : bitmap_maker::samples()) files.emplace_back(sample.name, sample.bytes);
    QImage transparent(3, 2, QImage::Format_ARGB32);
    transparent.fill(qRgba(200, 10, 30, 128));
    files.emplace_back("PNG", encoded(transparent, "PNG"));
    // Forty bytes keep the 8-byte signature and the whole 25-byte IHDR chunk, so the cut falls
    // after the header.
    files.emplace_back("cut PNG", encoded(transparent, "PNG").substr(0, 40));
    files.emplace_back("empty", "");
    for (const auto& [name, bytes] : files) {
        const PictureRead picture = readPicture(bytes);
        const PixelRead pixels = readPicturePixels(bytes);
        ASSERT_EQ(pixels.ok(), picture.ok()) << name;
        EXPECT_EQ(pixels.problem, picture.problem) << name;
        if (!picture.ok()) continue;
        EXPECT_EQ(pixels.format, picture.format) << name;
        EXPECT_EQ(pixels.pixels.toImage(), picture.picture) << name;
    }
}

TEST(PictureReader, EveryCutOfAGoodBitmapIsRefusedNeverReadInPart) {
    for (const bitmap_maker::Sample& sample : bitmap_maker::samples()) {
        if (!sample.refusal.empty()) continue;
        for (std::size_t length = 0; length < sample.bytes.size(); ++length) {
            const PictureRead read = readPicture(std::string_view(sample.bytes).substr(0, length));
            // Only the padding of the last row may go.
            if (read.ok()) EXPECT_GE(length + 3, sample.bytes.size()) << sample.name << " cut to " << length;
            else EXPECT_FALSE(read.problem.empty());
        }
    }
}

// A fully transparent pixel must come out white and an opaque one keep its colour, with alpha
// dropped from the RGB32 result.
TEST(PictureReader, PutsTransparencyOnWhiteAndNamesTheFormat) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(255, 0, 0, 255));
    const PictureRead read = readPicture(encoded(picture, "PNG"));
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.format, "png");
    EXPECT_EQ(read.picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(colours(read.picture), (std::vector<std::vector<uint32_t>>{{0xFFFFFF, 0x0000FF}}));
}

TEST(PictureReader, RefusesCutShortAndDamagedPngAndJpegWithoutAWordOnTheTerminal) {
    // A 64 x 64 gradient gives both encoders enough data that half a file stops inside the pixel
    // data.
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 255));
    const std::string png = encoded(picture, "PNG"), jpeg = encoded(picture, "JPEG", 90);
    std::string damagedPng = png;
    // Flips bits forty bytes past the IDAT tag, inside the compressed data, leaving that chunk's
    // CRC unchanged.
    damagedPng[png.find("IDAT") + 40] ^= 0x55;
    const std::pair<std::string, std::string> cases[] = {
        {png.substr(0, png.size() / 2), "the PNG data is cut short"},
        {jpeg.substr(0, jpeg.size() / 2), "the JPEG data is cut short"},
        {damagedPng, "the PNG data is damaged: IDAT: "},  // and libpng's reason
    };
    // The whole files must read, so the refusals below come from the cuts and the damage alone.
    ASSERT_TRUE(readPicture(png).ok());
    ASSERT_TRUE(readPicture(jpeg).ok());

    // Neither Qt's messages nor what libraries print on their own reach the terminal.
    static int logged = 0;
    // The handler counts every Qt message; logged is static so that the capture-free lambda, which
    // must convert to a plain function pointer, can reach it.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++logged; });
    // Flushes first so output buffered earlier goes to the real terminal, then points descriptor 2
    // at a temporary file, keeping a copy to restore afterwards.
    std::fflush(stderr);
    std::FILE* terminal = std::tmpfile();
    const int savedStandardError = ::dup(2);
    ::dup2(::fileno(terminal), 2);
    std::vector<std::string> problems;
    for (const auto& [bytes, problem] : cases) problems.push_back(readPicture(bytes).problem);
    // Flushes again so anything buffered during the reads lands in the temporary file before
    // descriptor 2 is restored.
    std::fflush(stderr);
    ::dup2(savedStandardError, 2);
    ::close(savedStandardError);
    qInstallMessageHandler(previous);
    // No Qt message and no byte written to standard error may have come from the three reads.
    EXPECT_EQ(logged, 0);
    EXPECT_EQ(std::ftell(terminal), 0);
    std::fclose(terminal);
    // Only the start of each reason is compared, since the damaged case goes on with libpng's own
    // words.
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_EQ(problems[i].substr(0, cases[i].second.size()), cases[i].second) << problems[i];
}

TEST(PictureReader, RefusesPicturesPastTheLimitsBeforeDecodingThem) {
    // A PNG header that claims 6000 x 6000: refused by its size, not by what follows.
    const std::string big = encoded(QImage(6000, 1, QImage::Format_RGB32), "PNG");
    std::string claim = big;
    // Bytes 20 to 23 hold the IHDR height, after 8 of signature, 4 of length, 4 of type and 4 of
    // width; the width stays the 6000 of the encoded picture.
    bitmap_maker::putU32(claim, 20, 0x70170000);  // the height 6000, big-endian
    const uint32_t crc = crc32(claim, 12, 29);      // over the chunk type and the 13 bytes of IHDR
    // The new check is written high byte first into bytes 29 to 32, right after the 17 bytes it
    // covers.
    for (int i = 0; i < 4; ++i) claim[29 + i] = char(crc >> (24 - 8 * i));
    PictureRead read = readPicture(claim);
    EXPECT_EQ(read.problem, "6000 x 6000 is more than the 128 MB a picture may take");

    const std::string button = encoded(QImage(1100, 20, QImage::Format_RGB32), "PNG");
    // A picture 1100 wide breaks only the button limits; under the default limits it reads.
    read = readPicture(button, buttonPictureLimits());
    EXPECT_EQ(read.problem, "1100 x 20 is larger than the 1024 x 1024 a button picture may be");
    EXPECT_TRUE(readPicture(button).ok());

    PictureLimits small;
    small.largestFile = 1000;
    // Under a 1000-byte limit a 1001-byte file is refused for its size, whatever it holds.
    read = readPicture(std::string(1001, 'B'), small);
    EXPECT_EQ(read.problem, "it holds more than 1000 bytes");
    EXPECT_EQ(readPicture("").problem, "the file is empty");
    // A GIF signature alone must be refused with some reason, and text that is no picture must be
    // called not a picture.
    EXPECT_NE(readPicture("GIF89a").problem, "");
    EXPECT_NE(readPicture("plain text, no picture").problem.find("not a picture"), std::string::npos);
}

TEST(PictureReader, ReadsFilesAndStreamsOnlyUpToTheLimit) {
    PictureLimits limits;
    // 1 << 20 is 1,048,576 bytes, which the reason writes as 1 MB; /dev/zero never ends, so the
    // read must stop at the limit.
    limits.largestFile = std::size_t(1) << 20;
    EXPECT_EQ(readPictureFile("/dev/zero", limits).problem, "it holds more than 1 MB");
    QTemporaryDir dir;
    // A folder and a missing file are refused with the system's own error text; the last call uses
    // the default limits.
    EXPECT_EQ(readPictureFile(dir.path().toStdString(), limits).problem, "Is a directory");
    EXPECT_EQ(readPictureFile(dir.filePath("none.bmp").toStdString()).problem, "No such file or directory");
}

}  // namespace
}  // namespace painter
