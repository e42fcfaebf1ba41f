// zolt: the lock game "Zolt Game Vaultik".
#include <QSettings>

#include "lockgame/mainwindow.h"
#include "platform/qt/programstart.h"

int main(int argc, char** argv) {
    const mindloom::ProgramInfo program{"zolt", "A puzzle game of 100 locks, each a short program that opens for the "
                                                "right password."};
    auto start = mindloom::startProgram(argc, argv, program);
    if (!start.app) return start.exitStatus;
    QSettings store;  // the platform's settings store: where the last game was left
    lockgame::TForm1 window;
    window.placeStore = &store;
    window.showMaximized();
    window.offerSavedPlace();
    return start.app->exec();
}
