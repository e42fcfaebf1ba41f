// The desktop programs' command line: --version/--help answered before the window system starts,
// --data-folder entering the user's data folder, and wrong arguments refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>

#include "mindloom_version.h"
#include "platform/startoptions.h"

namespace fs = std::filesystem;

namespace {

// pictor, with true and a file description, accepts one file argument. quinto, with false, refuses
// any, as the cases below show.
const mindloom::ProgramInfo kPictor{"pictor", "An image editor.", true, "a picture to open"};
const mindloom::ProgramInfo kQuinto{"quinto", "Five in a row.", false, ""};

// Sets an environment variable for one test and restores it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is saved only if the variable was set, so the destructor can tell unset
        // apart from empty and restore either one.
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        // A null value unsets the variable for the test.
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (hadOld_) setenv(name_, old_.c_str(), 1); else unsetenv(name_);
    }
private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

// A fresh folder that is also the current folder for the test, restored after it.
class StartOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = fs::current_path();
        // Each test process gets its own folder name. Any leftover from an earlier run is removed
        // first.
        root_ = fs::temp_directory_path() / ("startoptions-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "work");
        // Relative file arguments resolve against work, so the tests can tell where paths were
        // taken from.
        fs::current_path(root_ / "work");
    }
    void TearDown() override {
        // The folder is changed back before root is removed, so the process never stays in a
        // deleted folder.
        fs::current_path(before_);
        fs::remove_all(root_);
    }
    fs::path before_, root_;
};

TEST(InformationOptions, VersionAndHelpAnswerAndEnd) {
    std::ostringstream out;
    ASSERT_EQ(mindloom::answerInformationOptions({"--version"}, kQuinto, out), 0);
    EXPECT_EQ(out.str(), std::string("quinto (Mindloom) ") + mindloom::kVersion + "\n");

    out.str("");
    // --help is answered even after a file argument, and the usage line comes first.
    ASSERT_EQ(mindloom::answerInformationOptions({"picture.bmp", "--help"}, kPictor, out), 0);
    EXPECT_EQ(out.str().rfind("usage: pictor [--data-folder] [FILE]\n", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("a picture to open"), std::string::npos);

    // No answer here, so readStartOptions goes on to handle the arguments.
    EXPECT_FALSE(mindloom::answerInformationOptions({"--data-folder", "x.bmp"}, kPictor, out).has_value());
}

TEST_F(StartOptionsTest, DataFolderIsCreatedAndEnteredAndFilesStayWhereTheyWere) {
    ScopedEnvironment dataHome("XDG_DATA_HOME", (root_ / "data").c_str());
    std::ostringstream err;
    const auto options = mindloom::readStartOptions({"--data-folder", "face.bmp"}, kPictor, err);
    EXPECT_FALSE(options.exitStatus.has_value()) << err.str();
    // The folder is built as data home / mindloom / program name, created, and then entered.
    EXPECT_EQ(fs::current_path(), root_ / "data" / "mindloom" / "pictor");
    // The file is made absolute against the folder current before the change, so it still names
    // work/face.bmp.
    EXPECT_EQ(options.file, (root_ / "work" / "face.bmp").string());
}

TEST_F(StartOptionsTest, DataHomeFallsBackToHomeWhenUnsetOrRelative) {
    ScopedEnvironment home("HOME", root_.c_str());
    for (const char* dataHome : {static_cast<const char*>(nullptr), "relative/data"}) {
        ScopedEnvironment xdg("XDG_DATA_HOME", dataHome);
        // A relative XDG_DATA_HOME is treated like an unset one, and HOME/.local/share is used
        // instead.
        EXPECT_EQ(mindloom::userDataFolder("zolt"), (root_ / ".local" / "share" / "mindloom" / "zolt").string());
    }
    ScopedEnvironment noHome("HOME", nullptr);
    ScopedEnvironment noXdg("XDG_DATA_HOME", nullptr);
    // With neither variable set, there is no data folder and the result is empty.
    EXPECT_EQ(mindloom::userDataFolder("zolt"), "");
}

TEST_F(StartOptionsTest, WrongArgumentsEndWithStatusTwoAndStayInTheFolder) {
    struct Case { std::vector<std::string> arguments; const mindloom::ProgramInfo* program; const char* said; };
    const Case cases[] = {
        {{"--colour"}, &kPictor, "unknown option '--colour'"},
        {{"one.bmp", "two.bmp"}, &kPictor, "unexpected argument 'two.bmp'"},
        {{"game.txt"}, &kQuinto, "unexpected argument 'game.txt'"},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        const auto options = mindloom::readStartOptions(c.arguments, *c.program, err);
        EXPECT_EQ(options.exitStatus, 2) << c.said;
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        // A refused argument never changes the current folder.
        EXPECT_EQ(fs::current_path(), root_ / "work");
    }
}

TEST_F(StartOptionsTest, DataFolderThatCannotBeMadeIsReported) {
    // A file where the folder should be.
    fs::create_directories(root_ / "data");
    // A plain file at data/mindloom stops the folder mindloom/quinto from being created inside it.
    std::ofstream(root_ / "data" / "mindloom") << "not a folder";
    ScopedEnvironment dataHome("XDG_DATA_HOME", (root_ / "data").c_str());
    std::ostringstream err;
    const auto options = mindloom::readStartOptions({"--data-folder"}, kQuinto, err);
    EXPECT_EQ(options.exitStatus, 2);
    EXPECT_NE(err.str().find("cannot create"), std::string::npos) << err.str();
    EXPECT_EQ(fs::current_path(), root_ / "work");
}

}  // namespace
