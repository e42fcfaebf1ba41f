// pictor: an image editor whose every tool and effect is a program the user can read and change.
#include <QScreen>
#include <QSettings>

#include "application.h"
#include "demonstration.h"
#include "mainwindow.h"

int main(int argc, char** argv) {
    auto app = mindloom::startApplication(argc, argv, "pictor");
    QSettings store;  // the platform's settings store: whether the demonstration plays at start
    painter::TForm1 window;
    window.settings = &store;
    painter::installDemonstration(window);
    // Maximised; the geometry too, for desktops without a window manager to maximise it.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app->exec();
}
