// Every default effect once over a full-HD picture on the workbench: the time each takes to
// finish; and what a first start pays to build the default library text through the writers and
// to read it back, compiling every program.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "engine/engine.h"
#include "painter/defaultlibrary/defaulttext.h"
#include "painter/library/librarytext.h"
#include "painter/workbench/workbench.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// White with a red rectangle and a green disc, so the effects that look for figures find some.
QImage fullHdPicture() {
    QImage p(kWidth, kHeight, QImage::Format_RGB32);
    p.fill(Qt::white);
    for (int y = 300; y < 700; ++y)
        for (int x = 400; x < 900; ++x) p.setPixel(x, y, qRgb(255, 0, 0));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if ((x - 1400) * (x - 1400) + (y - 540) * (y - 540) < 200 * 200) p.setPixel(x, y, qRgb(0, 160, 0));
    return p;
}

void BM_DefaultEffect(benchmark::State& state, std::size_t index) {
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    painter::MemoryClipboard clipboard;
    painter::Workbench wb(engine, clipboard, kWidth, kHeight);
    library::ProgramLibrary lib;
    library::readLibraryText(lib, painter::defaultLibraryText(), library::kPainterFormat, &engine);
    const library::ProgramRecord& r = lib.effects[index];
    const QImage picture = fullHdPicture();
    for (auto _ : state) {
        state.PauseTiming();
        wb.openImage(picture);
        state.ResumeTiming();
        if (wb.runEffect({r.code, r.kind, r.drawMode}) != 0) state.SkipWithError("run error");
    }
}

void BM_ReadDefaultLibraryCompiled(benchmark::State& state) {
    library::ProgramLibrary lib;
    for (auto _ : state) {
        zolt::Engine engine(zolt::VocabularyKind::Painter);
        library::readLibraryText(lib, painter::defaultLibraryText(), library::kPainterFormat, &engine);
        benchmark::DoNotOptimize(lib.text.size());
    }
}
BENCHMARK(BM_ReadDefaultLibraryCompiled)->Unit(benchmark::kMillisecond);

void BM_BuildDefaultLibraryText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(painter::buildDefaultLibraryText());
}
BENCHMARK(BM_BuildDefaultLibraryText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    library::ProgramLibrary lib;
    library::readLibraryText(lib, painter::defaultLibraryText(), library::kPainterFormat, nullptr);
    for (std::size_t i = 0; i < lib.effects.size(); ++i)
        benchmark::RegisterBenchmark(("effect/" + std::to_string(i + 1) + " " + lib.effects[i].name).c_str(),
                                     BM_DefaultEffect, i)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
