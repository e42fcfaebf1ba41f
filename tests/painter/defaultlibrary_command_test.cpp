// zoltc library --default: the built-in default library reads as a file holding its text would.
#include <algorithm>
#include <cstdio>
#include <string>

#include "painter/defaultlibrary/defaulttext.h"
#include "tests/support/zoltc_process.h"

namespace {

using mindloom::testing::runZoltc;

// Writes the built-in text to a temporary file, then checks that each library subcommand gives the
// same exit status and output whether it reads that file or uses --default.
TEST(DefaultLibraryCommand, AnswersAsForAFileHoldingTheText) {
    const std::string file = mindloom::testing::writeTempFile("default_library.txt", painter::defaultLibraryText());
    // The path is wrapped in single quotes so that runZoltc passes it as one argument.
    const std::string quoted = "'" + file + "'";
    struct Case {
        std::string withFile, withDefault;
    };
    const Case cases[] = {
        {"list " + quoted, "list --default"},
        {"text " + quoted, "text --default"},
        {"rtf " + quoted, "rtf --default"},
        {"show " + quoted + " Sinusoid", "show --default Sinusoid"},
        {"show --syntax 0 " + quoted + " 'Replace Red -> Dark blue'", "show --default --syntax 0 'Replace Red -> Dark blue'"},
        {"show " + quoted + " Nothing", "show --default Nothing"},
    };
    for (const Case& c : cases) {
        const auto expected = runZoltc("library " + c.withFile, "");
        const auto actual = runZoltc("library " + c.withDefault, "");
        EXPECT_EQ(actual.status, expected.status) << c.withDefault;
        EXPECT_EQ(actual.out, expected.out) << c.withDefault;
    }
    // Every default program compiles, so the listing succeeds; it names 91 records.
    const auto list = runZoltc("library list --default", "");
    EXPECT_EQ(list.status, 0);
    // The listing prints one line per record, so counting newlines counts records.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 91);
    // The temporary file is removed only here, so a failed ASSERT earlier would leave it behind.
    std::remove(file.c_str());
}

TEST(DefaultLibraryCommand, RefusesAFileOrTheBoardGameBesideIt) {
    // Each argument list pairs --default with a conflicting or incomplete argument. Every one must
    // give exit status 2 and print nothing on standard output.
    for (const char* args : {"list --default somefile", "show --default", "list --board --default"}) {
        const auto outcome = runZoltc(std::string("library ") + args, "");
        EXPECT_EQ(outcome.status, 2) << args;
        EXPECT_TRUE(outcome.out.empty()) << args;
    }
}

}  // namespace
