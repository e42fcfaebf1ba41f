// The 24-bit bitmap file image an effect works on in memory: a 54-byte header, then rows
// bottom-up of blue, green, red, each padded to 4 bytes.
#pragma once

#include <QImage>
#include <vector>

#include "hosts.h"

namespace painter {

class PixelBuffer {
public:
    static constexpr int kHeaderSize = 54;

    PixelBuffer() = default;
    // The file image of a picture.
    explicit PixelBuffer(const QImage& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return (3 * width_ + 3) / 4 * 4; }
    const std::vector<unsigned char>& bytes() const { return bytes_; }
    // The view the engine's "point" and "color" use.
    zolt::PixelBuffer view() { return {bytes_.data(), width_, height_}; }

    QImage toImage() const;
    // Loads the pixels back into a picture of the same size (no allocation on the way).
    void copyInto(QImage& picture) const;
    // Writes the pixels of a picture of the same size into this buffer.
    void copyFrom(const QImage& picture);

private:
    void writeHeader();

    std::vector<unsigned char> bytes_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace painter
