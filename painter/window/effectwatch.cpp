/*
 * Times an effect run from construction, and on each pause it handles messages at a limited rate.
 * Once the run passes the threshold it also shows the Stop button, the bar and the busy cursor,
 * and the destructor takes down only what was shown.
 */
#include "painter/window/effectwatch.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace painter {

EffectWatch::EffectWatch(QWidget& window, std::function<void(bool)> showStop, QProgressBar& bar, bool busyCursor)
    : window_(window), showStop_(std::move(showStop)), bar_(bar), busyCursor_(busyCursor) {
    clock_.start();
}

EffectWatch::~EffectWatch() {
    if (!shown_) return;
    showStop_(false);
    bar_.hide();
    if (busyCursor_) window_.unsetCursor();
}

void EffectWatch::pause(double done) {
    const qint64 now = clock_.elapsed();
    // Pauses closer than kMessagesEveryMs apart return at once. Because lastMessages_ starts at 0,
    // the first handling comes 40 ms or more into the run.
    if (now - lastMessages_ < kMessagesEveryMs) return;
    lastMessages_ = now;
    if (!shown_ && now >= kShownAfterMs) {
        shown_ = true;
        if (busyCursor_) window_.setCursor(Qt::BusyCursor);
        showStop_(true);
        bar_.setValue(0);
        bar_.show();
        bar_.raise();
    }
    // A program that moves its counters may walk outside 0 ... 1.
    if (shown_) bar_.setValue(int(std::clamp(done, 0.0, 1.0) * bar_.maximum()));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace painter
