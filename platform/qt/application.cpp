/*
 * Creates the suite's QApplication: organisation and program name before construction, then the
 * Fusion style when the style factory offers it, and quitting once the last window closes.
 */
#include "platform/qt/application.h"

#include <QStyleFactory>

namespace mindloom {

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& programName) {
    QApplication::setOrganizationName(QStringLiteral("Mindloom"));
    QApplication::setApplicationName(programName);
    auto app = std::make_unique<QApplication>(argc, argv);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app->setStyle(style);
    app->setQuitOnLastWindowClosed(true);
    return app;
}

}  // namespace mindloom
