// The syntax layer over the program corpus of the syntax tests (the default libraries of the
// painter and the board game): intake and compile of every internal text and of its five
// surface texts, and the five writers. Counter "per_program" is the time for one program.
// The Large and Deep cases time one very long program and one very deep bracket nest, whose
// time must grow in proportion to their size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"
#include "syntax/writers.h"
#include "tests/syntax/program_corpus.h"

namespace {

using zolt::syntax::corpus::Program;

const std::vector<Program>& internalPrograms() {
    static const std::vector<Program> programs = [] {
        std::vector<Program> all;
        for (Program& p : zolt::syntax::corpus::load())
            if (p.syntax < 0) all.push_back(std::move(p));
        return all;
    }();
    return programs;
}

// The corpus in syntax `syntax` (-1: the internal texts as they are).
std::vector<Program> corpusIn(int syntax) {
    std::vector<Program> out = internalPrograms();
    if (syntax >= 0)
        for (Program& p : out) {
            p.text = zolt::syntax::writeSurface(syntax, p.text, p.vocabulary);
            p.syntax = syntax;
        }
    return out;
}

void setPerProgram(benchmark::State& state, size_t programs) {
    state.counters["per_program"] = benchmark::Counter(
        static_cast<double>(state.iterations() * programs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Intake with the reader of the syntax (none for internal texts), then compile. One engine per
// vocabulary serves a whole pass over the corpus, as a program's library is compiled.
void BM_IntakeAndCompile(benchmark::State& state) {
    const int syntax = static_cast<int>(state.range(0));
    const std::vector<Program> programs = corpusIn(syntax);
    const zolt::syntax::Reader reader = zolt::syntax::readerForSyntax(syntax);
    zolt::syntax::WorkText text;
    for (auto _ : state) {
        zolt::Engine painter(zolt::VocabularyKind::Painter), board(zolt::VocabularyKind::Board);
        for (const Program& p : programs) {
            zolt::Engine& engine = p.vocabulary == zolt::VocabularyKind::Board ? board : painter;
            engine.setDrawMode(p.drawMode);
            if (zolt::syntax::IntakeEditorText(text, p.text, reader, engine) != 0) {
                state.SkipWithError("a corpus program failed its intake");
                return;
            }
        }
        benchmark::DoNotOptimize(text.data());
    }
    setPerProgram(state, programs.size());
}
BENCHMARK(BM_IntakeAndCompile)->ArgName("syntax")->DenseRange(-1, 4)->Unit(benchmark::kMillisecond);

// Intake alone (translation and normalisation, no compile).
void BM_Intake(benchmark::State& state) {
    const int syntax = static_cast<int>(state.range(0));
    const std::vector<Program> programs = corpusIn(syntax);
    const zolt::syntax::Reader reader = zolt::syntax::readerForSyntax(syntax);
    zolt::syntax::WorkText text;
    for (auto _ : state)
        for (const Program& p : programs) {
            benchmark::DoNotOptimize(zolt::syntax::TranslateEditorText(text, p.text, reader, p.vocabulary));
        }
    setPerProgram(state, programs.size());
}
BENCHMARK(BM_Intake)->ArgName("syntax")->DenseRange(-1, 4)->Unit(benchmark::kMillisecond);

// One writer over every internal text.
void BM_Write(benchmark::State& state) {
    const int syntax = static_cast<int>(state.range(0));
    const std::vector<Program>& programs = internalPrograms();
    for (auto _ : state)
        for (const Program& p : programs) {
            std::string surface = zolt::syntax::writeSurface(syntax, p.text, p.vocabulary);
            benchmark::DoNotOptimize(surface.data());
        }
    setPerProgram(state, programs.size());
}
BENCHMARK(BM_Write)->ArgName("syntax")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The store step's share: the four writers of the other syntaxes for one edited program.
void BM_StoreStepWriters(benchmark::State& state) {
    const std::vector<Program>& programs = internalPrograms();
    for (auto _ : state)
        for (const Program& p : programs)
            for (int syntax = 1; syntax < zolt::syntax::kSyntaxCount; ++syntax) {
                std::string surface = zolt::syntax::writeSurface(syntax, p.text, p.vocabulary);
                benchmark::DoNotOptimize(surface.data());
            }
    setPerProgram(state, programs.size());
}
BENCHMARK(BM_StoreStepWriters)->Unit(benchmark::kMillisecond);

// --- large texts ------------------------------------------------------------------------------

// `lines` lines of internal notation repeating labels, increments, if-blocks with and without
// an else-part, built-ins and a goto back to the unit's label.
std::string manyLines(long lines) {
    std::string text;
    for (long i = 0; i < lines; ++i) {
        const std::string label = "m" + std::to_string(i / 5);
        switch (i % 5) {
            case 0: text += label + ":k=k+1;"; break;
            case 1: text += "ifdo(a<1)x=x*2;d_a_l:pusto();"; break;
            case 2: text += "ifdo(a$b)y=y-1;elsed:y=3;d_a_l:pusto();"; break;
            case 3: text += "z=rnddopoln()*sqroot(k)+int(a);"; break;
            case 4: text += "ifdo(k<9)gotodopol(" + label + ");d_a_l:pusto();"; break;
        }
        text += "\r\n";
    }
    return text;
}

// 'x=' and `depth` nested parentheses round 1, in the spelling of `syntax`.
std::string deepBrackets(int syntax, long depth) {
    return (syntax == zolt::syntax::kPascal ? "x:=" : "x=") + std::string(depth, '(') + "1" +
           std::string(depth, ')') + ";\r\n";
}

// An if-block whose condition and then-part both sit inside `depth` nested parentheses.
std::string deepBlock(long depth) {
    return "ifdo(" + std::string(depth, '(') + "a<1" + std::string(depth, ')') + ")" + std::string(depth, '(') +
           "x=1;" + std::string(depth, ')') + "d_a_l:pusto();\r\n";
}

void timeIntake(benchmark::State& state, int syntax, const std::string& text) {
    const zolt::syntax::Reader reader = zolt::syntax::readerForSyntax(syntax);
    zolt::syntax::WorkText work;
    for (auto _ : state) {
        if (zolt::syntax::TranslateEditorText(work, text, reader, zolt::VocabularyKind::Painter) != 0) {
            state.SkipWithError("the large text failed its intake");
            return;
        }
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// Intake of a program of range(1) lines written in syntax range(0) (-1: internal notation).
void BM_LargeIntake(benchmark::State& state) {
    const int syntax = static_cast<int>(state.range(0));
    const std::string text = zolt::syntax::writeSurface(syntax, manyLines(state.range(1)), zolt::VocabularyKind::Painter);
    timeIntake(state, syntax, text);
}
BENCHMARK(BM_LargeIntake)
    ->ArgNames({"syntax", "lines"})
    ->ArgsProduct({benchmark::CreateDenseRange(-1, 4, 1), {25000, 100000}})
    ->Unit(benchmark::kMillisecond);

// The writer of syntax range(0) over a program of range(1) lines.
void BM_LargeWrite(benchmark::State& state) {
    const int syntax = static_cast<int>(state.range(0));
    const std::string internal = manyLines(state.range(1));
    for (auto _ : state) {
        std::string surface = zolt::syntax::writeSurface(syntax, internal, zolt::VocabularyKind::Painter);
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(BM_LargeWrite)
    ->ArgNames({"syntax", "lines"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {25000, 100000}})
    ->Unit(benchmark::kMillisecond);

// Intake of 'x=' and range(1) nested parentheses in syntax range(0).
void BM_DeepIntake(benchmark::State& state) {
    const int syntax = static_cast<int>(state.range(0));
    timeIntake(state, syntax, deepBrackets(syntax, state.range(1)));
}
BENCHMARK(BM_DeepIntake)
    ->ArgNames({"syntax", "depth"})
    ->ArgsProduct({benchmark::CreateDenseRange(-1, 4, 1), {50000, 200000}})
    ->Unit(benchmark::kMillisecond);

// The writer of syntax range(0) over an if-block nested range(1) parentheses deep.
void BM_DeepWrite(benchmark::State& state) {
    const int syntax = static_cast<int>(state.range(0));
    const std::string internal = deepBlock(state.range(1));
    for (auto _ : state) {
        std::string surface = zolt::syntax::writeSurface(syntax, internal, zolt::VocabularyKind::Painter);
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(BM_DeepWrite)
    ->ArgNames({"syntax", "depth"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {50000, 200000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
