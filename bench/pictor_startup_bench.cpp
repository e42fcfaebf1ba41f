// pictor's start: from process start to the start window TForm14 on the screen, on the default
// library. Without arguments it starts itself 15 times with --once in an empty folder and reports
// the wall time from spawning the process to the start window, and where that time goes.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "painter/defaultlibrary/defaultlibrary.h"
#include "painter/window/mainwindow.h"
#include "painter/window/smallwindows.h"
#include "platform/qt/modal.h"

namespace {

using Clock = std::chrono::steady_clock;
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One start: prints the phases, then "shown" when TForm14 is asked to show.
int startOnce(int argc, char** argv) {
    const auto start = Clock::now();
    QApplication app(argc, argv);
    const double application = millisecondsSince(start);
    auto window = std::make_unique<painter::TForm1>();
    const double construction = millisecondsSince(start) - application;
    mindloom::setModalScript([&](QDialog& dialog) {
        if (qobject_cast<painter::TForm14*>(&dialog)) {
            const double total = millisecondsSince(start);
            std::printf("phase application %.2f\nphase window %.2f\nphase show %.2f\nshown\n", application, construction,
                        total - application - construction);
            std::fflush(stdout);
            // Measured after the start, so it adds nothing to it: the part of the window's
            // construction that reads and compiles the default library.
            const auto load = Clock::now();
            zolt::Engine engine(zolt::VocabularyKind::Painter);
            library::ProgramLibrary scratch;
            library::LibraryStorage(library::kPainterFormat, std::filesystem::temp_directory_path() / "no such folder")
                .load(scratch, painter::defaultLibraryText(), &engine);
            std::printf("phase library %.2f\n", millisecondsSince(load));
            std::fflush(stdout);
            QTimer::singleShot(0, &app, &QApplication::quit);
        }
        return 1;
    });
    window->show();
    return app.exec();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::string(argv[1]) == "--once") return startOnce(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir folder;  // no "System Pictor" in it: the default library
    std::vector<double> walls;
    std::map<std::string, std::vector<double>> phases;
    for (int run = 0; run < 15; ++run) {
        QProcess child;
        child.setWorkingDirectory(folder.path());
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
        double shownAt = -1;
        while (shownAt < 0 && child.waitForReadyRead(10000)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line == "shown") shownAt = timer.nsecsElapsed() / 1e6;
                const QList<QByteArray> words = line.split(' ');
                if (words.size() == 3 && words[0] == "phase") phases[words[1].toStdString()].push_back(words[2].toDouble());
            }
        }
        child.waitForFinished(10000);
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 3 && words[0] == "phase") phases[words[1].toStdString()].push_back(words[2].toDouble());
        }
        if (shownAt < 0) {
            std::fprintf(stderr, "run %d: the start window was never shown\n", run);
            return 1;
        }
        walls.push_back(shownAt);
    }
    std::printf("pictor start to TForm14 shown (median of %zu, min %.1f ms): %.1f ms\n", walls.size(),
                *std::min_element(walls.begin(), walls.end()), median(walls));
    std::printf("  inside the process: QApplication %.1f ms, TForm1 constructed %.1f ms, shown to TForm14 %.1f ms\n",
                median(phases["application"]), median(phases["window"]), median(phases["show"]));
    std::printf("  of the construction, reading and compiling the default library's 91 programs: %.1f ms\n",
                median(phases["library"]));
    std::printf("  before main (exec, dynamic linking, static initialisers): about %.1f ms\n",
                median(walls) - median(phases["application"]) - median(phases["window"]) - median(phases["show"]));
    return 0;
}
