// The painter core's speed and memory: the pixel-buffer effect "Negative" over full HD in ns per
// pixel, the canvas effects "round Mosaic" and "Increase 2 time" over the start-up canvas, a
// kind-2 tool dragged over full HD in µs per move, and the memory of a full-HD document.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "painter/workbench/workbench.h"

namespace {

constexpr int kFullWidth = 1920, kFullHeight = 1080;

// CPU time of this thread: the machine may be shared, and Lua's twin measures CPU time too.
double threadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

// A picture with some colour in every row, so effects that compare neighbours have work to do.
QImage testPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
    return picture;
}

struct Document {
    zolt::Engine engine{zolt::VocabularyKind::Painter};
    painter::MemoryClipboard clipboard;
    painter::Workbench wb;
    Document(int width, int height) : wb(engine, clipboard, width, height) { wb.openImage(testPicture(width, height)); }
    painter::Program program(const char* text, library::ProgramKind kind, zolt::DrawMode drawMode) {
        engine.setDrawMode(drawMode);
        if (engine.CompileProgram(text) != 0) return {};
        return {engine.entryInstruction(), kind, drawMode};
    }
};

void NegativeFullHd(benchmark::State& state) {
    Document doc(kFullWidth, kFullHeight);
    const painter::Program negative = doc.program("point(x,y,white-color(x,y));", library::ProgramKind::Direct, zolt::DrawMode::PixelBuffer);
    if (!negative.code) return state.SkipWithError("compile failed");
    double nanoseconds = 0;
    for (auto _ : state) {
        const double start = threadNanoseconds();
        doc.wb.runEffect(negative);
        nanoseconds += threadNanoseconds() - start;
    }
    state.counters["ns_per_pixel"] = nanoseconds / (double(kFullWidth) * kFullHeight * state.iterations());
}
BENCHMARK(NegativeFullHd)->Unit(benchmark::kMillisecond);

void CanvasEffect(benchmark::State& state, const char* text) {
    Document doc(painter::Workbench::kStartWidth, painter::Workbench::kStartHeight);
    const painter::Program effect = doc.program(text, library::ProgramKind::Duplicate, zolt::DrawMode::Canvas);
    if (!effect.code) return state.SkipWithError("compile failed");
    const QImage start = doc.wb.picture();
    for (auto _ : state) {
        state.PauseTiming();
        doc.wb.openImage(start);
        state.ResumeTiming();
        doc.wb.runEffect(effect);
    }
}
BENCHMARK_CAPTURE(CanvasEffect, RoundMosaic,
                  "coloroflines=white;ifdo(remainder(x,10)$0&remainder(y,10)$0)("
                  "coloroffilling=white;rectangle(x-5,y-5,x+5,y+5);"
                  "coloroffilling=color(x,y);circle(x,y,5);)d_a_l:pusto();")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CanvasEffect, Increase2Time,
                  "m=2;coloroflines=color(x,y);coloroffilling=color(x,y);rectangle(x*m,y*m,x*m+m,y*m+m);")
    ->Unit(benchmark::kMillisecond);

// One stroke: a press, 100 moves down and right across the picture, a release; only the moves
// are timed.
void DraggedTool(benchmark::State& state, const char* text) {
    Document doc(kFullWidth, kFullHeight);
    doc.wb.makeToolCurrent(doc.program(text, library::ProgramKind::Duplicate, zolt::DrawMode::Canvas));
    constexpr int kMoves = 100;
    double microseconds = 0;
    for (auto _ : state) {
        doc.wb.press(100, 100);
        const double start = threadNanoseconds();
        for (int i = 1; i <= kMoves; ++i) doc.wb.move(100 + 17 * i, 100 + 9 * i, true);
        microseconds += (threadNanoseconds() - start) / 1000;
        doc.wb.release();
        doc.wb.takeChanged();
    }
    state.counters["us_per_move"] = microseconds / (double(kMoves) * state.iterations());
}
BENCHMARK_CAPTURE(DraggedTool, Rectangle, "rectangle(0,0,a,b);")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DraggedTool, Geranium,
                  "moveto(a/2,b/2);an=0;begin:an=an+0.02;p=sin(10*an);"
                  "lineto(a/2*(p*cos(an)+1),b/2*(p*sin(an)+1));"
                  "ifdo(an<6.28)gotodopol(begin);d_a_l:pusto();")
    ->Unit(benchmark::kMillisecond);

// Kilobytes of the process: now (VmRSS) or at its peak (VmHWM).
double processKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    return 0;
}

// A full-HD document after everything that fills its pictures: strokes (two undo images), a
// mode-2 pixel-buffer effect (both buffers), a canvas effect and a captured selection (ImL).
void FullHdDocumentMemory(benchmark::State& state) {
    const double before = processKilobytes("VmRSS");
    for (auto _ : state) {
        Document doc(kFullWidth, kFullHeight);
        doc.wb.makeToolCurrent(doc.program("rectangle(0,0,a,b);", library::ProgramKind::Duplicate, zolt::DrawMode::Canvas));
        doc.wb.press(10, 10), doc.wb.move(900, 500, true), doc.wb.release();
        doc.wb.press(20, 20), doc.wb.move(1500, 900, true), doc.wb.release();
        doc.wb.runEffect(doc.program("point(a-x,y,color(x,y));", library::ProgramKind::Duplicate, zolt::DrawMode::PixelBuffer));
        doc.wb.runEffect(doc.program("ifdo(x$0&y$0)point(x,y,color(x,y));d_a_l:pusto();", library::ProgramKind::Duplicate, zolt::DrawMode::Canvas));
        doc.wb.makeSelectCurrent();
        doc.wb.press(0, 0), doc.wb.move(1919, 1079, true), doc.wb.release();
        state.counters["document_MB"] = (processKilobytes("VmRSS") - before) / 1024;
        state.counters["process_MB"] = processKilobytes("VmRSS") / 1024;
        state.counters["process_peak_MB"] = processKilobytes("VmHWM") / 1024;
    }
}
BENCHMARK(FullHdDocumentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
