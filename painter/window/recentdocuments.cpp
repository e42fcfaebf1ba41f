/*
 * Records a file in the freedesktop recently-used list, an XBEL file under the XDG data home, by
 * text editing rather than an XML parser. addRecentDocument reads the list, or starts from an
 * empty one when there is no file. It replaces a bookmark with the same href, or else inserts a
 * new one before the closing tag, and then writes the whole list back through QSaveFile.
 */
#include "painter/window/recentdocuments.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace painter {
namespace {

QString bookmarkFor(const QString& uri, const QString& mimeType) {
    // One UTC timestamp serves as added, modified and visited time, all through %2.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    return QStringLiteral(
               "  <bookmark href=\"%1\" added=\"%2\" modified=\"%2\" visited=\"%2\">\n"
               "    <info>\n"
               "      <metadata owner=\"http://freedesktop.org\">\n"
               "        <mime:mime-type type=\"%3\"/>\n"
               "        <bookmark:applications>\n"
               "          <bookmark:application name=\"pictor\" exec=\"&apos;pictor %%u&apos;\" "
               "modified=\"%2\" count=\"1\"/>\n"
               "        </bookmark:applications>\n"
               "      </metadata>\n"
               "    </info>\n"
               "  </bookmark>\n")
        .arg(uri.toHtmlEscaped(), now, mimeType.toHtmlEscaped());
}

const QString kEmptyList = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "</xbel>\n");

}  // namespace

QString recentDocumentsFile() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The fallback is the XDG default when XDG_DATA_HOME is unset or empty.
    if (dataHome.isEmpty()) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/recently-used.xbel");
}

bool addRecentDocument(const QString& listFile, const QString& filePath, const QString& mimeType) {
    QString list = kEmptyList;
    QFile existing(listFile);
    if (existing.exists()) {
        // An existing list that cannot be read is left alone rather than overwritten with a new
        // one.
        if (!existing.open(QIODevice::ReadOnly)) return false;
        list = QString::fromUtf8(existing.readAll());
    }
    const qsizetype end = list.lastIndexOf(QStringLiteral("</xbel>"));
    if (end < 0) return false;  // not a list we understand: never damage it

    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()).toEncoded());
    const QString bookmark = bookmarkFor(uri, mimeType);
    // Only a bookmark whose text starts exactly as bookmarkFor writes it is found; one written
    // with other spacing is not matched, and a second bookmark is added.
    const qsizetype old = list.indexOf(QStringLiteral("<bookmark href=\"%1\"").arg(uri.toHtmlEscaped()));
    const qsizetype oldEnd = old < 0 ? -1 : list.indexOf(QStringLiteral("</bookmark>"), old);
    if (oldEnd >= 0) {
        // The replaced span runs from the start of the old bookmark's line through its closing tag
        // and one newline, so the indentation and line breaks are not doubled.
        const qsizetype lineStart = list.lastIndexOf('\n', old) + 1;
        // sizeof counts the terminating NUL, hence the minus one.
        qsizetype after = oldEnd + qsizetype(sizeof("</bookmark>") - 1);
        if (after < list.size() && list[after] == '\n') ++after;
        list.replace(lineStart, after - lineStart, bookmark);
    } else {
        // New bookmarks go just before the last closing tag.
        list.insert(end, bookmark);
    }

    QDir().mkpath(QFileInfo(listFile).absolutePath());
    QSaveFile out(listFile);  // a temporary file renamed over the list
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(list.toUtf8());
    // commit replaces the list only if every write succeeded; otherwise the old file stays and
    // false is returned.
    return out.commit();
}

}  // namespace painter
