// Reading and writing picture files. Writes go to a temporary file renamed into place, so a
// failed write leaves the old file as it was.
#pragma once

#include <QImage>
#include <QString>

namespace painter {

// Any picture Qt reads; bitmaps of 1, 4, 8 and 24 bits through the pixel buffer's own reader.
// A null image, with the reason in `error`, when the file cannot be read.
QImage readImageFile(const QString& path, QString* error = nullptr);

// A 24-bit bitmap for names ending in ".bmp", PNG for ".png" (either case). False, with the
// reason, when the name has another ending or the file cannot be written.
bool writeImageFile(const QString& path, const QImage& picture, QString* error = nullptr);

}  // namespace painter
