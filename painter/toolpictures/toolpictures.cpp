#include "painter/toolpictures/toolpictures.h"

#include <QPainter>

#include <charconv>
#include <system_error>

#include "painter/canvas/imagefile.h"
#include "painter/canvas/picturereader.h"
#include "painter/defaultlibrary/defaultlibrary.h"
#include "platform/qt/qcp1251.h"

namespace painter {
namespace {

QString fileName(const std::filesystem::path& path) { return QString::fromStdString(path.filename().string()); }

// A picture for a tool that has none: its number on a plain face.
QImage numberedPicture(int number) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(230, 230, 230));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(number));
    return picture;
}

}  // namespace

int toolPictureNumber(std::string_view name) {
    const auto dot = name.find('.');
    // A one-character name, or one whose second character is '.', holds no digits and gives 0.
    if (name.size() < 2 || dot == 1) return 0;
    int number = 0;
    const char* first = name.data() + 1;
    const char* last = name.data() + (dot == std::string_view::npos ? name.size() : dot);
    const auto [end, error] = std::from_chars(first, last, number);
    // All characters up to the dot must be digits: "F12.bmp" gives 12 and "F12a.bmp" 0; a number
    // too large for int also gives 0.
    return error == std::errc() && end == last ? number : 0;
}

std::string nextToolPictureName(const std::deque<library::ProgramRecord>& tools) {
    // With the last tool named "F5.bmp" the first try is "F6.bmp"; a last name without a number
    // restarts at 1, and the loop steps past names already in use.
    int number = tools.empty() ? 1 : toolPictureNumber(tools.back().name) + 1;
    auto used = [&](const std::string& name) {
        for (const library::ProgramRecord& other : tools)
            if (other.name == name) return true;
        return false;
    };
    std::string name = "F" + std::to_string(number) + ".bmp";
    while (used(name)) name = "F" + std::to_string(++number) + ".bmp";
    return name;
}

QImage standInPicture(const library::ProgramRecord& tool) {
    const int number = toolPictureNumber(tool.name);
    const QImage glyph = defaultGlyph(number);
    return glyph.isNull() ? numberedPicture(number) : glyph;
}

QImage ToolPictures::load(int toolIndex, const library::LibraryStorage& storage, const library::ProgramRecord& tool,
                          bool fromFolder) {
    Entry entry{standInPicture(tool), Origin::StandIn};
    if (fromFolder) {
        if (const auto path = storage.toolPicturePath(tool)) {
            PictureRead read = readPictureFile(path->string(), buttonPictureLimits());
            if (read.ok()) entry = {std::move(read.picture), Origin::File};
            else problems_ << fileName(*path) + QStringLiteral(": ") + QString::fromStdString(read.problem);
        } else {
            problems_ << mindloom::qStringFromCp1251(tool.name) + QStringLiteral(": not a plain file name");
        }
    }
    set(toolIndex, entry.picture, entry.origin);
    return entry.picture;
}

void ToolPictures::set(int toolIndex, const QImage& picture, Origin origin) {
    // Gaps are filled with default entries: a null picture with origin StandIn.
    if (static_cast<int>(entries_.size()) <= toolIndex) entries_.resize(toolIndex + 1);
    entries_[toolIndex] = {picture, origin};
}

ToolPictures::Saved ToolPictures::save(const library::LibraryStorage& storage, const library::ProgramLibrary& library) {
    Saved saved;
    for (int i = 0; i < static_cast<int>(library.tools.size()) && i < static_cast<int>(entries_.size()); ++i) {
        const library::ProgramRecord& record = library.tools[i];
        Entry& entry = entries_[i];
        // Dropped tools and pictures whose origin is File are not written.
        if (!record.kept() || entry.origin == Origin::File) continue;
        const auto path = storage.toolPicturePath(record);
        if (!path) {
            saved.failed << mindloom::qStringFromCp1251(record.name) + QStringLiteral(": not a plain file name");
            continue;
        }
        std::error_code ec;
        // symlink_status counts a link as present even when its target is missing; on error the
        // path counts as absent.
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(*path, ec));
        if (there && entry.origin == Origin::StandIn) continue;  // the user's file, unread: left alone
        if (there) {
            std::filesystem::path backup = *path;
            backup += ".bak";
            // When the backup fails, the file is not replaced.
            const library::SaveReport copy = library::copyFileReplacing(*path, backup);
            if (!copy.ok) {
                saved.failed << fileName(*path) + QStringLiteral(": ") + QString::fromStdString(copy.message);
                continue;
            }
            saved.kept << fileName(backup);
        }
        QString error;
        if (!writeImageFile(QString::fromStdString(path->string()), entry.picture, &error)) {
            saved.failed << fileName(*path) + QStringLiteral(": ") + error;
            continue;
        }
        // A later save then leaves this file alone.
        entry.origin = Origin::File;
    }
    return saved;
}

}  // namespace painter
