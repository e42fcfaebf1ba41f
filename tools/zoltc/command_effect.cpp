// zoltc effect: runs an effect on a picture file exactly as the Effects menu runs it on the canvas.
#include <iostream>

#include "tools/zoltc/commands.h"
#include "tools/zoltc/painter_session.h"

namespace zoltc {

int effectCommand(ArgumentList& args) {
    ProgramChoice choice;
    ShownCells shown;
    std::optional<std::string> select;
    long long maxSteps = -1;
    std::vector<std::string> words;
    while (!args.empty()) {
        // Each reader returns more than 0 when it took the word, less than 0 after a usage error,
        // and 0 when the word is not its own. shown is asked only when choice declined.
        int status = choice.take(args);
        if (status == 0) status = shown.take(args);
        if (status < 0) return 2;
        if (status > 0) continue;
        bool missing = false;
        if (args.takeOption("--select", select, missing)) continue;
        // This is tested after takeOption, since that call is what sets missing.
        if (missing) return usageError("--select needs X,Y,W,H");
        if (const int taken = takeMaxSteps(args, maxSteps)) {
            if (taken < 0) return 2;
            continue;
        }
        if (args.nextIsOption()) return usageError("effect: unexpected argument '" + args.peek() + "'");
        // The remaining positional words are split into name, input and output by takeWords.
        words.push_back(args.take());
    }
    std::string name, in, out;
    if (const int status = choice.takeWords(words, "effect", name, in, out)) return status;
    // Zeroed so that box holds defined values when --select is absent.
    int box[4] = {};
    if (select && !parseBox(*select, box)) return usageError("--select takes X,Y,W,H, not '" + *select + "'");

    OffscreenGui gui;
    painter::PixelBuffer picture;
    if (const int status = readPicture(in, picture)) return status;
    // The selection is clipped to the picture, as a drag on the canvas is.
    const QRect whole(0, 0, picture.width(), picture.height());
    // For a 100 x 80 picture, "--select 90,70,20,20" becomes a 10 x 10 rectangle at 90,70.
    const QRect selected = QRect(box[0], box[1], box[2], box[3]).intersected(whole);
    if (select && (box[2] < 1 || box[3] < 1 || selected.isEmpty()))
        return usageError("--select " + *select + " must have a width and height of at least 1 and overlap the picture");

    zolt::Engine engine(zolt::VocabularyKind::Painter);
    painter::Program effect;
    if (const int status = loadProgram(choice, name, false, engine, effect)) return status;
    painter::MemoryClipboard clipboard;
    painter::Workbench bench(engine, clipboard, picture.width(), picture.height());
    bench.openPixels(std::move(picture));
    bench.setStepLimit(maxSteps);
    // The offscreen GUI is started from a callback the bench makes before its first text, not
    // here.
    bench.setBeforeFirstText([&gui] { gui.start(); });
    if (select) {
        // The selection is made as the Select tool makes it.
        bench.makeSelectCurrent();
        bench.press(selected.left(), selected.top());
        // The drag ends at left+width and top+height, one past the selection's last column and
        // row.
        bench.move(selected.left() + selected.width(), selected.top() + selected.height(), true);
        bench.release();
    }
    // An effect failure is reported with empty details.
    if (const int error = bench.runEffect(effect)) return reportError(error, {});
    if (const int status = writePicture(out, bench.pixelsWithoutFrame())) return status;
    // The shown cells are printed only after the picture was written.
    shown.print(engine);
    return 0;
}

}  // namespace zoltc
