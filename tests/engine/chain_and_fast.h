// Runs one program twice, once through its instruction chain and once through its fast form, in
// two engines set up alike, and tells the first thing that differs: a compile code, a host call,
// a printed text, a run error, a message point, a cell or a pixel. Shared by the differential test
// and the fuzzer, so it uses no test framework.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace zolt::differential {

// Everything a run can be seen by, as lines of text in the order it happened. Past the first
// lines only a hash of the rest is kept, so an endless loop that draws stays cheap to compare.
struct Trace {
    static constexpr size_t kKept = 4000;
    std::vector<std::string> events;
    std::uint64_t restHash = 14695981039346656037u;

    void add(std::string line) {
        if (events.size() < kKept) return events.push_back(std::move(line));
        for (unsigned char c : line + "\n") restHash = (restHash ^ c) * 1099511628211u;
    }
    void add(const std::string& what, std::initializer_list<long long> values) {
        std::string line = what;
        for (long long v : values) line += " " + std::to_string(v);
        events.push_back(std::move(line));
    }
};

class TracingPainter : public PainterHost {
public:
    explicit TracingPainter(Trace& trace) : trace_(trace) {}
    void setPenColor(int c) override { trace_.add("pen", {c}); }
    void setPenWidth(int w) override { trace_.add("width", {w}); }
    void setBrushColor(int c) override { trace_.add("brush", {c}); }
    void ellipse(int a, int b, int c, int d) override { trace_.add("ellipse", {a, b, c, d}); }
    void rectangle(int a, int b, int c, int d) override { trace_.add("rectangle", {a, b, c, d}); }
    void moveTo(int x, int y) override { trace_.add("moveto", {x, y}); }
    void lineTo(int x, int y) override { trace_.add("lineto", {x, y}); }
    void setPixel(int x, int y, int c) override { trace_.add("pixel", {x, y, c}); }
    int pixel(int x, int y) override {
        trace_.add("read", {x, y});
        return x >= 0 && y >= 0 && x < 64 && y < 64 ? (x * 40503 + y * 977) & 0xFFFFFF : -1;
    }
    void fill(int x, int y, int b, int a) override { trace_.add("fill", {x, y, b, a}); }
    void drawText(int x, int y, const std::string& t) override { trace_.add("text " + t, {x, y}); }

private:
    Trace& trace_;
};

// A board with a few marks of both players that takes the computer's moves.
class TracingBoard : public BoardHost {
public:
    explicit TracingBoard(Trace& trace) : trace_(trace) {
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 20; ++j) cells_[i][j] = (i * 7 + j * 3) % 11 == 0 ? (i + j) % 2 * 2 : 1;
    }
    int boardCell(int i, int j) const override { return cells_[i][j]; }
    void placeComputerMark(int i, int j) override {
        trace_.add("mark", {i, j});
        cells_[i][j] = 2;
    }

private:
    Trace& trace_;
    int cells_[20][20];
};

// An effect's walk over its area as the painter's own loops ran it, point by point through the
// one-run calls: the reference the engine's walk is checked against.
inline int referenceWalk(Engine& e, Instruction* start, const AreaWalk& walk) {
    const bool farEdges = walk.shape == WalkShape::WithFarEdges;
    Cell& x = *walk.x;
    Cell& y = *walk.y;
    long long started = 0, nextProgress = walk.firstProgress, untilPause = walk.pauseEvery;
    int error = 0;
    for (y = 0; (farEdges ? y <= walk.height : y < walk.height) && !error; y += 1) {
        for (x = 0; farEdges ? x <= walk.width : x < walk.width; x += 1) {
            if (walk.progress && ++started == nextProgress) {
                nextProgress += walk.progressEvery;
                walk.progress();
            }
            if (walk.stepLimit < 0) e.RunProgram(start);
            else if (e.RunBounded(start, walk.stepLimit) != LockRunEnd::Finished && e.hooks.showError)
                e.hooks.showError(e.runError());
            if (!e.running()) {
                error = e.runError();
                break;
            }
            if (walk.pause && --untilPause == 0) {
                untilPause = walk.pauseEvery;
                walk.pause();
                if (!e.running()) {
                    error = e.runError();
                    if (e.hooks.showError) e.hooks.showError(error);
                    break;
                }
            }
        }
        if (error && farEdges) return error;
    }
    return error;
}

inline std::string bits(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// One engine with tracing hosts, a 7 x 5 pixel buffer and hooks that stop a run at its second
// message point, so an endless loop ends after 100,100 chain steps.
class TracedEngine {
public:
    TracedEngine(VocabularyKind vocabulary, DrawMode drawMode, bool fast)
        : engine(vocabulary), reference(!fast), painter_(trace), board_(trace), read_(54 + 24 * 5), write_(54 + 24 * 5) {
        engine.setFastForm(fast);
        engine.setDrawMode(drawMode);
        engine.painter = &painter_;
        engine.board = &board_;
        for (size_t k = 0; k < read_.size(); ++k) read_[k] = static_cast<unsigned char>(k * 37 + 11);
        engine.readBuffer = {read_.data(), 7, 5};
        engine.writeBuffer = {write_.data(), 7, 5};
        engine.hooks.print = [this](const std::string& text) { trace.add("print " + text); };
        engine.hooks.showError = [this](int code) { trace.add("error", {code}); };
        engine.hooks.showRunStop = [this](bool shown) { trace.add("stop button", {shown}); };
        engine.hooks.processMessages = [this] {
            trace.add("messages");
            if (++messagePoints_ == 2) engine.RequestStop();
        };
    }

    void compile(std::string_view text) { trace.add("compiled", {engine.CompileProgram(text)}); }

    void run() {
        messagePoints_ = 0;
        engine.RunProgram(engine.entryInstruction());
        trace.add("ran", {engine.running(), engine.runError()});
    }
    // An effect's walk over the 7 x 5 buffer, or one row and column more with its far edges: the
    // reference engine walks point by point as the painter did, the other through RunOverArea.
    // Pauses come every few points and stop the walk at `stopAtPause` (a walk that never ends, as
    // one whose program keeps setting x back, ends there too).
    void walk(WalkShape shape, long long stepLimit, int stopAtPause) {
        messagePoints_ = 0;
        AreaWalk walk;
        walk.x = &engine.cell("x");
        walk.y = &engine.cell("y");
        walk.width = 7;
        walk.height = 5;
        walk.shape = shape;
        walk.stepLimit = stepLimit;
        int pauses = 0;
        walk.pauseEvery = 3;
        walk.pause = [&] {
            trace.add("pause at " + bits(*walk.x) + " " + bits(*walk.y));
            if (++pauses == stopAtPause) engine.RequestStop();
        };
        walk.firstProgress = 2;
        walk.progressEvery = 5;
        walk.progress = [&] { trace.add("progress at " + bits(*walk.x) + " " + bits(*walk.y)); };
        Instruction* start = engine.entryInstruction();
        const int error = reference ? referenceWalk(engine, start, walk) : engine.RunOverArea(start, walk);
        trace.add("walked", {error, engine.running(), engine.runError()});
        trace.add("at " + bits(*walk.x) + " " + bits(*walk.y));
    }
    void runBounded(long long limit) {
        trace.add("bounded", {static_cast<int>(engine.RunBounded(engine.entryInstruction(), limit)),
                              engine.runError()});
    }

    // The values of every cell bit for bit (NaN and -0 included) and the written pixels.
    std::vector<std::uint64_t> state() const {
        std::vector<std::uint64_t> bits;
        for (double value : engine.cellValues()) {
            std::uint64_t b;
            std::memcpy(&b, &value, sizeof b);
            bits.push_back(b);
        }
        bits.insert(bits.end(), write_.begin(), write_.end());
        return bits;
    }

    Engine engine;
    Trace trace;
    const bool reference;  // runs the chain, and walks areas point by point

private:
    TracingPainter painter_;
    TracingBoard board_;
    std::vector<unsigned char> read_, write_;
    int messagePoints_ = 0;
};

// What a host does with a program: the painter runs it as a tool at a few points and as an
// effect over every point of the buffer; the board game runs it over the squares until it moves.
// Then bounded runs of a few small budgets, which end inside whatever the fast form joined.
inline void exercise(TracedEngine& t, std::string_view text) {
    t.compile(text);
    if (t.engine.errorCode() != 0 || !t.engine.entryInstruction()) return;
    Engine& e = t.engine;
    if (e.vocabulary().kind == VocabularyKind::Board) {
        for (int turn = 0; turn < 2; ++turn) {
            e.ClearVariables({"x", "y", "tit", "tat", "empty"});
            bool running = true;
            for (int y = 1; y <= 20 && running; ++y) {
                for (int x = 1; x <= 20 && running; ++x) {
                    e.cell("x") = x;
                    e.cell("y") = y;
                    t.run();
                    running = e.running();
                }
            }
        }
    } else {
        const double points[][4] = {{20, 10, 3, 2}, {-7, 2.5, 0, 0}, {1e10, -3, 6, 4}};
        for (const auto& p : points) {
            e.cell("a") = p[0];
            e.cell("b") = p[1];
            e.cell("x") = p[2];
            e.cell("y") = p[3];
            t.run();
        }
        bool running = true;
        for (int y = 0; y < 5 && running; ++y) {
            for (int x = 0; x < 7 && running; ++x) {
                e.cell("x") = x;
                e.cell("y") = y;
                t.run();
                running = e.running();
            }
        }
        t.walk(WalkShape::Inside, -1, 50);
        t.walk(WalkShape::WithFarEdges, -1, 50);
        t.walk(WalkShape::Inside, 40, 50);
        t.walk(WalkShape::WithFarEdges, 7, 4);
        e.originX = 2;  // as for a selection
        e.originY = -1;
        t.walk(WalkShape::Inside, -1, 5);
        e.originX = e.originY = 0;
    }
    for (long long limit : {0, 1, 2, 3, 4, 5, 7, 11, 1000}) t.runBounded(limit);
}

// A step observer that lets every run go on.
class ContinuingObserver : public StepObserver {
public:
    StepAction enter(StatementSpan, std::span<const CellWrite>) override { return StepAction::Continue; }
};

// Empty when the chain and the fast form did the same; otherwise what differed first. With
// `observed`, the second engine runs with an observer that always continues instead.
inline std::string compare(std::string_view text, VocabularyKind vocabulary, DrawMode drawMode, bool observed = false) {
    TracedEngine chain(vocabulary, drawMode, false), fast(vocabulary, drawMode, true);
    ContinuingObserver observer;
    if (observed) fast.engine.setStepObserver(&observer);
    exercise(chain, text);
    exercise(fast, text);
    const auto& a = chain.trace.events;
    const auto& b = fast.trace.events;
    for (size_t k = 0; k < a.size() || k < b.size(); ++k) {
        const std::string left = k < a.size() ? a[k] : "(nothing)";
        const std::string right = k < b.size() ? b[k] : "(nothing)";
        if (left != right) return "event " + std::to_string(k) + ": chain '" + left + "', fast '" + right + "'";
    }
    if (chain.trace.restHash != fast.trace.restHash) return "events past the first " + std::to_string(Trace::kKept);
    const auto stateA = chain.state(), stateB = fast.state();
    if (stateA.size() != stateB.size()) return "a different number of cells";
    for (size_t k = 0; k < stateA.size(); ++k)
        if (stateA[k] != stateB[k]) return "cell or pixel byte " + std::to_string(k) + " differs";
    return {};
}

}  // namespace zolt::differential
