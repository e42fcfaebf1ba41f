// The library folder on disk: load with its fallbacks, save, and load again.
#include <gtest/gtest.h>

#include "engine/engine.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <set>

#include "painter/library/libraryfile.h"
#include "painter/library/librarytext.h"
#include "painter/library/richtext.h"
#include "painter/library/storestep.h"
#include "tests/painter/library_samples.h"

using namespace library;
namespace fs = std::filesystem;

namespace {

// The user and group id the child process switches to when the tests run as root.
constexpr uid_t kNobody = 65534;

// Reads a fixture's bytes whole, in binary mode, from the folder named by LIBRARY_FIXTURES.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LIBRARY_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names in a folder, used to prove that no temporary file or copy was left behind.
std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Files this process writes may not grow past `bytes` while it lives; the write that would
// fails with EFBIG, as it would on a full disk.
class FileSizeLimit {
public:
    // Saves the old limit for the destructor and ignores SIGXFSZ; otherwise a write past the limit
    // would raise that signal and end the test process rather than fail with EFBIG. Only the soft
    // limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

class LibraryStorageTest : public ::testing::Test {
protected:
    // Each test gets its own folder, named by process id and test name, and any leftover from an
    // earlier run is removed first.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        work_ = fs::temp_directory_path() / ("mindloom-library-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    // Tests strip permissions, so owner read, write and search are added back to each entry before
    // removal; nofollow leaves the targets of links alone, and errors are only collected in ec.
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(work_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ec);
        fs::remove_all(work_, ec);
    }

    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Creates the parent folders first, so a test can write straight into a library folder that
    // does not exist yet.
    static void writeFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Records compared by their header fields and texts.
    static std::vector<std::string> describe(const ProgramLibrary& lib) {
        std::vector<std::string> out;
        for (const auto* list : {&lib.tools, &lib.effects}) {
            for (const ProgramRecord& r : *list) {
                // Comparing the list's address with the tools list tells recordHeader which header
                // form to write.
                std::string d = recordHeader(r, list == &lib.tools) + "|" + storedChar(r.drawMode);
                for (int span = 0; span < kSpanCount; ++span) d += "|" + std::string(lib.spanText(r, span));
                out.push_back(d);
            }
        }
        return out;
    }

    fs::path work_;
};

// With no library folder the given default text is loaded without a message; the first save makes
// the painter folder and writes the file as RTF.
TEST_F(LibraryStorageTest, MissingFolderUsesTheDefaultSilentlyAndSaveCreatesIt) {
    LibraryStorage storage(kPainterFormat, work_);
    ProgramLibrary lib;
    const LoadReport report = storage.load(lib, library_test::painterSample(), nullptr);
    EXPECT_EQ(report.source, LibrarySource::DefaultNoFolder);
    EXPECT_TRUE(report.message.empty());
    EXPECT_TRUE(storage.folderWasMissing());
    EXPECT_EQ(lib.tools.size(), 2u);

    ASSERT_TRUE(storage.save(lib).ok);
    EXPECT_TRUE(fs::is_regular_file(work_ / "System Pictor" / "Lumo.lmo"));
    // No temporary file is left behind after a save.
    EXPECT_FALSE(fs::exists(work_ / "System Pictor" / "Lumo.lmo.tmp"));
    EXPECT_TRUE(isRichText(readFile(storage.file())));
    EXPECT_TRUE(storage.folderWasMissing());  // lasts until the program ends
}

// Runs once with an RTF file and once with a plain-text file: load, add a record, save, then load
// again in a new storage and engine and compare everything.
TEST_F(LibraryStorageTest, LoadStoreSaveLoadGivesTheSameRecordsAndTexts) {
    for (bool rich : {true, false}) {
        writeFile(work_ / "System_Quinto" / "Lumo.lmo",
                  rich ? toRichText(library_test::boardSample()) : library_test::boardSample());
        zolt::Engine engine(zolt::VocabularyKind::Board);
        LibraryStorage storage(kBoardFormat, work_);
        ProgramLibrary lib;
        const LoadReport report = storage.load(lib, "", &engine);
        ASSERT_EQ(report.source, LibrarySource::File) << report.message;
        ASSERT_EQ(lib.effects.size(), 1u);

        // The copy shares the first record's spans until storeProgramTexts gives it new ones at
        // the end of the text.
        ProgramRecord& added = lib.effects.emplace_back(lib.effects[0]);
        added.name = "Ivanov";
        const SurfaceWriter writer = [](int k, std::string_view) { return "text " + std::to_string(k); };
        ASSERT_EQ(storeProgramTexts(lib, added, "k=k+1;\r\n", "k = k + 1", 1, writer).code, 0);
        const std::vector<std::string> before = describe(lib);
        const std::string textBefore = lib.text;

        ASSERT_TRUE(storage.save(lib).ok);
        EXPECT_EQ(lib.text, textBefore);  // nothing in memory changes

        zolt::Engine engine2(zolt::VocabularyKind::Board);
        LibraryStorage storage2(kBoardFormat, work_);
        ProgramLibrary lib2;
        ASSERT_EQ(storage2.load(lib2, "", &engine2).source, LibrarySource::File);
        EXPECT_EQ(describe(lib2), before);
        engine2.RunProgram(lib2.effects[1].code);
        // A fresh engine starts k at 0, so the stored program k=k+1 leaves 1.
        EXPECT_EQ(engine2.cell("k"), 1.0);
        // Clears the folder so the next pass writes its own file.
        fs::remove_all(work_ / "System_Quinto");
    }
}

// An RTF file with no records falls back to the default with a message; the folder existed, so
// folderWasMissing stays false.
TEST_F(LibraryStorageTest, AnEmptyLibraryFallsBackToTheDefaultAndSaysSo) {
    writeFile(work_ / "System_Quinto" / "Lumo.lmo", toRichText(""));
    LibraryStorage storage(kBoardFormat, work_);
    ProgramLibrary lib;
    const LoadReport report = storage.load(lib, library_test::boardSample(), nullptr);
    EXPECT_EQ(report.source, LibrarySource::DefaultEmpty);
    EXPECT_NE(report.message.find("holds no program"), std::string::npos);
    EXPECT_FALSE(storage.folderWasMissing());
    ASSERT_EQ(lib.effects.size(), 1u);
    EXPECT_EQ(lib.effects[0].name, "Standard");
}

TEST_F(LibraryStorageTest, AnUnreadableFileIsReportedAndKeptWhenSavingOverIt) {
    // A folder where the file should be cannot be read as a library.
    fs::create_directories(work_ / "System_Quinto" / "Lumo.lmo");
    LibraryStorage storage(kBoardFormat, work_);
    ProgramLibrary lib;
    LoadReport report = storage.load(lib, library_test::boardSample(), nullptr);
    EXPECT_EQ(report.source, LibrarySource::DefaultUnreadable);
    EXPECT_NE(report.message.find("cannot be read"), std::string::npos);
    EXPECT_EQ(lib.effects.size(), 1u);
    fs::remove(work_ / "System_Quinto" / "Lumo.lmo");

    // Garbage: the file is not lost when the default library is saved over it.
    const std::string garbage = "\x01\x02 not a library \xff";
    writeFile(work_ / "System_Quinto" / "Lumo.lmo", garbage);
    // The same storage loads again; bytes with no record give DefaultEmpty rather than
    // DefaultUnreadable.
    report = storage.load(lib, library_test::boardSample(), nullptr);
    EXPECT_EQ(report.source, LibrarySource::DefaultEmpty);
    ASSERT_TRUE(storage.save(lib).ok);
    // The first save after a damaged load copies the old bytes to Lumo.lmo.bak before writing.
    EXPECT_EQ(readFile(work_ / "System_Quinto" / "Lumo.lmo.bak"), garbage);
    EXPECT_EQ(fromRichText(readFile(storage.file())), library_test::boardSample());
}

// Pass one fails writing the new file; pass two, with the 64k fixture read as damaged, fails
// earlier while copying it to Lumo.lmo.bak. In both the old file stays and nothing else is left.
TEST_F(LibraryStorageTest, AFailedWriteLeavesTheOldFileAndNoPartOfTheNewOne) {
    // A file size limit stands in for a full disk: the write fails part-way with the system's reason.
    const std::string old = fixture("binary_64k.lmo");
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "the copy of a damaged file" : "the new library");
        fs::remove_all(work_ / "System_Quinto");
        const std::string before = damaged ? old : toRichText(library_test::boardSample());
        writeFile(work_ / "System_Quinto" / "Lumo.lmo", before);
        LibraryStorage storage(kBoardFormat, work_);
        ProgramLibrary lib;
        ASSERT_EQ(storage.load(lib, library_test::boardSample(), nullptr).damaged, damaged);
        // 8000 spaces take the new file past the 4096-byte limit set below.
        lib.text += std::string(8000, ' ');  // a record pointing at it makes the new file large
        // Span 1 of the first record now covers the spaces just appended, so the build writes
        // them.
        lib.effects[0].spans[1] = TextSpan{lib.text.size() - 8000, 8000};
        SaveReport report;
        {
            FileSizeLimit limit(4096);
            report = storage.save(lib);
        }
        EXPECT_FALSE(report.ok);
        EXPECT_NE(report.message.find(std::strerror(EFBIG)), std::string::npos) << report.message;
        EXPECT_NE(report.message.find(damaged ? "Lumo.lmo.bak" : "Lumo.lmo"), std::string::npos) << report.message;
        EXPECT_EQ(readFile(storage.file()), before);
        EXPECT_EQ(entries(work_ / "System_Quinto"), std::set<std::string>{"Lumo.lmo"});
    }
}

// Each damaged file is loaded as far as it goes, then saved twice; only the first save copies it
// to Lumo.lmo.bak, and the next start reads the saved file as whole.
TEST_F(LibraryStorageTest, ADamagedFileIsReadAsFarAsItGoesAndKeptOnceBeforeTheFirstSave) {
    struct Case {
        std::string bytes;
        LibrarySource source;
        std::size_t read;
        const char* says;
    };
    const std::string valid = fixture("valid_board_library.lmo");
    // The second case drops the last 40 bytes of the valid fixture; the last case has no whole
    // record, so the default is used and 0 records count as read.
    const Case cases[] = {
        {library_test::boardSample() + "@Cut,011,1\r\n[[k=1;\r\n]o", LibrarySource::File, 1, "1 record was cut short"},
        {valid.substr(0, valid.size() - 40), LibrarySource::File, 1, "1 record was cut short"},
        {fixture("terminal_escape.lmo"), LibrarySource::File, 1, "control characters"},
        {fixture("binary_64k.lmo"), LibrarySource::DefaultEmpty, 0, "holds no whole program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        fs::remove_all(work_ / "System_Quinto");
        writeFile(work_ / "System_Quinto" / "Lumo.lmo", c.bytes);
        LibraryStorage storage(kBoardFormat, work_);
        ProgramLibrary lib;
        const LoadReport report = storage.load(lib, library_test::boardSample(), nullptr);
        EXPECT_EQ(report.source, c.source);
        EXPECT_TRUE(report.damaged);
        EXPECT_EQ(report.recordsRead, c.read);
        EXPECT_NE(report.message.find("is damaged"), std::string::npos) << report.message;
        EXPECT_NE(report.message.find(c.says), std::string::npos) << report.message;
        EXPECT_NE(report.message.find("Lumo.lmo.bak"), std::string::npos) << report.message;

        ASSERT_TRUE(storage.save(lib).ok);
        EXPECT_EQ(readFile(storage.backupFile()), c.bytes);
        lib.effects[0].name = "Renamed";
        ASSERT_TRUE(storage.save(lib).ok);
        // The second save leaves Lumo.lmo.bak as it was, even though the file it would copy is now
        // a good one.
        EXPECT_EQ(readFile(storage.backupFile()), c.bytes);  // later saves keep the first copy

        LibraryStorage nextStart(kBoardFormat, work_);
        ProgramLibrary again;
        const LoadReport reread = nextStart.load(again, "", nullptr);
        EXPECT_FALSE(reread.damaged) << reread.message;
        EXPECT_EQ(again.effects.front().name, "Renamed");
    }
}

// The checks of one scenario that may have to run in a child process; empty when all held.
using Scenario = std::function<std::string()>;

// Runs a scenario as an ordinary user. As root, file modes do not stop reading, so it runs in a
// child process that has given up root for the user "nobody".
std::string runUnprivileged(const Scenario& scenario) {
    // Without root, file modes already stop reading, so the scenario runs in this process.
    if (::geteuid() != 0) return scenario();
    int pipeEnds[2];
    // The pipe carries the child's failure text back to the parent.
    if (::pipe(pipeEnds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    // Supplementary groups and the gid are dropped before the uid, since after setuid the process
    // can no longer change them; the child ends with _exit so the forked copy runs no exit
    // handlers of the test process.
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string failures;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) failures = "cannot become nobody";
        else failures = scenario();
        if (!failures.empty() && ::write(pipeEnds[1], failures.data(), failures.size()) < 0) failures.clear();
        ::_exit(failures.empty() ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    // Reads until end of file, which comes once the child has exited and closed its end, the
    // parent's own write end being already closed.
    std::string failures;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) failures.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that gave no text but did not exit with 0, or was killed, still counts as a failure.
    if (failures.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) failures = "the child failed";
    return failures;
}

// The file exists but the running user cannot read it: load must fall back to the default, and
// save must refuse because it cannot first copy the file to Lumo.lmo.bak.
TEST_F(LibraryStorageTest, AFileThatCannotBeReadIsNotReplacedWithoutACopy) {
    const std::string valid = fixture("valid_board_library.lmo");
    const fs::path folder = work_ / "System_Quinto";
    writeFile(folder / "Lumo.lmo", valid);
    fs::permissions(folder / "Lumo.lmo", fs::perms::owner_read | fs::perms::owner_write);  // 600, owned by us
    if (::geteuid() == 0) {
        // As root, the folders are given to the user the child becomes, so it may write in them
        // while the root-owned mode-600 file stays unreadable to it.
        ASSERT_EQ(::chown(work_.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    } else {
        // Without root, removing every permission bit stops this process from reading the file.
        fs::permissions(folder / "Lumo.lmo", fs::perms::none);  // nobody may read it, us included
    }
    const std::string failures = runUnprivileged([&] {
        std::string failed;
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) failed += what + "\n";
        };
        LibraryStorage storage(kBoardFormat, work_);
        ProgramLibrary lib;
        const LoadReport loaded = storage.load(lib, library_test::boardSample(), nullptr);
        check(loaded.source == LibrarySource::DefaultUnreadable, "the default library is used");
        check(loaded.message.find(std::strerror(EACCES)) != std::string::npos, "load says why: " + loaded.message);
        const SaveReport saved = storage.save(lib);
        check(!saved.ok, "the save is refused");
        check(saved.message.find(std::strerror(EACCES)) != std::string::npos, "save says why: " + saved.message);
        check(saved.message.find("Lumo.lmo.bak") != std::string::npos, "save says where: " + saved.message);
        return failed;
    });
    EXPECT_EQ(failures, "");
    // Gives the owner read access again so the test can check the bytes were not touched.
    fs::permissions(folder / "Lumo.lmo", fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(readFile(folder / "Lumo.lmo"), valid);
    EXPECT_EQ(entries(folder), std::set<std::string>{"Lumo.lmo"});
}

// A folder standing at Lumo.lmo, or at Lumo.lmo.bak beside a damaged file, makes the save fail
// with EISDIR; once the folder is gone the save goes on and makes the copy.
TEST_F(LibraryStorageTest, AFolderInPlaceOfTheFileOrOfItsCopyStopsTheSave) {
    const fs::path folder = work_ / "System_Quinto";
    const std::string damaged = library_test::boardSample() + "@Cut,011,1\r\n[[k=1;";
    struct Case {
        const char* folderAt;
        std::string file;  // empty: the folder stands where the file would
    };
    for (const Case& c : {Case{"Lumo.lmo", ""}, Case{"Lumo.lmo.bak", damaged}}) {
        SCOPED_TRACE(c.folderAt);
        fs::remove_all(folder);
        // The folder holds an entry, so it cannot be removed as an empty folder.
        fs::create_directories(folder / c.folderAt / "inside");
        if (!c.file.empty()) writeFile(folder / "Lumo.lmo", c.file);
        LibraryStorage storage(kBoardFormat, work_);
        ProgramLibrary lib;
        const LoadReport loaded = storage.load(lib, library_test::boardSample(), nullptr);
        EXPECT_FALSE(loaded.message.empty());
        const SaveReport saved = storage.save(lib);
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.message.find(std::strerror(EISDIR)), std::string::npos) << saved.message;
        EXPECT_NE(saved.message.find("Lumo.lmo.bak"), std::string::npos) << saved.message;
        EXPECT_TRUE(fs::is_directory(folder / c.folderAt / "inside"));
        EXPECT_EQ(entries(folder).size(), c.file.empty() ? 1u : 2u);  // no copy or temporary left behind
        if (c.file.empty()) continue;

        EXPECT_EQ(readFile(folder / "Lumo.lmo"), c.file);
        fs::remove_all(folder / c.folderAt);  // once the way is clear, the copy is made and the save goes on
        ASSERT_TRUE(storage.save(lib).ok);
        EXPECT_EQ(readFile(storage.backupFile()), c.file);
    }
}

// Lumo.lmo is a relative link to a mode-640 file elsewhere; a save must write into the target,
// keep the link and the target's mode, and leave no file beside the target.
TEST_F(LibraryStorageTest, SavingThroughALinkWritesTheFileItNamesWithItsPermissions) {
    const fs::path real = work_ / "elsewhere" / "real.lmo";
    writeFile(real, library_test::boardSample());
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directories(work_ / "System_Quinto");
    fs::create_symlink("../elsewhere/real.lmo", work_ / "System_Quinto" / "Lumo.lmo");

    LibraryStorage storage(kBoardFormat, work_);
    ProgramLibrary lib;
    ASSERT_EQ(storage.load(lib, "", nullptr).source, LibrarySource::File);
    lib.effects[0].name = "Changed";
    ASSERT_TRUE(storage.save(lib).ok);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(storage.file())));
    EXPECT_NE(fromRichText(readFile(real)).find("@Changed,015,2"), std::string::npos);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(work_ / "elsewhere"), std::set<std::string>{"real.lmo"});
}

// With mode 440 the save is refused with EACCES and a message that the file is read-only, and the
// folder holds nothing new.
TEST_F(LibraryStorageTest, AReadOnlyFileIsNotReplaced) {
    writeFile(work_ / "System_Quinto" / "Lumo.lmo", library_test::boardSample());
    fs::permissions(work_ / "System_Quinto" / "Lumo.lmo", fs::perms::owner_read | fs::perms::group_read);
    LibraryStorage storage(kBoardFormat, work_);
    ProgramLibrary lib;
    ASSERT_EQ(storage.load(lib, "", nullptr).source, LibrarySource::File);
    lib.effects[0].name = "Changed";
    const SaveReport report = storage.save(lib);
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.message.find("read-only"), std::string::npos) << report.message;
    EXPECT_NE(report.message.find(std::strerror(EACCES)), std::string::npos) << report.message;
    EXPECT_EQ(readFile(storage.file()), library_test::boardSample());
    EXPECT_EQ(entries(work_ / "System_Quinto"), std::set<std::string>{"Lumo.lmo"});
}

// Plain file names are joined to the painter folder; empty, dot, parent and separated names of
// either slash, and a drive-like name, give no path.
TEST_F(LibraryStorageTest, ToolPicturesStayInsideTheLibraryFolder) {
    LibraryStorage storage(kPainterFormat, work_);
    ProgramRecord tool;
    tool.name = "F1.bmp";
    EXPECT_EQ(storage.toolPicturePath(tool), work_ / "System Pictor" / "F1.bmp");
    for (const char* name : {"", ".", "..", "../F1.bmp", "a/b.bmp", "..\\x.bmp", "C:x.bmp"}) {
        tool.name = name;
        EXPECT_FALSE(storage.toolPicturePath(tool).has_value()) << name;
    }
}

}  // namespace
