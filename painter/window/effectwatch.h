// Keeps the window alive through a long effect run. The workbench pauses here every few thousand
// points; after a moment the Stop button, a progress bar and the busy cursor appear, and pending
// messages are handled, so the window repaints and the Stop button answers.
#pragma once

#include <QElapsedTimer>

#include <functional>

class QProgressBar;
class QWidget;

namespace painter {

class EffectWatch {
public:
    // `showStop` (the Stop button) and `bar` are shown once the run lasts; the busy cursor goes on
    // `window` unless `busyCursor` is false (the demonstration hides the pointer).
    EffectWatch(QWidget& window, std::function<void(bool)> showStop, QProgressBar& bar, bool busyCursor);
    ~EffectWatch();  // hides what it showed
    EffectWatch(const EffectWatch&) = delete;
    EffectWatch& operator=(const EffectWatch&) = delete;

    // A workbench pause with the share of the points done.
    void pause(double done);

    static constexpr int kShownAfterMs = 250;   // shorter runs show nothing
    static constexpr int kMessagesEveryMs = 40;  // how often the window gets its messages

private:
    QWidget& window_;
    std::function<void(bool)> showStop_;
    QProgressBar& bar_;
    bool busyCursor_;
    bool shown_ = false;
    QElapsedTimer clock_;
    qint64 lastMessages_ = 0;
};

}  // namespace painter
