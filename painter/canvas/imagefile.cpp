// Picture files: bitmaps through the pixel buffer, the rest through Qt's image readers.
#include "imagefile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include "pixelbuffer.h"

namespace painter {
namespace {

bool failed(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

QImage readImageFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("BM")) {
        PixelBuffer buffer;
        std::string reason;
        if (buffer.loadBitmapFile(bytes.toStdString(), &reason)) return buffer.toImage();
        failed(error, QStringLiteral("%1: %2").arg(path, QString::fromStdString(reason)));
        return {};
    }
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) failed(error, QStringLiteral("%1 is not a picture this program reads").arg(path));
    else if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    return picture;
}

bool writeImageFile(const QString& path, const QImage& picture, QString* error) {
    QByteArray bytes;
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        const PixelBuffer buffer(picture);
        bytes = QByteArray(reinterpret_cast<const char*>(buffer.bytes().data()), qsizetype(buffer.bytes().size()));
    } else if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!picture.save(&out, "PNG")) return failed(error, QStringLiteral("cannot encode %1 as PNG").arg(path));
    } else {
        return failed(error, QStringLiteral("%1: the name must end in .bmp or .png").arg(path));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

}  // namespace painter
