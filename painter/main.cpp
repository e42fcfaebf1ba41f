// pictor: an image editor whose every tool and effect is a program the user can read and change.
#include "application.h"
#include "mainwindow.h"

int main(int argc, char** argv) {
    auto app = mindloom::startApplication(argc, argv, "pictor", "Pictor");
    painter::TForm1 window;
    window.showMaximized();
    return app->exec();
}
