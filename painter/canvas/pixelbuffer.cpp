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

PixelBuffer::PixelBuffer(const QImage& picture) : PixelBuffer(picture.width(), picture.height()) {
    copyFrom(picture);
}

void PixelBuffer::writeHeader() {
    unsigned char* h = bytes_.data();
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

// A pixel's blue, green and red bytes read as one little-endian word hold the picture's 0xRRGGBB;
// the conversions below move whole words, each a byte longer than the pixel, and leave the last
// pixel of a row to a narrow copy, so that nothing is read or written past a row.
static_assert(std::endian::native == std::endian::little);

void PixelBuffer::copyFrom(const QImage& picture) {
    if (holds_ != 0 && picture.cacheKey() == holds_) return;
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    if (width_ > 0)
        for (int y = 0; y < height_; ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            unsigned char* out = bytes_.data() + kHeaderSize + size_t(height_ - 1 - y) * stride();
            // Each word's top byte lands on the next pixel's blue, which that pixel then writes.
            for (int x = 0; x < width_ - 1; ++x, out += 3) std::memcpy(out, &in[x], 4);
            const uint32_t last = in[width_ - 1];
            std::memcpy(out, &last, 3);
        }
    holds_ = picture.cacheKey();
}

void PixelBuffer::load(const QImage& picture) {
    if (picture.width() == width_ && picture.height() == height_) copyFrom(picture);
    else *this = PixelBuffer(picture);
}

void PixelBuffer::copyInto(QImage& picture) const {
    if (picture.width() != width_ || picture.height() != height_) return;  // a picture not made (no memory)
    if (width_ > 0)
        for (int y = 0; y < height_; ++y) {
            const unsigned char* in = bytes_.data() + kHeaderSize + size_t(height_ - 1 - y) * stride();
            QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < width_ - 1; ++x, in += 3) {
                uint32_t word;
                std::memcpy(&word, in, 4);
                out[x] = word | 0xFF000000u;  // the next pixel's blue, in the top byte, becomes the opaque alpha
            }
            out[width_ - 1] = qRgb(in[2], in[1], in[0]);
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
