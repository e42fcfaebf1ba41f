#include "painter/demo/demoscript.h"

#include <QFile>

// Static libraries drop an unreferenced resource; naming it here keeps it in the program.
static void initDemoResource() { Q_INIT_RESOURCE(demo); }

namespace painter {

const std::string& demoScript() {
    static const std::string script = [] {
        initDemoResource();
        QFile file(QStringLiteral(":/demo/demoscript.txt"));
        if (!file.open(QIODevice::ReadOnly)) return std::string();
        return file.readAll().toStdString();
    }();
    return script;
}

}  // namespace painter
