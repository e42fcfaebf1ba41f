// The pixel buffer: pictures to and from 24-bit bitmap file images.
#include "pixelbuffer.h"

#include <algorithm>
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

void PixelBuffer::copyFrom(const QImage& picture) {
    if (holds_ != 0 && picture.cacheKey() == holds_) return;
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        unsigned char* out = bytes_.data() + kHeaderSize + size_t(height_ - 1 - y) * stride();
        for (int x = 0; x < width_; ++x, out += 3) {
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
    for (int y = 0; y < height_; ++y) {
        const unsigned char* in = bytes_.data() + kHeaderSize + size_t(height_ - 1 - y) * stride();
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width_; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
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
