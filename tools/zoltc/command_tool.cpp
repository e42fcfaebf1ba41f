// zoltc tool: replays mouse strokes of a palette tool (or the Select tool) on a picture file
// through press, moves and release, as the canvas does.
#include <iostream>

#include "tools/zoltc/commands.h"
#include "tools/zoltc/painter_session.h"

namespace zoltc {
namespace {

enum class MouseEvent { Press, Move, Release };

// One --press, --move or --release option, kept in command-line order; the replay loop below walks
// them in that same order.
struct Stroke {
    MouseEvent event;
    QPointF point;
};

}  // namespace

int toolCommand(ArgumentList& args) {
    ProgramChoice choice;
    ShownCells shown;
    // The pen starts at 0 and the brush at 0xFFFFFF; "--pen none" or "--brush none" empties the
    // optional, and applyColor gets it empty.
    std::optional<int> pen = 0, brush = 0xFFFFFF;
    std::vector<Stroke> events;
    long long maxSteps = -1;
    std::vector<std::string> words;
    while (!args.empty()) {
        // ShownCells only looks at the argument when ProgramChoice did not take it; a negative
        // status was already reported, so only the exit status is returned.
        int status = choice.take(args);
        if (status == 0) status = shown.take(args);
        if (status < 0) return 2;
        if (status > 0) continue;
        if (const int taken = takeMaxSteps(args, maxSteps)) {
            if (taken < 0) return 2;
            continue;
        }
        std::optional<std::string> value;
        bool missing = false;
        bool taken = false;
        for (auto [option, color] : {std::pair{"--pen", &pen}, std::pair{"--brush", &brush}}) {
            if (!args.takeOption(option, value, missing)) continue;
            if (!parseColor(*value, *color))
                return usageError(std::string(option) + " takes a colour number, a colour name or none, not '" + *value + "'");
            taken = true;
        }
        for (auto [option, event] : {std::pair{"--press", MouseEvent::Press}, std::pair{"--move", MouseEvent::Move},
                                     std::pair{"--release", MouseEvent::Release}}) {
            // Once a colour option was taken in this pass, the stroke options are skipped, so at
            // most one of them is taken per pass.
            if (taken || !args.takeOption(option, value, missing)) continue;
            QPointF point;
            if (!parsePoint(*value, point)) return usageError(std::string(option) + " takes X,Y, not '" + *value + "'");
            // A --move or --release needs an open press: "--press 1,1 --release 2,2 --move 3,3"
            // fails at --move because the last event is a Release.
            if (event != MouseEvent::Press && (events.empty() || events.back().event == MouseEvent::Release))
                return usageError(std::string(option) + " must follow a --press");
            events.push_back({event, point});
            taken = true;
        }
        if (taken) continue;
        if (missing) return usageError(args.peek() + " needs a value");
        if (args.nextIsOption()) return usageError("tool: unexpected argument '" + args.peek() + "'");
        // Plain words are kept and split afterwards by takeWords into NAME IN OUT, or IN OUT with
        // --program.
        words.push_back(args.take());
    }
    std::string name, in, out;
    if (const int status = choice.takeWords(words, "tool", name, in, out)) return status;

    OffscreenGui gui;
    painter::PixelBuffer picture;
    if (const int status = readPicture(in, picture)) return status;

    zolt::Engine engine(zolt::VocabularyKind::Painter);
    // "Select" is only special without --program, and then nothing is loaded from a library.
    const bool select = !choice.programFile && name == "Select";
    painter::Program tool;
    if (!select)
        if (const int status = loadProgram(choice, name, true, engine, tool)) return status;
    int runError = 0;
    // Only the first error code is kept; the replay loop checks it after each stroke.
    engine.hooks.showError = [&](int code) {
        if (!runError) runError = code;
    };
    painter::MemoryClipboard clipboard;
    painter::Workbench bench(engine, clipboard, picture.width(), picture.height());
    bench.openPixels(std::move(picture));
    bench.setStepLimit(maxSteps);
    bench.setBeforeFirstText([&gui] { gui.start(); });
    // The pen colour goes to the Line indicator and the brush to Fill, then Line is made active
    // again before the tool is chosen.
    bench.activateIndicator(painter::Indicator::Line);
    bench.applyColor(pen);
    bench.activateIndicator(painter::Indicator::Fill);
    bench.applyColor(brush);
    bench.activateIndicator(painter::Indicator::Line);
    if (select) bench.makeSelectCurrent();
    else bench.makeToolCurrent(tool);

    // A stroke without --release is released where it ended; a release elsewhere moves there first.
    bool held = false;
    QPointF last;
    for (const Stroke& e : events) {
        if (e.event == MouseEvent::Press) {
            // A new press while a stroke is still held first releases that stroke where it last
            // was.
            if (held) bench.release();
            bench.press(e.point.x(), e.point.y());
            held = true;
        } else if (e.event == MouseEvent::Move || e.point != last) {
            bench.move(e.point.x(), e.point.y(), true);
        }
        if (e.event == MouseEvent::Release) {
            bench.release();
            held = false;
        }
        last = e.point;
        // The first stroke that raised an error ends the command, and no picture is written.
        if (runError) return reportError(runError, {});
    }
    if (held) bench.release();
    if (const int status = writePicture(out, bench.pixelsWithoutFrame())) return status;
    // The --show values are printed only after the picture was written.
    shown.print(engine);
    return 0;
}

}  // namespace zoltc
