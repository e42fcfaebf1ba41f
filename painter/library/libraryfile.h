// The library folder and file: loading at start-up (file, or the default library) and saving.
//
// What a program does with it:
//     LibraryStorage storage(kPainterFormat);
//     LoadReport loaded = storage.load(library, defaultText, &engine);
//     if (!loaded.message.empty()) tell the user loaded.message;   // unreadable, damaged, empty
//     ...
//     SaveReport saved = storage.save(library);
//     if (!saved.ok) tell the user saved.message;                  // the old file is untouched
// A file that could not be read, or was damaged, is never replaced before a copy of it is kept
// as "Lumo.lmo.bak" (once a session, so later saves keep that copy).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "painter/library/programlibrary.h"

namespace zolt {
class Engine;
}

namespace library {

// A program library is a few hundred kilobytes; anything far larger is not one.
inline constexpr std::size_t kLargestLibraryFile = 64u << 20;

enum class LibrarySource {
    File,                // read from the library file (maybe damaged: see LoadReport::damaged)
    DefaultNoFolder,     // the folder is missing: the default library, no message
    DefaultUnreadable,   // the file could not be read: the default library, with a message
    DefaultEmpty,        // the file holds no whole program: the default, with a message
};

struct LoadReport {
    LibrarySource source = LibrarySource::File;
    std::string message;             // for the user when not empty (UTF-8)
    std::size_t recordsRead = 0;     // records offered from the file (0 when the default is used)
    std::size_t recordsLeftOut = 0;  // records of the file cut short, not offered
    bool damaged = false;            // the file was read but is damaged; the message says how
    bool usedDefault() const { return source != LibrarySource::File; }
};

struct SaveReport {
    bool ok = true;
    std::string message;  // why the save failed, with the system's reason; the old file is then unchanged
};

// One program's library on disk. Paths are relative to the working folder given.
class LibraryStorage {
public:
    explicit LibraryStorage(const LibraryFormat& format,
                            std::filesystem::path workingFolder = std::filesystem::current_path());

    const LibraryFormat& format() const { return format_; }
    std::filesystem::path folder() const { return workingFolder_ / format_.folder; }
    std::filesystem::path file() const { return folder() / format_.fileName; }
    std::filesystem::path backupFile() const;

    // Reads the library (compiling every program when an engine is given). Never fails: when the
    // file cannot be used the default library text is read instead and the report says why.
    LoadReport load(ProgramLibrary& library, std::string_view defaultText, zolt::Engine* engine);

    // Writes the kept records as an RTF document: creates the folder when needed, writes a
    // temporary file and renames it over the old one, so a failed save loses nothing. The file
    // a link points to is written, not the link; a read-only file is not replaced. A file that
    // was unreadable or damaged at load is first copied to backupFile(); when that copy cannot
    // be made the save is refused. Nothing in memory changes.
    SaveReport save(const ProgramLibrary& library);

    // The bitmap file of a tool's button picture, folder / Name; none when Name is not a plain
    // file name (empty, "." or "..", or holding a folder separator), so that a damaged library
    // never makes the painter read or write outside its folder.
    std::optional<std::filesystem::path> toolPicturePath(const ProgramRecord& tool) const;

    // The folder was missing at start (painter: button pictures come from the resources).
    bool folderWasMissing() const { return folderWasMissing_; }

private:
    LibraryFormat format_;
    std::filesystem::path workingFolder_;
    bool folderWasMissing_ = false;
    bool keepOldFileOnSave_ = false;
};

// Writes `bytes` to `target` through a temporary file in the same folder and a rename. A
// symbolic link is followed to the file it names; a read-only file is refused; a new file gets
// the permissions of the one it replaces. On failure the temporary file is removed.
SaveReport writeFileReplacing(const std::filesystem::path& target, std::string_view bytes);

// Copies `source` to `target` the same way, so a copy cut short by a full disk is removed rather
// than left looking like a whole one. Refused, with the reason, when `source` is no plain file.
SaveReport copyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace library
