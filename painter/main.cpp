// pictor: an image editor whose every tool and effect is a program the user can read and change.
#include <QScreen>
#include <QSettings>

#include "painter/demo/demonstration.h"
#include "painter/window/mainwindow.h"
#include "platform/qt/programstart.h"

int main(int argc, char** argv) {
    const mindloom::ProgramInfo program{
        "pictor", "An image editor whose every tool and effect is a program you can read and change.", true,
        "a picture (BMP, PNG or JPEG) to open at the start, in place of the demonstration"};
    auto start = mindloom::startProgram(argc, argv, program);
    if (!start.app) return start.exitStatus;
    QSettings store;  // the platform's settings store: whether the demonstration plays at start
    painter::TForm1 window;
    window.settings = &store;
    painter::installDemonstration(window);
    if (!start.file.isEmpty()) window.openAtStart(start.file);
    // Maximised; the geometry too, for desktops without a window manager to maximise it.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return start.app->exec();
}
