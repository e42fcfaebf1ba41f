// pictor's canvas under the mouse: a pencil stroke over a 1920 x 1080 picture, each mouse event
// through the window's handler to the repaint of the rectangle that changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <filesystem>

#include "painter/window/canvaswidget.h"
#include "painter/window/imagewindows.h"
#include "painter/window/mainwindow.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/modal.h"

namespace {

painter::TForm1& fullHdWindow() {
    static QTemporaryDir folder;
    static painter::TForm1* window = [] {
        auto* w = new painter::TForm1(std::filesystem::path(folder.path().toStdString()));
        mindloom::setModalScript([](QDialog& dialog) {
            if (auto* size = qobject_cast<painter::TForm11*>(&dialog)) {
                size->EdMask1->setText(QStringLiteral("1920"));
                size->EdMask2->setText(QStringLiteral("1080"));
            }
            return 1;
        });
        w->N23Click();
        w->resize(1920 + 200, 1080 + 300);
        w->show();
        QApplication::processEvents();
        w->BBClick(w->toolButton(0));  // the Pencil
        return w;
    }();
    return *window;
}

// Counts the canvas's paint events and the pixels they cover.
class PaintCounter : public QObject {
public:
    long paints = 0;
    double pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            ++paints;
            pixels += double(area.width()) * area.height();
        }
        return false;
    }
};

void PencilMoveToRepaint(benchmark::State& state) {
    painter::TForm1& window = fullHdWindow();
    PaintCounter counter;
    window.canvasWidget()->installEventFilter(&counter);
    window.ImMouseDown(Qt::LeftButton, QPointF(960 + 400, 540));
    QApplication::processEvents();
    double t = 0;
    for (auto _ : state) {
        // A circling stroke, a few pixels per event as a hand moves the mouse.
        t += 0.02;
        window.ImMouseMove(Qt::LeftButton, QPointF(960 + 400 * std::cos(t), 540 + 300 * std::sin(3 * t)));
        QApplication::processEvents();  // the repaint the handler asked for
    }
    window.ImMouseUp(Qt::LeftButton, QPointF(960, 540));
    window.canvasWidget()->removeEventFilter(&counter);
    state.counters["paints/event"] = double(counter.paints) / double(state.iterations());
    state.counters["pixels/paint"] = counter.paints ? counter.pixels / double(counter.paints) : 0;
}
BENCHMARK(PencilMoveToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
