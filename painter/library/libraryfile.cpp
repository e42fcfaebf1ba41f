// The library folder and file on disk: start-up load with its fallbacks, and the safe save.
#include "painter/library/libraryfile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/wholefile.h"

#include "painter/library/librarytext.h"
#include "painter/library/richtext.h"

namespace library {
namespace {

namespace fs = std::filesystem;

// The path's UTF-8 bytes are copied into a plain std::string, so the messages built from it stay
// UTF-8.
std::string quoted(const fs::path& path) {
    const std::u8string text = path.u8string();
    return "\"" + std::string(text.begin(), text.end()) + "\"";
}

// The C library's text for an errno value, for instance the one for EACCES, which every message
// here puts after its colon.
std::string systemReason(int error) { return std::strerror(error); }

// Follows symbolic links to the file they name, so that a save replaces that file and leaves the
// link in place. A link that leads nowhere gives the path its last link names.
fs::path followLinks(fs::path path) {
    std::error_code ec;
    // At most 40 hops, so a loop of links ends with whatever path it reached; when symlink_status
    // fails the path is taken as no link. A relative target is resolved from the link's own
    // folder: a link "d/a" naming "../b" gives "d/../b".
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// A new file written beside the one it replaces and renamed over it once whole. Until commit()
// succeeds the target is untouched, and a temporary file left by a failure is removed.
class ReplacingWriter {
public:
    // The target is resolved once, so the permission check, the temporary file's folder and the
    // rename all use the file at the end of the links.
    explicit ReplacingWriter(const fs::path& target) : target_(followLinks(target)) {}
    // Runs on every early return: a descriptor that commit() did not take is closed, and a
    // temporary file still named in temporary_ is removed. That is every case but a successful
    // rename.
    ~ReplacingWriter() {
        if (fd_ >= 0) ::close(fd_);
        if (!temporary_.empty()) ::unlink(temporary_.c_str());
    }
    ReplacingWriter(const ReplacingWriter&) = delete;
    ReplacingWriter& operator=(const ReplacingWriter&) = delete;

    // Checks the target and creates the temporary file; false with `why` set when it cannot.
    bool open(std::string& why) {
        // The permissions the temporary file gets. A file being replaced passes on its own,
        // setuid, setgid and sticky bits included; a new file gets the ones open() would give it.
        mode_t mode = 0;
        struct stat info {};
        if (::stat(target_.c_str(), &info) == 0) {
            if (S_ISREG(info.st_mode) && ((info.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0)) {
                // Refused even where the system would allow it (root): the user made it read-only.
                const int error = (info.st_mode & 0222) == 0 ? EACCES : errno;
                why = "The file " + quoted(target_) + " is read-only and is not replaced: " + systemReason(error) + ".";
                return false;
            }
            mode = info.st_mode & 07777;
        } else {
            // umask can only be read by setting it, so it is set to 0 and put back at once; with a
            // umask of 022 a new file gets 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        // mkstemp replaces the six X's with a unique suffix and creates the file exclusively with
        // mode 0600, which fchmod then changes. Being in the target's folder, the rename below
        // stays on one file system and replaces the target in one step.
        std::string name = target_.string() + ".XXXXXX";
        fd_ = ::mkstemp(name.data());
        if (fd_ < 0) return cannotWrite(errno, why);
        temporary_ = name;
        if (::fchmod(fd_, mode) != 0) return cannotWrite(errno, why);
        return true;
    }

    bool write(std::string_view bytes, std::string& why) {
        while (!bytes.empty()) {
            // A short write only advances the view; an interrupted one is retried.
            const ssize_t done = ::write(fd_, bytes.data(), bytes.size());
            if (done < 0) {
                if (errno == EINTR) continue;
                return cannotWrite(errno, why);
            }
            bytes.remove_prefix(static_cast<std::size_t>(done));
        }
        return true;
    }

    bool commit(std::string& why) {
        // fsync comes first so the name never points at contents not yet on disk. fd_ is cleared
        // before close, so the destructor never closes it again even when close fails. temporary_
        // is cleared only once the rename worked, so until then the destructor still removes the
        // file.
        if (::fsync(fd_) != 0) return cannotWrite(errno, why);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return cannotWrite(errno, why);
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) return cannotWrite(errno, why);
        temporary_.clear();
        return true;
    }

private:
    // Always false, so a step can end with return cannotWrite(errno, why).
    bool cannotWrite(int error, std::string& why) const {
        why = "The file " + quoted(target_) + " cannot be written: " + systemReason(error) + ".";
        return false;
    }

    fs::path target_;
    std::string temporary_;
    int fd_ = -1;
};

// count(1, "record was", "records were") gives "1 record was"; with 3 it gives "3 records were".
std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the load message says about a damaged file, after "is damaged: ".
std::string describeDamage(const ReadReport& read) {
    // With 2 records left out and 1 with control characters this gives "2 records were cut short
    // and left out, 1 record has control characters in its name"; it is empty when both counts are
    // 0.
    std::string text;
    if (read.recordsLeftOut > 0)
        text += count(read.recordsLeftOut, "record was", "records were") + " cut short and left out";
    if (read.controlCharacterFields > 0) {
        if (!text.empty()) text += ", ";
        text += count(read.controlCharacterFields, "record has", "records have") + " control characters in its name";
    }
    return text;
}

}  // namespace

LibraryStorage::LibraryStorage(const LibraryFormat& format, std::filesystem::path workingFolder)
    : format_(format), workingFolder_(std::move(workingFolder)) {}

// The suffix is added to the whole file name, so "x.lmo" is kept as "x.lmo.bak".
std::filesystem::path LibraryStorage::backupFile() const {
    fs::path backup = file();
    backup += ".bak";
    return backup;
}

// Each load first forgets whether the last one asked for a copy. A missing folder gives the
// default silently with nothing to keep. An unreadable file keeps whatever stands at the path. A
// file with no whole record is always kept, and so is a damaged one that is still used as read.
LoadReport LibraryStorage::load(ProgramLibrary& library, std::string_view defaultText, zolt::Engine* engine) {
    LoadReport report;
    keepOldFileOnSave_ = false;
    std::error_code ec;
    folderWasMissing_ = !fs::is_directory(folder(), ec);
    // The default text's own ReadReport is dropped; recordsLeftOut keeps what reading the file
    // set, so a DefaultEmpty report still counts the records cut short.
    auto useDefault = [&](LibrarySource source, std::string message) {
        library.clear();
        readLibraryText(library, std::string(defaultText), format_, engine);
        report.source = source;
        report.message = std::move(message);
        report.recordsRead = 0;
        return report;
    };
    if (folderWasMissing_) return useDefault(LibrarySource::DefaultNoFolder, {});

    // Built once, and added only to the messages where the file will be copied before it is
    // replaced.
    const std::string kept = " The file is not replaced before a copy of it is kept as " + quoted(backupFile()) + ".";
    const mindloom::WholeFile read = mindloom::readWholeFile(file().string(), kLargestLibraryFile);
    if (!read.ok) {
        // Whatever stands there (a file we may not read, a folder) is the user's: keep it.
        keepOldFileOnSave_ = fs::exists(fs::symlink_status(file(), ec));
        return useDefault(LibrarySource::DefaultUnreadable,
                          "The program library " + quoted(file()) + " cannot be read: " + read.problem +
                              ". The default programs are used." + (keepOldFileOnSave_ ? kept : ""));
    }
    const ReadReport damage = readLibraryText(library, libraryTextFromFile(read.bytes), format_, engine);
    report.recordsLeftOut = damage.recordsLeftOut;
    report.damaged = damage.damaged();
    // An undamaged file with no record, one of zero bytes for instance, also lands here and is
    // kept before it is overwritten.
    if (library.recordCount() == 0) {
        keepOldFileOnSave_ = true;
        const std::string what = damage.damaged() ? " is damaged (" + describeDamage(damage) + ") and holds no whole program."
                                                  : " holds no program.";
        return useDefault(LibrarySource::DefaultEmpty,
                          "The program library " + quoted(file()) + what + " The default programs are used." + kept);
    }
    // recordsRead is set only here, on the path that uses the file's records.
    report.recordsRead = library.recordCount();
    if (damage.damaged()) {
        keepOldFileOnSave_ = true;
        report.message = "The program library " + quoted(file()) + " is damaged: " +
                         count(report.recordsRead, "program was", "programs were") + " read; " + describeDamage(damage) +
                         "." + kept;
    }
    return report;
}

SaveReport LibraryStorage::save(const ProgramLibrary& library) {
    std::error_code ec;
    // create_directories reports no error when the folder already exists, so ec is set only when
    // creating it fails.
    fs::create_directories(folder(), ec);
    if (ec) return SaveReport{false, "The folder " + quoted(folder()) + " cannot be created: " + ec.message() + "."};
    // A failed copy refuses the whole save, leaving the file as it was and the flag set for the
    // next attempt. When nothing stands at the path any more, there is nothing to copy.
    if (keepOldFileOnSave_ && fs::exists(fs::symlink_status(file(), ec))) {
        const SaveReport kept = copyFileReplacing(file(), backupFile());
        if (!kept.ok) return kept;
    }
    // One copy a session: later saves replace only what this session wrote.
    keepOldFileOnSave_ = false;
    return writeFileReplacing(file(), toRichText(buildLibraryText(library, format_)));
}

std::optional<std::filesystem::path> LibraryStorage::toolPicturePath(const ProgramRecord& tool) const {
    const std::string& name = tool.name;
    // "F1.bmp" gives folder/F1.bmp, while "../x", "a\b", "c:x" and "." give none; a backslash and
    // a colon are refused as well as "/".
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return folder() / name;
}

SaveReport copyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target) {
    const std::string refused = "A copy of " + quoted(source) + " cannot be kept as " + quoted(target) +
                                " before it is replaced: ";
    // O_CLOEXEC keeps the descriptor out of any program started meanwhile; CloseOnExit closes it
    // on every return below.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return {false, refused + systemReason(errno) + "."};
    struct CloseOnExit {
        int fd;
        ~CloseOnExit() { ::close(fd); }
    } closeIn{in};
    struct stat info {};
    // fstat works on the opened descriptor, so the kind checked is that of the file actually read.
    // A folder gives EISDIR's text, any other file that is not regular gives EINVAL's.
    if (::fstat(in, &info) != 0) return {false, refused + systemReason(errno) + "."};
    if (!S_ISREG(info.st_mode)) return {false, refused + systemReason(S_ISDIR(info.st_mode) ? EISDIR : EINVAL) + "."};

    // The copy keeps the permissions of the file it replaces, or takes the umask's when it is new,
    // not those of the source.
    ReplacingWriter out(target);
    std::string why;
    if (!out.open(why)) return {false, why};
    // Reads 64 KiB at a time into a buffer on the stack. An interrupted read is retried, and a
    // read of 0 bytes marks the end of the source.
    char chunk[1 << 16];
    while (true) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {false, refused + systemReason(errno) + "."};
        if (got == 0) break;
        if (!out.write(std::string_view(chunk, static_cast<std::size_t>(got)), why)) return {false, why};
    }
    if (!out.commit(why)) return {false, why};
    return {};
}

SaveReport writeFileReplacing(const std::filesystem::path& target, std::string_view bytes) {
    ReplacingWriter out(target);
    std::string why;
    // The chain stops at the first step that fails, leaving that step's reason in why; the
    // writer's destructor then removes the temporary file.
    if (!out.open(why) || !out.write(bytes, why) || !out.commit(why)) return {false, why};
    return {};
}

}  // namespace library
