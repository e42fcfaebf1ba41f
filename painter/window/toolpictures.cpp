/*
 * Keeps one picture per tool index together with where it came from, loads tool pictures from the
 * library's folder and writes changed ones back. load records each entry through set and collects
 * read problems in problems_. save walks the library's tools alongside the entries and reports the
 * backups it kept and the writes that failed. An entry marked File matches what is on disk, so
 * save skips it, and each picture it writes becomes File.
 */
#include "toolpictures.h"

#include <system_error>

#include "imagefile.h"
#include "picturereader.h"
#include "qcp1251.h"

namespace painter {
namespace {

QString fileName(const std::filesystem::path& path) { return QString::fromStdString(path.filename().string()); }

}  // namespace

QImage ToolPictures::load(int toolIndex, const library::LibraryStorage& storage, const library::ProgramRecord& tool,
                          bool fromFolder, const QImage& standIn) {
    Entry entry{standIn, Origin::StandIn};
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
    // Grows the table so the index fits; for example, size 2 and index 5 give size 6, with default
    // entries in between.
    if (static_cast<int>(entries_.size()) <= toolIndex) entries_.resize(toolIndex + 1);
    entries_[toolIndex] = {picture, origin};
}

ToolPictures::Saved ToolPictures::save(const library::LibraryStorage& storage, const library::ProgramLibrary& library) {
    Saved saved;
    // Only indices that are both a library tool and an entry are visited.
    for (int i = 0; i < static_cast<int>(library.tools.size()) && i < static_cast<int>(entries_.size()); ++i) {
        const library::ProgramRecord& record = library.tools[i];
        Entry& entry = entries_[i];
        if (!record.kept() || entry.origin == Origin::File) continue;
        const auto path = storage.toolPicturePath(record);
        if (!path) {
            saved.failed << mindloom::qStringFromCp1251(record.name) + QStringLiteral(": not a plain file name");
            continue;
        }
        std::error_code ec;
        // symlink_status counts a link as present even when its target is gone; on an error exists
        // reports false and the file is written.
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(*path, ec));
        if (there && entry.origin == Origin::StandIn) continue;  // the user's file, unread: left alone
        if (there) {
            std::filesystem::path backup = *path;
            backup += ".bak";
            // A failed copy to name.bak skips this tool, so the old file is never replaced without
            // its backup.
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
        // Marked as on disk, so the next save passes it by.
        entry.origin = Origin::File;
    }
    return saved;
}

}  // namespace painter
