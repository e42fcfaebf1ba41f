// libFuzzer target over the picture reader: any bytes are read as a picture file, bitmaps by our
// own decoder and the other kinds through Qt. A picture read is 32-bit, within the limits, and a
// bitmap written from it reads back to the same pixels; a refusal gives one line of reason.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "painter/canvas/picturereader.h"
#include "painter/canvas/pixelbuffer.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void readWithin(std::string_view bytes, const painter::PictureLimits& limits) {
    const painter::PictureRead read = painter::readPicture(bytes, limits);
    if (!read.ok()) {
        check(!read.problem.empty() && read.problem.find('\n') == std::string::npos);
        return;
    }
    const QImage& picture = read.picture;
    check(picture.format() == QImage::Format_RGB32);
    check(painter::sizeProblem(picture.width(), picture.height(), limits).empty());
    if (read.format != "bmp") return;
    // What was read is written as the painter writes bitmaps and read again unchanged.
    const painter::PixelBuffer written(picture);
    const auto& file = written.bytes();
    const painter::PictureRead again =
        painter::readPicture(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), limits);
    check(again.ok() && again.picture == picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Smaller pictures than the programs allow keep every run short.
    painter::PictureLimits limits;
    limits.largestPicture = std::int64_t(16) << 20;
    readWithin(bytes, limits);
    readWithin(bytes, painter::buttonPictureLimits());
    return 0;
}
