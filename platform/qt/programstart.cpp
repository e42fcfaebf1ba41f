/*
 * Starts a desktop program in two rounds. The raw arguments are first checked for --version and
 * --help, before any application object exists. Then the QApplication is created, and what Qt left
 * of the command line is read for the program's own options. The caller gets the application only
 * when neither round ends the program.
 */
#include "platform/qt/programstart.h"

#include <iostream>
#include <string>
#include <vector>

#include "platform/qt/application.h"

namespace mindloom {

ProgramStart startProgram(int& argc, char** argv, const ProgramInfo& program) {
    ProgramStart start;
    // argv + 1 leaves out the program's own name. When this asks the program to end, no
    // QApplication is created.
    if (const auto status = answerInformationOptions(std::vector<std::string>(argv + 1, argv + argc), program, std::cout)) {
        start.exitStatus = *status;
        return start;
    }
    auto app = startApplication(argc, argv, QString::fromStdString(program.name));
    // What Qt left of the command line once it took its own options (-platform, -style ...).
    std::vector<std::string> rest;
    const QStringList arguments = QCoreApplication::arguments();
    // Index 0 is the program's name, so reading starts at 1, as it does for the raw argv above.
    for (qsizetype i = 1; i < arguments.size(); ++i) rest.push_back(arguments[i].toStdString());
    const StartOptions options = readStartOptions(rest, program, std::cerr);
    // On an error, `app` is destroyed on return and `start.app` stays null, which tells the caller
    // to exit with `exitStatus`.
    if (options.exitStatus) {
        start.exitStatus = *options.exitStatus;
        return start;
    }
    start.app = std::move(app);
    start.file = QString::fromStdString(options.file);
    return start;
}

}  // namespace mindloom
