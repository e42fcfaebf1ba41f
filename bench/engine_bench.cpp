// Executor speed on a tight loop, the cost of one short run, the effect "Negative" on a pixel
// buffer (effects run once per pixel) and compile time over a corpus of ten-line programs. The
// *OnChain variants run the instruction chain itself, as the executor did before the fast form.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

constexpr long kLoopRounds = 10000000;
const std::string kTightLoop = "k=0;begin:k=k+1;ifdo(k<10000000)gotodopol(begin);d_a_l:pusto();";

void TightLoop(benchmark::State& state, bool fast) {
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    engine.setFastForm(fast);
    if (engine.CompileProgram(kTightLoop) != 0) return state.SkipWithError("compile failed");
    // k=0, then add, assign, less, ifdo and jump (pusto in the last round) per round.
    const double instructions = 1 + 5.0 * kLoopRounds;
    for (auto _ : state) {
        engine.RunProgram(engine.entryInstruction());
        benchmark::DoNotOptimize(engine.cell("k"));
    }
    state.counters["instructions_per_second"] =
        benchmark::Counter(instructions * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["ns_per_round"] = benchmark::Counter(
        static_cast<double>(kLoopRounds) * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK_CAPTURE(TightLoop, fast, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TightLoop, OnChain, false)->Unit(benchmark::kMillisecond);

// The effect "Negative" in buffer mode over a 256 x 256 picture, run as the painter runs an
// effect: the host sets x and y and runs the program once for every point.
void Negative(benchmark::State& state, bool fast) {
    constexpr int kSide = 256;
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    engine.setFastForm(fast);
    engine.setDrawMode(zolt::DrawMode::PixelBuffer);
    if (engine.CompileProgram("point(x,y,white-color(x,y));") != 0) return state.SkipWithError("compile failed");
    std::vector<unsigned char> picture(54 + kSide * 3 * kSide);
    for (size_t k = 0; k < picture.size(); ++k) picture[k] = static_cast<unsigned char>(k % 251);
    engine.readBuffer = engine.writeBuffer = {picture.data(), kSide, kSide};
    zolt::Instruction* entry = engine.entryInstruction();
    zolt::Cell& x = engine.cell("x");
    zolt::Cell& y = engine.cell("y");
    for (auto _ : state) {
        for (int row = 0; row < kSide; ++row) {
            y = row;
            for (int column = 0; column < kSide; ++column) {
                x = column;
                engine.RunProgram(entry);
            }
        }
    }
    benchmark::DoNotOptimize(picture.data());
    state.counters["ns_per_pixel"] = benchmark::Counter(
        static_cast<double>(kSide) * kSide * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK_CAPTURE(Negative, fast, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Negative, OnChain, false)->Unit(benchmark::kMillisecond);

// "Negative" as effects run now: the engine walks the area itself (one call for every point),
// over a full-HD buffer.
void NegativeWalk(benchmark::State& state) {
    constexpr int kWidth = 1920, kHeight = 1080;
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    engine.setDrawMode(zolt::DrawMode::PixelBuffer);
    if (engine.CompileProgram("point(x,y,white-color(x,y));") != 0) return state.SkipWithError("compile failed");
    const int stride = (3 * kWidth + 3) / 4 * 4;
    std::vector<unsigned char> picture(54 + size_t(stride) * kHeight);
    for (size_t k = 0; k < picture.size(); ++k) picture[k] = static_cast<unsigned char>(k % 251);
    engine.readBuffer = engine.writeBuffer = {picture.data(), kWidth, kHeight};
    zolt::AreaWalk walk;
    walk.x = &engine.cell("x");
    walk.y = &engine.cell("y");
    walk.width = kWidth;
    walk.height = kHeight;
    walk.pauseEvery = 4096;
    walk.pause = [] {};
    for (auto _ : state)
        if (engine.RunOverArea(engine.entryInstruction(), walk) != 0) return state.SkipWithError("run error");
    benchmark::DoNotOptimize(picture.data());
    state.counters["ns_per_pixel"] = benchmark::Counter(
        static_cast<double>(kWidth) * kHeight * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(NegativeWalk)->Unit(benchmark::kMillisecond);

void ShortRun(benchmark::State& state) {
    zolt::Engine engine(zolt::VocabularyKind::Painter);
    if (engine.CompileProgram("r=x*y;s=r;t=s;") != 0) return state.SkipWithError("compile failed");
    zolt::Instruction* entry = engine.entryInstruction();
    zolt::Cell& x = engine.cell("x");
    for (auto _ : state) {
        x += 1;
        engine.RunProgram(entry);
    }
    benchmark::DoNotOptimize(engine.cell("t"));
}
BENCHMARK(ShortRun);

// One hundred ten-line programs in the shapes tools and effects take.
std::vector<std::string> compileCorpus() {
    std::vector<std::string> corpus;
    for (int p = 0; p < 100; ++p) {
        const std::string n = std::to_string(p);
        std::string text;
        text += "v" + n + "=a*" + n + "+b/2;\r\n";
        text += "ifdo(v" + n + ">x)m=v" + n + ";elsed:m=x;d_a_l:pusto();\r\n";
        text += "coloroflines=remainder(int(m*" + n + "),16777215);\r\n";
        text += "k=0;\r\n";
        text += "l" + n + ":lineto(k,b/2*(sin(k/5)+1));\r\n";
        text += "k=k+" + std::to_string(p % 7 + 1) + ";\r\n";
        text += "ifdo(k<a)gotodopol(l" + n + ");d_a_l:pusto();\r\n";
        text += "c=color(x,y);r=remainder(c,256);g=remainder(int(c/256),256);\r\n";
        text += "ifdo((r>g)&(g>100))point(x,y,r+256*g);d_a_l:pusto();\r\n";
        text += "circle(a/2,b/2,sqroot(a*a+b*b)/(" + n + "+1));\r\n";
        corpus.push_back(text);
    }
    return corpus;
}

void CompileHundredPrograms(benchmark::State& state) {
    const auto corpus = compileCorpus();
    for (auto _ : state) {
        state.PauseTiming();
        zolt::Engine engine(zolt::VocabularyKind::Painter);
        state.ResumeTiming();
        for (const auto& text : corpus)
            if (engine.CompileProgram(text) != 0) return state.SkipWithError("corpus program failed");
    }
    state.counters["us_per_program"] = benchmark::Counter(
        100.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(CompileHundredPrograms)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
