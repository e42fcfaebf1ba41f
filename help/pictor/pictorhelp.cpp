#include "help/pictor/pictorhelp.h"

#include <QtGlobal>

#include "platform/qt/helpwindow.h"

// Outside any namespace, as the resource initialiser must be named.
static void initPictorHelpPages() { Q_INIT_RESOURCE(pictor_help); }

namespace painter {

mindloom::HelpWindow* makePictorHelp(QWidget* parent) {
    initPictorHelpPages();
    return new mindloom::HelpWindow(QStringLiteral("pictor"), QStringLiteral("Pictor"), parent);
}

}  // namespace painter
