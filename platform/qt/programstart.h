// The start of a desktop program of the suite: its command line first (--version and --help end
// the program before a window system is needed), then the application object.
#pragma once

#include <memory>

#include <QApplication>
#include <QString>

#include "platform/startoptions.h"

namespace mindloom {

struct ProgramStart {
    std::unique_ptr<QApplication> app;  // null when the program must end at once with `exitStatus`
    int exitStatus = 0;
    QString file;                       // the absolute path of a file named on the command line
};

ProgramStart startProgram(int& argc, char** argv, const ProgramInfo& program);

}  // namespace mindloom
