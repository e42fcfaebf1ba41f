// The zoltc examples of README.md, each run as written from the repository root with the zoltc
// of this build: a line whose comment names an error ends with status 1, every other with 0, and
// every one prints something.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/zoltc_process.h"

namespace {

// The line exactly as written in README.md and the exit status it must end with.
struct Example {
    std::string command;
    int status;
};

// The lines of the first ```sh block after the heading "## zoltc".
std::vector<Example> zoltcExamples(const std::string& readme) {
    // A "## " heading seen outside a block switches the section on or off. Inside it, only a fence
    // of exactly "```sh" opens a block, and the fence that closes it ends the scan. Blank lines
    // and lines starting with '#' are skipped.
    std::vector<Example> examples;
    std::istringstream lines(readme);
    std::string line;
    bool inSection = false, inBlock = false;
    while (std::getline(lines, line)) {
        if (!inBlock && line.rfind("## ", 0) == 0) inSection = line == "## zoltc";
        if (!inSection) continue;
        if (line.rfind("```", 0) == 0) {
            if (inBlock) break;
            inBlock = line == "```sh";
            continue;
        }
        if (!inBlock || line.empty() || line[0] == '#') continue;
        const std::size_t comment = line.find("  # ");
        // The word "error" counts only after a two-space "  # " comment, so a command that merely
        // contains "error" still expects status 0.
        const bool namesAnError = comment != std::string::npos && line.find("error", comment) != std::string::npos;
        examples.push_back({line, namesAnError ? 1 : 0});
    }
    return examples;
}

TEST(ReadmeExamples, EveryZoltcExampleRunsAsWrittenFromTheRepositoryRoot) {
    const std::string root = SOURCE_DIR;
    const std::vector<Example> examples = zoltcExamples(mindloom::testing::readWholeFile(root + "/README.md"));
    ASSERT_FALSE(examples.empty()) << "no ```sh block under \"## zoltc\" in README.md";
    const std::string script = mindloom::testing::uniqueTempPath("readme_example.sh");
    const std::string out = mindloom::testing::uniqueTempPath("readme_out.txt");
    const std::string err = mindloom::testing::uniqueTempPath("readme_err.txt");
    for (const Example& example : examples) {
        SCOPED_TRACE(example.command);
        ASSERT_NE(example.command.find("build/bin/zoltc"), std::string::npos) << "an example runs build/bin/zoltc";
        std::string command = example.command;
        const std::string zoltc = std::string("'") + ZOLTC_PATH + "'";
        // 15 is the length of "build/bin/zoltc". The search resumes after the inserted quoted
        // path, so a build path that itself holds those words is not replaced again.
        for (std::size_t at = 0; (at = command.find("build/bin/zoltc", at)) != std::string::npos; at += zoltc.size())
            command.replace(at, 15, zoltc);
        // pipefail makes a failing zoltc inside a pipeline set the script's status, not only the
        // last command of the pipe.
        std::ofstream(script) << "set -o pipefail\n" << command << "\n";
        const int raw = std::system(("cd '" + root + "' && bash '" + script + "' >'" + out + "' 2>'" + err + "'").c_str());
        const std::string printed = mindloom::testing::readWholeFile(out), complained = mindloom::testing::readWholeFile(err);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == example.status) << "status " << WEXITSTATUS(raw) << "\n" << complained;
        // A passing example must print something and keep standard error empty; a failing one must
        // mention "error" there.
        if (example.status == 0) {
            EXPECT_FALSE(printed.empty());
            EXPECT_EQ(complained, "");
        } else {
            EXPECT_NE(complained.find("error"), std::string::npos) << complained;
        }
    }
    for (const std::string& file : {script, out, err}) std::remove(file.c_str());
}

}  // namespace
