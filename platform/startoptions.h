// The command line of the suite's desktop programs: --version and --help, answered before any
// window system is touched, and --data-folder, with which the desktop menu starts a program in
// the user's data folder so that its library folders and files do not land in the home folder.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mindloom {

struct ProgramInfo {
    std::string name;         // "pictor": the command, and the name of its data folder
    std::string summary;      // one line: what the program is
    bool takesFile = false;   // a file may be named on the command line
    std::string fileHelp;     // what that file is, for --help
};

// When the arguments ask for --version or --help (-h), prints the answer to `out` and gives the
// exit status; otherwise nothing. Safe to call before the application object exists.
std::optional<int> answerInformationOptions(const std::vector<std::string>& arguments,
                                            const ProgramInfo& program, std::ostream& out);

struct StartOptions {
    std::optional<int> exitStatus;  // set when the program must end at once (a wrong argument)
    std::string file;               // the file named on the command line, made absolute, or ""
};

// Reads what the window system left of the arguments (argv[0] excluded): --data-folder enters
// userDataFolder(), creating it; a wrong option or a second file is reported on `err`.
StartOptions readStartOptions(const std::vector<std::string>& arguments, const ProgramInfo& program,
                              std::ostream& err);

// $XDG_DATA_HOME/mindloom/<program> (~/.local/share/mindloom/<program> when XDG_DATA_HOME is unset
// or not absolute, as the XDG base directory rules say), or "" when no home folder is known.
std::string userDataFolder(const std::string& programName);

}  // namespace mindloom
