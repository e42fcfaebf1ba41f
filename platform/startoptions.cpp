/*
 * Reads the command line of the desktop programs in two passes. answerInformationOptions runs
 * first and ends the program on --version or --help. readStartOptions then takes --data-folder and
 * at most one file, and reports anything else with exit status 2. userDataFolder applies the XDG
 * base directory rule to locate the folder that --data-folder creates and makes the working
 * directory.
 */
#include "platform/startoptions.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "mindloom_version.h"

namespace mindloom {

namespace {

// The FILE part of the usage line and its help line appear only for programs that take a file.
void printHelp(const ProgramInfo& program, std::ostream& out) {
    out << "usage: " << program.name << " [--data-folder]";
    if (program.takesFile) out << " [FILE]";
    out << "\n" << program.summary << "\n\n"
        << "  --data-folder  work in " << "$XDG_DATA_HOME/mindloom/" << program.name
        << " (created if missing) instead of the current folder\n"
        << "  --version      print the version and end\n"
        << "  --help         print this text and end\n";
    if (program.takesFile) out << "  FILE           " << program.fileHelp << "\n";
    out << "Without --data-folder the program keeps its files in the current folder.\n";
}

}  // namespace

std::optional<int> answerInformationOptions(const std::vector<std::string>& arguments,
                                            const ProgramInfo& program, std::ostream& out) {
    // The first --version or --help in the list decides the answer. All other arguments are
    // ignored here, including unknown ones.
    for (const std::string& argument : arguments) {
        if (argument == "--version") {
            out << program.name << " (Mindloom) " << kVersion << "\n";
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            printHelp(program, out);
            return 0;
        }
    }
    return std::nullopt;
}

std::string userDataFolder(const std::string& programName) {
    namespace fs = std::filesystem;
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is treated as unset.
    if (dataHome && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        // An unset or empty HOME leaves no folder, and the empty result makes readStartOptions
        // report the error.
        if (!home || !*home) return {};
        base = fs::path(home) / ".local" / "share";
    }
    return (base / "mindloom" / programName).string();
}

// Any argument error returns at once, before the data folder is touched. --data-folder may appear
// anywhere, and more than once.
StartOptions readStartOptions(const std::vector<std::string>& arguments, const ProgramInfo& program,
                              std::ostream& err) {
    namespace fs = std::filesystem;
    StartOptions options;
    bool enterDataFolder = false;
    for (const std::string& argument : arguments) {
        if (argument == "--data-folder") {
            enterDataFolder = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            err << program.name << ": unknown option '" << argument << "' (see " << program.name << " --help)\n";
            options.exitStatus = 2;
            return options;
        } else if (!program.takesFile || !options.file.empty()) {
            err << program.name << ": unexpected argument '" << argument << "' (see " << program.name
                << " --help)\n";
            options.exitStatus = 2;
            return options;
        } else {
            std::error_code ignored;
            // The path is made absolute before the working directory may change below, so it still
            // names the file relative to the folder the program was started from. If that fails,
            // the argument is kept as given.
            const fs::path absolute = fs::absolute(argument, ignored);
            options.file = absolute.empty() ? argument : absolute.string();
        }
    }
    // Each failure here sets exit status 2 and keeps the file. Creating the folder comes first, so
    // entering it cannot fail just because it is missing.
    if (enterDataFolder) {
        const std::string folder = userDataFolder(program.name);
        std::error_code problem;
        if (folder.empty()) {
            err << program.name << ": no data folder: neither XDG_DATA_HOME nor HOME is set\n";
            options.exitStatus = 2;
        } else if (fs::create_directories(folder, problem), problem) {
            err << program.name << ": cannot create " << folder << ": " << problem.message() << "\n";
            options.exitStatus = 2;
        } else if (fs::current_path(folder, problem), problem) {
            err << program.name << ": cannot enter " << folder << ": " << problem.message() << "\n";
            options.exitStatus = 2;
        }
    }
    return options;
}

}  // namespace mindloom
