// Bitmap files ("BM") of every layout the painter reads, decoded exactly or refused with a reason.
#pragma once

#include <string>
#include <string_view>

#include "painter/canvas/picturereader.h"

namespace painter {

// Reads 1, 2, 4 and 8 bits through a colour table, 16, 24 and 32 bits directly or through bit
// masks of any width and place, RLE8 and RLE4; Windows headers of 40 to 124 bytes and OS/2
// headers of 12 and 16 to 64 bytes. An alpha channel is put on white. The pixels go straight
// into the pixel buffer's layout: a 24-bit file's rows are copied as they stand.
PixelRead decodeBitmap(std::string_view file, const PictureLimits& limits);
// The same; a plain 24-bit file (rows bottom-up, pixels from byte 54) becomes the pixel buffer
// itself, without a copy.
PixelRead decodeBitmap(std::string&& file, const PictureLimits& limits);

}  // namespace painter
