// The picture reader: bitmaps by our own decoder, the other kinds by Qt's image readers with
// their sizes checked before decoding and their warnings turned into reasons.
#include "painter/canvas/picturereader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <cstdio>
#include <new>
#include <vector>

#include <unistd.h>

#include "painter/canvas/bitmapdecoder.h"
#include "text/wholefile.h"

namespace painter {
namespace {

// A PictureRead with a null picture, so ok() is false, carrying the one-line reason.
PictureRead refused(std::string why) {
    PictureRead read;
    read.problem = std::move(why);
    return read;
}

// While it lives, Qt's messages (libpng's and libjpeg's complaints among them) are kept here
// instead of being printed.
class CapturedMessages {
public:
    // Installs take as Qt's handler and keeps the previous one to put back; current_ is how the
    // static take finds where to store.
    CapturedMessages() : previous_(qInstallMessageHandler(&CapturedMessages::take)) { current_ = this; }
    ~CapturedMessages() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    const std::vector<QString>& messages() const { return messages_; }
    void add(const QString& message) { messages_.push_back(message); }
    bool any(const QString& part) const {
        for (const QString& m : messages_)
            if (m.contains(part, Qt::CaseInsensitive)) return true;
        return false;
    }

private:
    // A message that arrives while no capture is live (current_ null) is dropped; its type and
    // context are ignored.
    static void take(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (current_) current_->messages_.push_back(message);
    }
    static inline CapturedMessages* current_ = nullptr;
    QtMessageHandler previous_;
    std::vector<QString> messages_;
};

// libpng's errors go to the standard error stream directly: while this lives, that stream is
// a temporary file whose text the reader takes as the reason.
class CapturedStandardError {
public:
    // stderr is flushed first so text already buffered reaches the real stream, not the file; if
    // tmpfile, dup or dup2 fails, descriptor 2 is left as it was.
    CapturedStandardError() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        if (!file_) return;
        saved_ = ::dup(2);
        if (saved_ < 0 || ::dup2(::fileno(file_), 2) < 0) restore();
    }
    // Descriptor 2 is put back before the file is closed, so it never points at a closed file.
    ~CapturedStandardError() {
        restore();
        if (file_) std::fclose(file_);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // What was written, up to its first line break.
    QString firstLine() {
        // Restoring first flushes stderr into the file and gives the terminal back; fgets then
        // reads at most 255 characters, stopping at the first line break.
        restore();
        if (!file_) return {};
        char line[256] = {};
        std::rewind(file_);
        if (!std::fgets(line, sizeof line, file_)) return {};
        return QString::fromLocal8Bit(line).trimmed();
    }

private:
    void restore() {
        // saved_ below zero means nothing is redirected, so a second call does nothing.
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

// A PNG ends with its IEND chunk: one that stops before it is cut short.
bool pngCutShort(std::string_view bytes) {
    // Starts past the 8-byte signature; each chunk is a 4-byte big-endian length, a 4-byte type,
    // its data and a 4-byte CRC, so the next starts 12 + length further: IHDR at 8 with length 13
    // puts the next chunk at 33. Running out of bytes before an IEND type means cut short.
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const auto byte = [&](std::size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
        const uint64_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (bytes.substr(at + 4, 4) == "IEND") return false;
        at += 12 + length;
    }
    return true;
}

// "libpng error: IDAT: CRC error" -> "IDAT: CRC error".
std::string withoutLibraryName(const QString& message) {
    QString text = message.trimmed();
    // Only a message starting with "libpng" loses its text up to the first ": "; others stay
    // whole.
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    if (text.startsWith(QLatin1String("libpng")) && colon > 0) text = text.mid(colon + 2);
    return text.toStdString();
}

std::string kindName(const QByteArray& format) { return format == "jpeg" ? "JPEG" : format.toUpper().toStdString(); }

// A transparent picture is shown as it would stand on white paper.
QImage opaqueOnWhite(const QImage& picture) {
    // With no alpha the picture is only converted; with alpha it is painted over white. A white
    // image that cannot be made is returned null, which the caller reports as lack of memory.
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage white(picture.size(), QImage::Format_RGB32);
    if (white.isNull()) return white;
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, picture);
    painter.end();
    return white;
}

// What is wrong with the file whatever picture it holds.
std::string fileProblem(std::string_view bytes, const PictureLimits& limits) {
    if (bytes.empty()) return "the file is empty";
    if (bytes.size() > limits.largestFile) return "it holds more than " + mindloom::describeSize(limits.largestFile);
    return {};
}

bool isBitmap(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

PictureRead readWithQt(std::string_view bytes, const PictureLimits& limits) {
    // fromRawData does not copy, so `bytes` must stay alive while the reader uses the buffer.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    // Both captures start before the reader, so warnings from detecting the format are taken too;
    // they end in reverse order on every return.
    CapturedMessages messages;
    CapturedStandardError standardError;
    QImageReader reader(&device);
    const QByteArray format = reader.format();
    if (format.isEmpty()) return refused("it is not a picture this program reads (bitmap, PNG, JPEG or GIF)");
    if (format != "png" && format != "jpeg" && format != "gif")
        return refused("a picture of the kind \"" + format.toStdString() +
                       "\" is not read (bitmaps, PNG, JPEG and GIF are)");
    const std::string kind = kindName(format);
    // The chunk walk runs before decoding, so a PNG with no IEND is refused without being decoded.
    if (format == "png" && pngCutShort(bytes)) return refused("the PNG data is cut short");
    reader.setAutoTransform(true);
    // The header's size is checked before decoding, so a picture over the limits is refused before
    // its pixels are allocated; when the header gives no valid size, the check after decoding
    // still applies.
    const QSize size = reader.size();
    if (size.isValid())
        if (std::string why = sizeProblem(size.width(), size.height(), limits); !why.empty()) return refused(why);
    QImage picture;
    const bool read = reader.read(&picture);
    // The printed line joins Qt's messages so the checks below see libpng's stderr output as well.
    const QString printed = standardError.firstLine();
    if (!printed.isEmpty()) messages.add(printed);
    // Checked before whether the read succeeded, so a cut-short file is refused even when a
    // picture came back.
    if (messages.any(QStringLiteral("premature end")) || messages.any(QStringLiteral("truncated")))
        return refused("the " + kind + " data is cut short");
    // The first message containing "error" gives the reason; without one, the reader's own error
    // text does.
    if (!read || picture.isNull()) {
        for (const QString& m : messages.messages())
            if (m.contains(QLatin1String("error"), Qt::CaseInsensitive))
                return refused("the " + kind + " data is damaged: " + withoutLibraryName(m));
        return refused("the " + kind + " data cannot be decoded: " + reader.errorString().toStdString());
    }
    if (messages.any(QStringLiteral("libpng error"))) return refused("the PNG data is damaged");
    // Checked again on the decoded picture, which covers a header that gave no valid size.
    if (std::string why = sizeProblem(picture.width(), picture.height(), limits); !why.empty()) return refused(why);
    PictureRead result;
    result.picture = opaqueOnWhite(picture);
    if (result.picture.isNull()) return refused("there is not enough memory for the picture");
    result.format = format.toStdString();
    return result;
}

}  // namespace

// Sides up to 1024 and files up to 16 MB (16 << 20 bytes); largestPicture keeps its default.
PictureLimits buttonPictureLimits() {
    PictureLimits limits;
    limits.largestSide = 1024;
    limits.largestFile = std::size_t(16) << 20;
    limits.what = "a button picture";
    return limits;
}

// The side check runs only when largestSide is above 0. The area check allows largestPicture / 4
// pixels at 4 bytes each: the default 128 MB gives 33554432, so 6000 x 6000 = 36000000 is refused.
// The product is taken in 64 bits, so int-sized sides cannot overflow it.
std::string sizeProblem(std::int64_t width, std::int64_t height, const PictureLimits& limits) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (limits.largestSide > 0 && (width > limits.largestSide || height > limits.largestSide)) {
        const std::string side = std::to_string(limits.largestSide);
        return size + " is larger than the " + side + " x " + side + " " + limits.what + " may be";
    }
    if (width * height > limits.largestPicture / 4)
        return size + " is more than the " + mindloom::describeSize(std::size_t(limits.largestPicture)) + " " +
               limits.what + " may take";
    return {};
}

// File checks first; data starting with "BM" goes to the bitmap decoder, then to a QImage,
// anything else to Qt's readers.
PictureRead readPicture(std::string_view bytes, const PictureLimits& limits) {
    if (std::string why = fileProblem(bytes, limits); !why.empty()) return refused(why);
    if (!isBitmap(bytes)) return readWithQt(bytes, limits);
    const PixelRead read = decodeBitmap(bytes, limits);
    if (!read.ok()) return refused(read.problem);
    PictureRead result;
    result.picture = read.pixels.toImage();
    if (result.picture.isNull()) return refused("there is not enough memory for the picture");
    result.format = read.format;
    return result;
}

PictureRead readPictureFile(const std::string& path, const PictureLimits& limits) {
    const mindloom::WholeFile file = mindloom::readWholeFile(path, limits.largestFile);
    if (!file.ok) return refused(file.problem);
    return readPicture(file.bytes, limits);
}

namespace {

// `owned`, when given, holds `bytes`, which a bitmap may take over as its pixel buffer.
PixelRead readPixels(std::string_view bytes, std::string* owned, const PictureLimits& limits) {
    PixelRead result;
    if (std::string why = fileProblem(bytes, limits); !why.empty()) {
        result.problem = std::move(why);
        return result;
    }
    // With an owner the file's string is moved into the decoder, which may keep it as the pixel
    // buffer; `bytes` points into that string and is not used after the move.
    if (isBitmap(bytes)) return owned ? decodeBitmap(std::move(*owned), limits) : decodeBitmap(bytes, limits);
    const PictureRead read = readWithQt(bytes, limits);
    result.problem = read.problem;
    result.format = read.format;
    if (read.ok()) {
        // Making the pixel buffer allocates; an allocation failure becomes the same memory reason
        // as elsewhere.
        try {
            result.pixels = PixelBuffer(read.picture);
        } catch (const std::bad_alloc&) {
            result.problem = "there is not enough memory for the picture";
        }
    }
    return result;
}

}  // namespace

PixelRead readPicturePixels(std::string_view bytes, const PictureLimits& limits) {
    return readPixels(bytes, nullptr, limits);
}

PixelRead readPicturePixelsFile(const std::string& path, const PictureLimits& limits) {
    mindloom::WholeFile file = mindloom::readWholeFile(path, limits.largestFile);
    if (!file.ok) {
        PixelRead result;
        result.problem = file.problem;
        return result;
    }
    // file.bytes is passed both as the view and as its owner, so a bitmap can take the file's
    // storage instead of being copied.
    return readPixels(file.bytes, &file.bytes, limits);
}

}  // namespace painter
