// The pixel buffer: pictures to and from 24-bit bitmap file images, and indexed bitmaps converted
// through their colour table.
#include "pixelbuffer.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace painter {
namespace {

// Larger pictures are refused rather than allocated: 2^28 bytes of pixels.
constexpr int64_t kMaxPixelBytes = int64_t(1) << 28;

uint32_t readU32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t readU16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

void writeU32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

PixelBuffer::PixelBuffer(const QImage& picture) : width_(picture.width()), height_(picture.height()) {
    bytes_.resize(kHeaderSize + size_t(stride()) * height_);
    writeHeader();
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
}

void PixelBuffer::copyInto(QImage& picture) const {
    for (int y = 0; y < height_; ++y) {
        const unsigned char* in = bytes_.data() + kHeaderSize + size_t(height_ - 1 - y) * stride();
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width_; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
}

QImage PixelBuffer::toImage() const {
    QImage picture(width_, height_, QImage::Format_RGB32);
    copyInto(picture);
    return picture;
}

bool PixelBuffer::loadBitmapFile(const std::string& file, std::string* error) {
    if (file.size() < kHeaderSize || file[0] != 'B' || file[1] != 'M') return fail(error, "not a bitmap file");
    const uint32_t infoSize = readU32(file, 14);
    const int bits = infoSize >= 40 ? readU16(file, 28) : 0;
    const uint32_t compression = infoSize >= 40 ? readU32(file, 30) : 0;
    if (infoSize >= 40 && compression == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 24))
        return convertIndexed(file, bits, error);
    // High-colour, compressed and old-style bitmaps: Qt decodes them.
    const QImage decoded = QImage::fromData(QByteArray::fromRawData(file.data(), qsizetype(file.size())), "BMP");
    if (decoded.isNull()) return fail(error, "the bitmap cannot be read");
    *this = PixelBuffer(decoded);
    return true;
}

// Uncompressed bitmaps of 1, 4, 8 and 24 bits; rows may be stored bottom-up or top-down.
bool PixelBuffer::convertIndexed(const std::string& file, int bits, std::string* error) {
    const int32_t width = int32_t(readU32(file, 18)), signedHeight = int32_t(readU32(file, 22));
    if (width <= 0 || signedHeight == 0 || signedHeight == INT32_MIN) return fail(error, "the bitmap has no pixels");
    const int64_t height = signedHeight < 0 ? -int64_t(signedHeight) : signedHeight;
    const int64_t sourceStride = (int64_t(width) * bits + 31) / 32 * 4;
    if (sourceStride * height > kMaxPixelBytes || (int64_t(width) * 3 + 3) * height > kMaxPixelBytes)
        return fail(error, "the bitmap is too large");
    const uint64_t pixels = readU32(file, 10);
    if (pixels + uint64_t(sourceStride * height) > file.size()) return fail(error, "the bitmap file is cut short");
    // The colour table follows the information header: blue, green, red, reserved per entry.
    const size_t table = 14 + size_t(readU32(file, 14));
    const uint32_t used = readU32(file, 46);
    const int64_t entries = bits == 24 ? 0 : (used > 0 && used < (1u << bits) ? used : (1u << bits));
    if (bits != 24 && table + size_t(entries) * 4 > std::min<uint64_t>(pixels, file.size()))
        return fail(error, "the bitmap's colour table is cut short");

    width_ = width;
    height_ = int(height);
    bytes_.assign(kHeaderSize + size_t(stride()) * height_, 0);
    writeHeader();
    for (int y = 0; y < height_; ++y) {
        // Row y from the bottom of both images.
        const int64_t sourceRow = signedHeight > 0 ? y : height - 1 - y;
        const unsigned char* in = reinterpret_cast<const unsigned char*>(file.data()) + pixels + sourceRow * sourceStride;
        unsigned char* out = bytes_.data() + kHeaderSize + size_t(y) * stride();
        for (int x = 0; x < width_; ++x, out += 3) {
            if (bits == 24) {
                std::memcpy(out, in + 3 * x, 3);
                continue;
            }
            // The most significant bits hold the leftmost pixel.
            const int perByte = 8 / bits;
            const int shift = 8 - bits * (x % perByte + 1);
            const int index = (in[x / perByte] >> shift) & ((1 << bits) - 1);
            if (index >= entries) continue;  // outside a short table: black
            std::memcpy(out, file.data() + table + 4 * size_t(index), 3);
        }
    }
    return true;
}

}  // namespace painter
