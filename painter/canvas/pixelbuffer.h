// The 24-bit bitmap file image an effect works on in memory: a 54-byte header, then rows
// bottom-up of blue, green, red, each padded to 4 bytes. Pictures are read into it and bitmaps
// written from it as they stand.
#pragma once

#include <QImage>
#include <span>
#include <string>

#include "engine/hosts.h"

namespace painter {

class PixelBuffer {
public:
    static constexpr int kHeaderSize = 54;

    PixelBuffer() = default;
    // A black picture of that size.
    PixelBuffer(int width, int height);
    // The file image of a picture.
    explicit PixelBuffer(const QImage& picture);
    // A 24-bit bitmap file whose rows are laid out as this buffer's are (bottom-up, from byte 54)
    // becomes the buffer as it stands: its header is rewritten, row padding cleared and its length
    // made the buffer's, and no pixel is copied.
    static PixelBuffer ofBitmapFile(std::string file, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return (3 * width_ + 3) / 4 * 4; }
    std::span<const unsigned char> bytes() const { return {data(), bytes_.size()}; }
    // The view the engine's "point" and "color" use.
    zolt::PixelBuffer view() {
        forgetPicture();
        return {data(), width_, height_};
    }
    // Row `fromBottom` of the file image (0 is the picture's bottom row), for decoders.
    unsigned char* bottomUpRow(int fromBottom) {
        forgetPicture();
        return data() + kHeaderSize + std::size_t(fromBottom) * std::size_t(stride());
    }

    QImage toImage() const;
    // Loads the pixels back into a picture of the same size (no allocation on the way).
    void copyInto(QImage& picture) const;
    // Writes the pixels of a picture of the same size into this buffer.
    void copyFrom(const QImage& picture);
    // Becomes the file image of a picture of any size.
    void load(const QImage& picture);

private:
    void writeHeader();
    unsigned char* data() { return reinterpret_cast<unsigned char*>(bytes_.data()); }
    const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(bytes_.data()); }
    void forgetPicture() { holds_ = 0; }

    std::string bytes_;  // a string, so that a file read into one becomes the buffer as it stands
    int width_ = 0;
    int height_ = 0;
    // The cache key of the picture whose pixels this buffer holds unchanged, 0 for none. A
    // picture changes its key whenever it is written to, so while the key matches, loading that
    // picture again converts nothing: an effect after an effect, or writing a file after one.
    mutable qint64 holds_ = 0;
};

}  // namespace painter
