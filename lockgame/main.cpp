// zolt: the lock game "Zolt Game Vaultik".
#include <QSettings>

#include "application.h"
#include "mainwindow.h"

int main(int argc, char** argv) {
    auto app = mindloom::startApplication(argc, argv, QStringLiteral("zolt"));
    QSettings store;  // the platform's settings store: where the last game was left
    lockgame::TForm1 window;
    window.placeStore = &store;
    window.showMaximized();
    window.offerSavedPlace();
    return app->exec();
}
