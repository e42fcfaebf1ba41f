// What zoltc effect and zoltc tool share: choosing the program (a library record or a program
// file), the picture files, points and colours on the command line, and the offscreen Qt Gui
// that text drawing needs.
#pragma once

#include <QImage>
#include <QPointF>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "painter/canvas/pixelbuffer.h"
#include "painter/workbench/workbench.h"
#include "tools/zoltc/cli.h"

class QGuiApplication;

namespace zoltc {

// --library FILE and NAME, or --program FILE with --syntax S and --kind 1|2.
struct ProgramChoice {
    std::optional<std::string> library;
    std::optional<std::string> programFile;
    std::optional<std::string> syntax;
    std::optional<std::string> kind;

    // Takes one of the options above if it is next: 1 taken, 0 not ours, -1 error (reported).
    int take(ArgumentList& args);
    // The positional words: NAME (unless a program file is given), IN and OUT, whose name must end
    // in .bmp, .png or .jpg. Status 2, reported, when they do not fit.
    int takeWords(const std::vector<std::string>& words, const std::string& command, std::string& name,
                  std::string& in, std::string& out) const;
};

// Compiles the chosen program into the engine. `name` is the record's Name (effects) or Hint
// (tools), UTF-8. Status 0, 1 after a reported compile error, 2 after a reported usage error.
int loadProgram(const ProgramChoice& choice, const std::string& name, bool tool, zolt::Engine& engine,
                painter::Program& program);

// --show NAME, collected as (UTF-8, Windows-1251) and printed as NAME=VALUE after the run.
struct ShownCells {
    std::vector<std::pair<std::string, std::string>> names;
    // 1 taken, 0 not ours, -1 error (reported).
    int take(ArgumentList& args);
    void print(zolt::Engine& engine) const;
};

// --max-steps N if it is next: 1 taken, 0 not ours, -1 error (reported).
int takeMaxSteps(ArgumentList& args, long long& maxSteps);

// Status 2 with one line on failure.
int readPicture(const std::string& path, painter::PixelBuffer& picture);
// Checks OUT's ending before anything runs: status 2 with one line if it is not .bmp, .png or .jpg.
int checkOutputName(const std::string& path);
int writePicture(const std::string& path, const painter::PixelBuffer& picture);

// "X,Y" as two numbers, or "X,Y,W,H" as four integers.
bool parsePoint(const std::string& text, QPointF& point);
bool parseBox(const std::string& text, int box[4]);
// A colour number (0 to 16777215), a colour name ("red", ...) or "none" (no colour).
bool parseColor(const std::string& text, std::optional<int>& color);

// Qt Gui on the offscreen platform, which fonts need. Its notes are kept off the terminal from the
// start; the application itself is made by start(), which the command leaves to the first text a
// run draws (Workbench::setBeforeFirstText): most effects draw none and start faster without it.
class OffscreenGui {
public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;
    void start();

private:
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace zoltc
