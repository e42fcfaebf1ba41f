// The one way pictures come into the painter and zoltc: the Open window and its preview, the
// canvas, the tool pictures and the command line all read through readPicture, with the same
// limits and the same one-line reasons for what is refused.
//
//     PictureRead read = readPictureFile(path);
//     if (!read.ok()) tell the user read.problem;   // "the file is cut short: ..."
//     else use read.picture (32-bit, opaque: transparency is put on white)
//
// readPicturePixels reads into the pixel buffer's layout instead, for a picture that goes to an
// effect and back to a file: a bitmap is decoded straight into it, with nothing in between.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "painter/canvas/pixelbuffer.h"

namespace painter {

struct PictureLimits {
    // Bytes the picture may take at 4 bytes a pixel.
    std::int64_t largestPicture = std::int64_t(128) << 20;
    // Neither side may be longer than this; 0 for no limit of its own.
    int largestSide = 0;
    // Bytes read from a file or a stream before it is refused.
    std::size_t largestFile = std::size_t(512) << 20;
    // What the messages call the picture: "6000 x 6000 is more than the 128 MB a picture may take".
    const char* what = "a picture";
};

// The limits of a palette button's picture.
PictureLimits buttonPictureLimits();

struct PictureRead {
    QImage picture;       // Format_RGB32; null when the picture was refused
    std::string problem;  // when refused: the reason, one line, no file name
    std::string format;   // "bmp", "png", "jpeg" or "gif"
    bool ok() const { return !picture.isNull(); }
};

struct PixelRead {
    PixelBuffer pixels;   // empty when the picture was refused
    std::string problem;  // as in PictureRead
    std::string format;
    bool ok() const { return pixels.width() > 0; }
};

// Bitmaps are decoded here; PNG, JPEG and GIF by Qt's image readers, whose own warnings are taken
// in as reasons instead of reaching the terminal.
PictureRead readPicture(std::string_view bytes, const PictureLimits& limits = {});

// A file (or a device or pipe) read to its end, at most limits.largestFile bytes of it.
PictureRead readPictureFile(const std::string& path, const PictureLimits& limits = {});

// The same pictures, the same limits and reasons, in the pixel buffer's layout.
PixelRead readPicturePixels(std::string_view bytes, const PictureLimits& limits = {});
PixelRead readPicturePixelsFile(const std::string& path, const PictureLimits& limits = {});

// "" when a picture of that size fits the limits, else the reason.
std::string sizeProblem(std::int64_t width, std::int64_t height, const PictureLimits& limits);

}  // namespace painter
