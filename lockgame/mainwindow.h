// TForm1: the whole-screen blue window of the lock game with its imitation window, the keypad
// and the wire-frame tunnel drawn behind them.
#pragma once

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "lockgame/lock_game.h"
#include "lockgame/tunnel.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QTextEdit;
class QToolButton;

namespace mindloom {
class HelpWindow;
}
namespace editor {
class StepPanel;
}

namespace lockgame {

class TForm2;
class TForm12;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Without `clockDraws` the clock decides how far the generator is advanced before the stages
    // are generated; tests pass a number to get a known game.
    explicit TForm1(std::optional<int> clockDraws = std::nullopt, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, named as the game's designers named them.
    QLabel* ZaOkno = nullptr;
    QLabel* ImhaIk = nullptr;
    QFrame* Okno = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // close
    QToolButton* SpeedButton2 = nullptr;  // maximise, disabled
    QToolButton* SpeedButton3 = nullptr;  // minimise
    QFrame* PaOkno = nullptr;
    QLabel* haLabel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabN = nullptr;
    QLabel* LabAttempt = nullptr;  // on the stage line: what the last attempt did
    QTextEdit* Ed = nullptr;
    QLabel* haLabel2 = nullptr;
    QLineEdit* EdParol = nullptr;
    QPushButton* Button1 = nullptr;   // "CLEAR"
    QPushButton* ButtHelp = nullptr;  // "?"
    QPushButton* ButtTrace = nullptr; // "Trace": shown once a password was wrong at this lock
    std::array<QPushButton*, 10> Butt{};  // Butt[0] is Butt0 ... Butt[9] is Butt9
    QPushButton* ButtInt = nullptr;   // "Enter"
    QTimer TimerClose;

    // Where the stage reached is kept at closing and looked for by offerSavedPlace; none: nowhere.
    QSettings* placeStore = nullptr;
    // At start: a place kept from the last game is offered ("Continue at stage 23" or "New game");
    // going on plays the same locks from that stage. True when the game goes on.
    bool offerSavedPlace();
    int clockDraws() const { return clockDraws_; }

    TForm2* Form2 = nullptr;
    TForm12* Form12 = nullptr;
    mindloom::HelpWindow* Help = nullptr;
    // The stepping panel "Trace" replays the last wrong attempt in; made at the first trace.
    editor::StepPanel* TracePanel = nullptr;

    // Handlers.
    void ButtDigitClick(int digit);
    void ButtIntClick();
    void Button1Click();
    void ButtHelpClick();
    // Replays the last wrong attempt at this lock in TracePanel, statement by statement, in an
    // engine of its own: the game, its stage and its variables stay as they are.
    void ButtTraceClick();
    void SpeedButton1MouseDown();
    void SpeedButton1MouseUp();
    void SpeedButton3Click();
    void TimerCloseTimer();
    // F1 and the link in the about box: the help page on how to read a lock.
    void ShowLockHelp();
    static constexpr int kLockHelpTopic = 1;
    static constexpr int kTraceHelpTopic = 2;  // the stepping panel's buttons and keys

    // State a test reads.
    LockGame* game() { return game_.get(); }
    bool closeRequested() const { return closeRequested_; }
    bool animationRunning() const { return animationTimer_.isActive(); }
    long long animationFrames() const { return framesDrawn_; }
    const QImage& surface() const { return surface_; }
    const std::vector<TunnelLine>& tunnelOnScreen() const { return shownLines_; }
    QPoint screenCentre() const { return centre_; }
    // Draws the next frame of the tunnel at once (what the animation's timer does).
    void AnimationTick();

    static QColor backgroundColour() { return QColor(0, 0, 255); }
    static constexpr int kFrameInterval = 10;  // ms: at most one frame per hundredth of a second

protected:
    void showEvent(QShowEvent* event) override;     // FormShow
    void paintEvent(QPaintEvent* event) override;   // FormPaint
    void closeEvent(QCloseEvent* event) override;   // FormClose
    void resizeEvent(QResizeEvent* event) override;

private:
    void startGame(int clockDraws);
    void keepPlace();
    void buildWindowImitation();
    void buildKeypad();
    void setCaptionActive(bool active);
    void showCurrentStage();
    void showAttempt();
    void clearPasswordField();
    void congratulate();
    void ensureSurface();
    void drawLines(const std::vector<TunnelLine>& lines, bool erase);

    std::unique_ptr<zolt::Engine> engine_;
    std::unique_ptr<LockGame> game_;
    bool closeRequested_ = false;
    int clockDraws_ = 0;

    QTimer animationTimer_;
    bool animationStarted_ = false;
    TunnelAnimation animation_;
    DegreeTable degrees_;
    QPoint centre_;
    QImage surface_;
    std::vector<TunnelLine> shownLines_;
    QRegion background_;  // the window less its child controls: what a frame repaints
    long long framesDrawn_ = 0;
};

}  // namespace lockgame
