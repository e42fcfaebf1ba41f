// Reading and writing picture files. Writes go to a temporary file renamed into place, so a
// failed write leaves the old file as it was.
#pragma once

#include <QImage>
#include <QString>

#include "painter/canvas/pixelbuffer.h"

namespace painter {

// The picture of a file through readPictureFile; a null image, with "PATH: reason" in `error`,
// when it is refused.
QImage readImageFile(const QString& path, QString* error = nullptr);

// The picture format a file name asks for by its ending: "bmp", "png" or "jpeg" (either case,
// ".jpg" too); empty for any other name.
QString formatForName(const QString& path);

// A 24-bit bitmap, PNG or JPEG: `format` ("bmp", "png" or "jpeg"), or when it is empty what
// formatForName says. False, with the reason, for another format or when the file cannot be written.
bool writeImageFile(const QString& path, const QImage& picture, QString* error = nullptr, QString format = {});
// The same from the pixel buffer: a bitmap is its bytes as they stand.
bool writeImageFile(const QString& path, const PixelBuffer& pixels, QString* error = nullptr, QString format = {});

}  // namespace painter
