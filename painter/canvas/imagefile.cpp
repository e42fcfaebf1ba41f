// Picture files: read through the one picture reader, written as bitmaps through the pixel buffer
// and as PNG or JPEG through Qt's writers.
#include "imagefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

#include "picturereader.h"
#include "pixelbuffer.h"

namespace painter {
namespace {

bool failed(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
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
    QByteArray bytes;
    if (format == QLatin1String("bmp")) {
        const PixelBuffer buffer(picture);
        bytes = QByteArray(reinterpret_cast<const char*>(buffer.bytes().data()), qsizetype(buffer.bytes().size()));
    } else if (format == QLatin1String("png") || format == QLatin1String("jpeg")) {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!picture.save(&out, format.toLatin1().constData()))
            return failed(error, QStringLiteral("cannot encode %1 as %2").arg(path, format.toUpper()));
    } else {
        return failed(error, format.isEmpty() ? QStringLiteral("%1: the name must end in .bmp, .png or .jpg").arg(path)
                                              : QStringLiteral("%1: pictures are not written as %2").arg(path, format.toUpper()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

}  // namespace painter
