// Picture files: read through the one picture reader, written as bitmaps from the pixel buffer
// as it stands and as PNG or JPEG through Qt's writers.
#include "painter/canvas/imagefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

#include "painter/canvas/picturereader.h"
#include "painter/canvas/pixelbuffer.h"

namespace painter {
namespace {

bool failed(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

// The bytes go to a temporary file renamed over the old one only when all of them are written.
bool writeBytes(const QString& path, const char* bytes, qint64 size, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes, size) != size || !file.commit())
        return failed(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

// Why a picture is not written in that format; empty for "bmp", "png" and "jpeg".
QString formatProblem(const QString& path, const QString& format) {
    if (format == QLatin1String("bmp") || format == QLatin1String("png") || format == QLatin1String("jpeg")) return {};
    return format.isEmpty() ? QStringLiteral("%1: the name must end in .bmp, .png or .jpg").arg(path)
                            : QStringLiteral("%1: pictures are not written as %2").arg(path, format.toUpper());
}

// PNG and JPEG through Qt's writers.
bool writeEncoded(const QString& path, const QImage& picture, QString* error, const QString& format) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (!picture.save(&out, format.toLatin1().constData()))
        return failed(error, QStringLiteral("cannot encode %1 as %2").arg(path, format.toUpper()));
    return writeBytes(path, bytes.constData(), bytes.size(), error);
}

}  // namespace

QImage readImageFile(const QString& path, QString* error) {
    PictureRead read = readPictureFile(path.toStdString());
    if (!read.ok()) failed(error, QStringLiteral("%1: %2").arg(path, QString::fromStdString(read.problem)));
    return std::move(read.picture);
}

QString formatForName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png")) return suffix;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return QStringLiteral("jpeg");
    return {};
}

bool writeImageFile(const QString& path, const QImage& picture, QString* error, QString format) {
    if (format.isEmpty()) format = formatForName(path);
    if (const QString why = formatProblem(path, format); !why.isEmpty()) return failed(error, why);
    if (format == QLatin1String("bmp")) return writeImageFile(path, PixelBuffer(picture), error, format);
    return writeEncoded(path, picture, error, format);
}

bool writeImageFile(const QString& path, const PixelBuffer& pixels, QString* error, QString format) {
    if (format.isEmpty()) format = formatForName(path);
    if (const QString why = formatProblem(path, format); !why.isEmpty()) return failed(error, why);
    if (format != QLatin1String("bmp")) return writeEncoded(path, pixels.toImage(), error, format);
    const std::span<const unsigned char> bytes = pixels.bytes();
    return writeBytes(path, reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()), error);
}

}  // namespace painter
