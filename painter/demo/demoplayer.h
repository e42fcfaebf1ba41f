// The demonstration player: reads the script one character at a time and plays it through the
// main window (a DemoStage), with a pointer and a mouse drawn over the canvas, captions, and
// callouts that show the button being clicked.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPointer>

#include "painter/demo/demostage.h"

class QLabel;
class QWidget;

namespace painter {

class TForm13;
class TForm16;

// DemoRunning, DemoStop and CloseAfterDemo. The main window keeps them, since its handlers set
// them; without a window the player keeps its own.
struct DemoFlags {
    bool* running = nullptr;
    bool* stop = nullptr;
    bool* closeAfter = nullptr;
};

class DemoPlayer {
public:
    explicit DemoPlayer(DemoStage& stage, DemoFlags flags = {});
    ~DemoPlayer();
    DemoPlayer(const DemoPlayer&) = delete;
    DemoPlayer& operator=(const DemoPlayer&) = delete;

    // Start, the script, end. Does nothing while already playing.
    void play();

    // DemoRunning, DemoStop and CloseAfterDemo. A stop request outside the demonstration is
    // ignored, as the window's handlers only stop what plays.
    bool running() const { return running_; }
    bool stopRequested() const { return stop_; }
    void requestStop();
    // Closing the window while the demonstration plays: stop, then close when it has wound up.
    void requestCloseAfter();

    // Tests only: every pause lasts `scale` times as long (0: pauses only handle pending events).
    void setPauseScale(double scale) { pauseScale_ = scale; }
    // Tests only: plays another script.
    void setScript(std::string script) { script_ = std::move(script); }

    TForm13& typingWindow() { return *Form13_; }
    TForm16& calloutWindow() { return *Form16_; }

    // The text typed as the new effect's program (in "Zolt English") and the name it gets.
    static const char* const kTypedProgram;
    static const char* const kEffectName;

private:
    void start();
    void runScript();
    void end();

    void perform(char c);
    bool drawsPointer(char c) const;
    void showPointer(char c);
    void saveArea(QPoint at);
    void restoreArea();
    void drawOnCanvas(const QImage& picture, QPoint at);

    void caption(char c);
    void callout(Callout which, QPoint uv);
    void moveMouseTo(QPoint target);
    void makeStandardToolCurrent(int t);
    int runNamedEffect(const char* name);
    void typeProgram();
    void registerProgram();
    void setDemoCursors(bool on);

    // DemoPause(n): n hundredths of a second handling pending messages, ended early by the
    // clock's seconds value changing or by DemoStop.
    void pause(int hundredths);
    void pauses(int times, int hundredths);

    DemoStage& stage_;
    std::string script_;
    double pauseScale_ = 1.0;

    bool ownRunning_ = false, ownStop_ = false, ownCloseAfter_ = false;
    bool& running_;
    bool& stop_;
    bool& closeAfter_;

    int number_ = 0;              // the digits read so far
    QPoint point_;                // the scripted point (X, Y)
    int pointer_ = 0;             // p, the pointer picture number
    bool pointerDrawn_ = false;
    QPoint areaAt_;
    QImage area_;                 // the 53 x 53 canvas area under the pointer
    int currentEffect_ = -1;      // the effect the script ran last
    int registered_ = -1;         // the effect record "I" made or took up again, flagged standard until the run ends

    std::unique_ptr<TForm13> Form13_;
    std::unique_ptr<TForm16> Form16_;
    QLabel* calloutImage1_ = nullptr;
    QLabel* calloutImage2_ = nullptr;
    QImage snapshotA_, snapshotB_;
    std::vector<std::pair<QPointer<QWidget>, QCursor>> ownCursors_;
};

}  // namespace painter
