// The pixel buffer: pictures to and from 24-bit bitmap file images.
#include "painter/canvas/pixelbuffer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace painter {
namespace {

void writeU32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    bytes_.resize(kHeaderSize + size_t(stride()) * height_);
    writeHeader();
}

PixelBuffer PixelBuffer::ofBitmapFile(std::string file, int width, int height) {
    PixelBuffer buffer;
    buffer.width_ = width;
    buffer.height_ = height;
    buffer.bytes_ = std::move(file);
    // The last row's padding may be missing from the file, and bytes after the pixels stay out.
    buffer.bytes_.resize(kHeaderSize + size_t(buffer.stride()) * height);
    buffer.writeHeader();
    if (const int padding = buffer.stride() - 3 * width)
        for (int row = 0; row < height; ++row) std::memset(buffer.bottomUpRow(row) + 3 * width, 0, size_t(padding));
    return buffer;
}

PixelBuffer::PixelBuffer(const QImage& picture) : PixelBuffer(picture.width(), picture.height()) {
    copyFrom(picture);
}

void PixelBuffer::writeHeader() {
    unsigned char* h = data();
    std::memset(h, 0, kHeaderSize);
    h[0] = 'B', h[1] = 'M';
    writeU32(h + 2, uint32_t(bytes_.size()));
    writeU32(h + 10, kHeaderSize);
    writeU32(h + 14, 40);
    writeU32(h + 18, uint32_t(width_));
    writeU32(h + 22, uint32_t(height_));
    h[26] = 1;   // planes
    h[28] = 24;  // bits per pixel
    writeU32(h + 34, uint32_t(stride() * height_));
    writeU32(h + 38, 2835);  // 72 dots per inch
    writeU32(h + 42, 2835);
}

// Four pixels are twelve bytes of the buffer: three little-endian words, taken apart into the
// picture's four 0xAARRGGBB (or put together from them) with shifts; a row's last few pixels go
// one by one. Nothing is read or written past a row.
static_assert(std::endian::native == std::endian::little);

void PixelBuffer::copyFrom(const QImage& picture) {
    if (holds_ != 0 && picture.cacheKey() == holds_) return;
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    // The sizes in locals: stores through the rows could otherwise change them for all the compiler knows.
    const int width = width_, height = height_;
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        unsigned char* out = data() + kHeaderSize + size_t(height - 1 - y) * stride();
        int x = 0;
        for (; x + 4 <= width; x += 4, out += 12) {
            const uint32_t words[3] = {(in[x] & 0xFFFFFFu) | in[x + 1] << 24,
                                       (in[x + 1] >> 8 & 0xFFFFu) | in[x + 2] << 16,
                                       (in[x + 2] >> 16 & 0xFFu) | in[x + 3] << 8};
            std::memcpy(out, words, 12);
        }
        for (; x < width; ++x, out += 3) {
            out[0] = static_cast<unsigned char>(qBlue(in[x]));
            out[1] = static_cast<unsigned char>(qGreen(in[x]));
            out[2] = static_cast<unsigned char>(qRed(in[x]));
        }
    }
    holds_ = picture.cacheKey();
}

void PixelBuffer::load(const QImage& picture) {
    if (picture.width() == width_ && picture.height() == height_) copyFrom(picture);
    else *this = PixelBuffer(picture);
}

void PixelBuffer::copyInto(QImage& picture) const {
    if (picture.width() != width_ || picture.height() != height_) return;  // a picture not made (no memory)
    const int width = width_, height = height_;  // in locals, as in copyFrom
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = data() + kHeaderSize + size_t(height - 1 - y) * stride();
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        int x = 0;
        for (; x + 4 <= width; x += 4, in += 12) {
            uint32_t words[3];
            std::memcpy(words, in, 12);
            out[x] = words[0] | 0xFF000000u;
            out[x + 1] = words[0] >> 24 | words[1] << 8 | 0xFF000000u;
            out[x + 2] = words[1] >> 16 | words[2] << 16 | 0xFF000000u;
            out[x + 3] = words[2] >> 8 | 0xFF000000u;
        }
        for (; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
    // Written now, the picture's key stays until it is written to again.
    holds_ = picture.cacheKey();
}

QImage PixelBuffer::toImage() const {
    QImage picture(width_, height_, QImage::Format_RGB32);
    if (!picture.isNull()) copyInto(picture);
    return picture;
}

}  // namespace painter
