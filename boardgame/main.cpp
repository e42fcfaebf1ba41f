// quinto: five in a row against a computer player that the user can read and reprogram.
#include "boardgame/mainwindow.h"
#include "platform/qt/programstart.h"

int main(int argc, char** argv) {
    const mindloom::ProgramInfo program{"quinto", "Five in a row on a 20 x 20 board against a computer player that is "
                                                  "a program you can read and change."};
    auto start = mindloom::startProgram(argc, argv, program);
    if (!start.app) return start.exitStatus;
    boardgame::TForm1 window;
    window.show();
    return start.app->exec();
}
