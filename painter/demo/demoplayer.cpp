/*
 * Plays the scripted demonstration. play runs start, runScript and end in that order, and returns
 * at once if a run is already going. start sets the user's picture aside through the stage,
 * prepares a blank canvas, shows the standard palette and effect items, and blanks the cursors.
 * runScript reads the script one character at a time: digits build a number, and letters press,
 * move, click, show callouts and captions, or type and register a program. Before each character
 * the player erases the pointer it drew, and its pauses pump the event loop so that a stop request
 * is seen. end hands every change back to the user.
 */
#include "painter/demo/demoplayer.h"

#include <algorithm>

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QThread>
#include <QTime>
#include <QWidget>

#include "painter/library/programlibrary.h"

#include "painter/demo/demoeffect.h"
#include "painter/demo/demopictures.h"
#include "painter/demo/demoscript.h"
#include "painter/demo/demowindows.h"

namespace painter {

// typeProgram types this into the editor one character at a time, skipping CR. registerProgram
// then stores it as the new effect.
const char* const DemoPlayer::kTypedProgram =
    "If Color(X,Y)=White Then Point(X,Y, Grey);\r\n"
    "If Color(X,Y)=Grey Then (\r\n"
    "If Color(X-1,Y)=White or Color(X,Y-1)=White Then Point(X,Y,Black);\r\n"
    "If Color(X+1,Y)=White or Color(X,Y+1)=White Then Point(X,Y,White);)";
const char* const DemoPlayer::kEffectName = "Effect from Demonstration";

namespace {

// Side of the square saved under the pointer before it is drawn. showPointer draws the 36 x 32
// mouse 10 pixels in, so it ends at (46, 42), inside the square.
constexpr int kAreaSize = 53;
constexpr const char* kShadowEffect = "Shadow with an inclination";

struct CaptionRow {
    char command;
    const char* text;
    QColor colour;
};

// Padded with blanks to 40 characters (39 for the last three), so a shorter caption covers a
// longer one that stood there before.
const CaptionRow kCaptions[] = {
    {'W', "Demonstration                           ", QColor(0, 128, 0)},
    {'T', "Drawing                                 ", QColor(0, 0, 255)},
    {'[', "Eraser                                  ", QColor(128, 128, 0)},
    {']', "Filling                                 ", QColor(0, 128, 0)},
    {'{', "Use UNDO!                               ", QColor(255, 0, 0)},
    {'}', "Selection                               ", QColor(255, 0, 255)},
    {'!', "Use EFFECTS                             ", QColor(0, 255, 0)},
    {'Y', "Result of effect of shadow              ", QColor(0, 255, 255)},
    {'R', "Duplicating                            ", QColor(0, 128, 0)},
    {'.', "PROGRAMMING                            ", QColor(255, 0, 0)},
    {'=', "Result of new effect                   ", QColor(255, 255, 0)},
};

struct SwatchClick {
    char command;
    QPoint calloutPoint;
    int swatch;
};

// Each script letter gives the swatch it clicks and where the pointer is drawn on callout B's
// snapshot.
const SwatchClick kSwatchClicks[] = {
    {'p', {61, 12}, 4},  {'g', {26, 44}, 14}, {'k', {59, 59}, 19}, {'t', {27, 28}, 8},
    {'s', {89, 26}, 12}, {'r', {44, 29}, 9},  {'z', {58, 28}, 10}, {'w', {45, 61}, 20},
};

const CaptionRow* captionFor(char c) {
    for (const CaptionRow& row : kCaptions)
        if (row.command == c) return &row;
    return nullptr;
}

const SwatchClick* swatchClickFor(char c) {
    for (const SwatchClick& click : kSwatchClicks)
        if (click.command == c) return &click;
    return nullptr;
}

// The callout's picture: the snapshot with the pointer over the button and the mouse below it.
QImage calloutPicture(const QImage& snapshot, QPoint uv, bool pressed) {
    // Painting happens on a converted copy, so snapshotA_ and snapshotB_ stay unchanged for every
    // later callout.
    QImage picture = snapshot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture);
    p.drawImage(uv, pointerPicture(0));
    // The mouse sits 2 pixels right of and 15 pixels below the pointer's corner.
    p.drawImage(uv + QPoint(2, 15), mousePicture(pressed));
    return picture;
}

}  // namespace

DemoPlayer::DemoPlayer(DemoStage& stage, DemoFlags flags)
    : stage_(stage), script_(demoScript()), running_(flags.running ? *flags.running : ownRunning_),
      stop_(flags.stop ? *flags.stop : ownStop_), closeAfter_(flags.closeAfter ? *flags.closeAfter : ownCloseAfter_),
      Form13_(std::make_unique<TForm13>()), Form16_(std::make_unique<TForm16>()) {}

DemoPlayer::~DemoPlayer() = default;

void DemoPlayer::requestStop() {
    // Only sets stop_ during a run. The script loop, typing and every pause check it, so the run
    // ends at the next step and end still restores everything.
    if (running_) stop_ = true;
}

void DemoPlayer::requestCloseAfter() {
    // end closes the window only after the user's picture has been restored.
    if (!running_) return;
    stop_ = true;
    closeAfter_ = true;
}

void DemoPlayer::play() {
    // Pauses pump the event loop, so a second play request could arrive mid-run. This guard keeps
    // it from nesting a second run.
    if (running_) return;
    start();
    runScript();
    end();
}

void DemoPlayer::start() {
    stage_.setDemoMenuEnabled(false);
    running_ = true;
    stop_ = false;
    closeAfter_ = false;
    // Every run starts from the same state: no pending number, pen point (0, 0), the arrow
    // pointer, nothing drawn, no effect run and nothing registered.
    number_ = 0;
    point_ = {};
    pointer_ = 0;
    pointerDrawn_ = false;
    currentEffect_ = -1;
    registered_ = -1;

    // The picture must be set aside before prepareDemoCanvas replaces it with a new image.
    stage_.setUserPictureAside();
    stage_.prepareDemoCanvas();

    // Children of Form16_, deleted explicitly in end so that each run makes fresh ones.
    calloutImage1_ = new QLabel(Form16_.get());
    calloutImage2_ = new QLabel(Form16_.get());
    for (QLabel* image : {calloutImage1_, calloutImage2_}) image->move(0, 0);

    stage_.layOutPalette(true);
    makeStandardToolCurrent(14);
    stage_.showEffectItems(true);
    stage_.activateLineIndicator();
    stage_.setUndoEnabled(true);
    if (QWidget* window = stage_.window()) window->repaint();

    // Taken after the repaint, so the tools and palette already show their demonstration state.
    // They are reused by every callout of the run.
    snapshotA_ = stage_.snapshot(Callout::A);
    snapshotB_ = stage_.snapshot(Callout::B);
    setDemoCursors(true);
}

void DemoPlayer::runScript() {
    stage_.setPenPosition({150, 150});
    stage_.hideStatementMenu();
    for (const char c : script_) {
        if (stop_) break;
        // The pointer drawn for the previous character is erased first, so each command acts on
        // the canvas without it.
        if (pointerDrawn_) restoreArea();
        perform(c);
        if (drawsPointer(c)) showPointer(c);
        QCoreApplication::processEvents();
    }
    if (pointerDrawn_) restoreArea();
    // A finished run holds its last picture for five 30-hundredth pauses, while a stopped run ends
    // at once.
    if (!stop_) pauses(5, 30);
}

void DemoPlayer::end() {
    running_ = false;
    setDemoCursors(false);
    // A stop between "I" and "&" leaves the registered record the user's as well.
    if (registered_ >= 0) stage_.library().effects[registered_].standard = false;
    // Each effect item becomes visible exactly when its record is alive, which undoes start's
    // standard-only view.
    stage_.showEffectItems(false);

    delete calloutImage1_;
    delete calloutImage2_;
    calloutImage1_ = calloutImage2_ = nullptr;
    snapshotA_ = snapshotB_ = QImage();

    stage_.layOutPalette(false);
    stage_.clickFirstTool();
    stage_.restoreUserPicture();
    if (closeAfter_) stage_.closeWindow();
    stage_.setDemoMenuEnabled(true);
    Form16_->hide();
}

void DemoPlayer::perform(char c) {
    // Digits accumulate until a coordinate command uses them. "120," sets x to 120, and "80B" then
    // sets y to 80 and presses at (120, 80).
    if (c >= '0' && c <= '9') {
        // no coordinate comes near the cap; it only keeps a malformed script from overflowing
        number_ = std::min(number_ * 10 + (c - '0'), 1000000);
        return;
    }
    if (c == ',' || c == 'B' || c == '-' || c == 'M' || c == 'U') {
        const int number = number_;
        number_ = 0;
        switch (c) {
        case ',': point_.setX(number); return;
        case 'B': point_.setY(number); stage_.press(point_); return;
        // The number is stored negated as y: "5-" presses at y = -5.
        case '-': point_.setY(-number); stage_.press(point_); return;
        case 'M': point_.setY(number); stage_.move(point_); return;
        case 'U': point_.setY(number); stage_.release(point_); return;
        }
    }
    switch (c) {
    // The pointer numbers are pointerPicture's: 0 is the arrow and 4 is the hand.
    case 'S': pointer_ = 0; return;
    case 'C': pointer_ = 4; return;
    case 'K':
        callout(Callout::A, {47, 47});
        pointer_ = 1;
        makeStandardToolCurrent(0);
        pauses(3, 30);
        return;
    case 'L':
        pointer_ = 2;
        callout(Callout::A, {65, 43});
        makeStandardToolCurrent(1);
        pauses(3, 30);
        return;
    case 'Z':
        pointer_ = 3;
        callout(Callout::A, {15, 68});
        makeStandardToolCurrent(2);
        pauses(3, 30);
        return;
    case 'Q':
        makeStandardToolCurrent(25);
        pauses(3, 30);
        return;
    case 'V':
        callout(Callout::A, {15, 44});
        stage_.clickSelectTool();
        return;
    case 'O':
        callout(Callout::A, {30, 18});
        stage_.undo();
        return;
    case 'b':
        stage_.clickSwatch(1);
        pauses(3, 30);
        return;
    case '$':
        runNamedEffect(kShadowEffect);
        pauses(3, 30);
        return;
    case 'J': typeProgram(); return;
    case 'I': registerProgram(); return;
    case '&':
        // Runs the standard record registerProgram made, then hands it to the user. When there is
        // no such record, -1 skips the hand-over but the pause still follows.
        if (const int index = runNamedEffect(kEffectName); index >= 0)
            stage_.library().effects[index].standard = false;
        pauses(3, 30);
        return;
    case '!':
        pauses(5, 30);
        caption(c);
        pauses(5, 30);
        return;
    case 'Y':
    case '.':
    case '=':
        caption(c);
        pauses(9, 30);
        return;
    default: break;
    }
    // A letter the switch does not handle is looked up first among the swatch clicks, then among
    // the captions. Any other letter does nothing.
    if (const SwatchClick* click = swatchClickFor(c)) {
        callout(Callout::B, click->calloutPoint);
        stage_.clickSwatch(click->swatch);
        pauses(3, 30);
    } else if (captionFor(c)) {
        caption(c);
    }
}

bool DemoPlayer::drawsPointer(char c) const {
    // Coordinates, pointer choices, tool clicks and swatch clicks leave the pointer undrawn. Every
    // other character draws it at point_, including characters that do nothing.
    if (c >= '0' && c <= '9') return false;
    switch (c) {
    case ',': case 'S': case 'C': case 'K': case 'L': case 'Z': case 'Q': case 'b': return false;
    default: return !swatchClickFor(c);
    }
}

void DemoPlayer::showPointer(char c) {
    saveArea(point_);
    drawOnCanvas(pointerPicture(pointer_), point_);
    pointerDrawn_ = true;
    // The mouse is drawn pressed for 'M' and for a paint-pot press. It is drawn released for any
    // other press and for 'U', and any other command draws no mouse.
    const bool pressed = c == 'B' || c == '-';
    const QPoint mouseAt = point_ + QPoint(10, 10);
    if ((pressed && pointer_ != 3) || c == 'U') {
        drawOnCanvas(mousePicture(false), mouseAt);
        stage_.canvasChanged(QRect(point_, QSize(kAreaSize, kAreaSize)));
        pauses(3, 30);
    } else if (pressed || c == 'M') {
        drawOnCanvas(mousePicture(true), mouseAt);
        stage_.canvasChanged(QRect(point_, QSize(kAreaSize, kAreaSize)));
        pause(3);
        if (pointer_ == 3) {
            pauses(3, 30);
            // A paint-pot press waits four 30-hundredth pauses more than 'M' does.
            pause(30);
        }
    } else {
        stage_.canvasChanged(QRect(point_, QSize(kAreaSize, kAreaSize)));
    }
}

void DemoPlayer::saveArea(QPoint at) {
    areaAt_ = at;
    area_ = stage_.canvas().copy(QRect(at, QSize(kAreaSize, kAreaSize)));
}

void DemoPlayer::restoreArea() {
    // The whole saved square goes back, which covers both the pointer and the mouse drawn within
    // it.
    stage_.putOnCanvas(areaAt_, area_);
    pointerDrawn_ = false;
    stage_.canvasChanged(QRect(areaAt_, area_.size()));
}

void DemoPlayer::drawOnCanvas(const QImage& picture, QPoint at) {
    // The picture is painted onto a copy of the canvas under it before going back, so its
    // transparent parts keep the canvas's pixels.
    QImage under = stage_.canvas().copy(QRect(at, picture.size()));
    QPainter p(&under);
    p.drawImage(0, 0, picture);
    p.end();
    stage_.putOnCanvas(at, under);
}

void DemoPlayer::caption(char c) {
    const CaptionRow* row = captionFor(c);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    const QString text = QString::fromLatin1(row->text);
    const QFontMetrics metrics(font);
    // The box is opaque, white or grey for '=', and as wide as the padded text, so it hides
    // whatever caption stood there.
    QImage box(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
    box.fill(c == '=' ? QColor(192, 192, 192) : QColor(Qt::white));
    QPainter p(&box);
    p.setFont(font);
    p.setPen(row->colour);
    p.drawText(0, metrics.ascent(), text);
    p.end();
    const QPoint at(20, 252);
    stage_.putOnCanvas(at, box);
    stage_.canvasChanged(QRect(at, box.size()));
}

void DemoPlayer::callout(Callout which, QPoint uv) {
    QWidget* window = stage_.window();
    // While the window is minimized, the callout and its mouse move are skipped, but the command's
    // own click still follows in perform.
    if (window && window->isMinimized()) return;
    moveMouseTo(which == Callout::A ? QPoint(15, 15) : QPoint(15, 182));

    const QImage& snapshot = which == Callout::A ? snapshotA_ : snapshotB_;
    const QImage released = calloutPicture(snapshot, uv, false);
    const QImage pressed = calloutPicture(snapshot, uv, true);
    // Both pictures come from the same snapshot and so have the same size. Form16_ is sized once,
    // and the two labels are toggled to show a click.
    calloutImage1_->setPixmap(QPixmap::fromImage(released));
    calloutImage1_->resize(released.size());
    calloutImage2_->setPixmap(QPixmap::fromImage(pressed));
    calloutImage2_->resize(pressed.size());
    Form16_->resize(released.size());
    Form16_->move(stage_.calloutPosition(which));

    calloutImage2_->hide();
    calloutImage1_->show();
    Form16_->show();
    Form16_->repaint();
    pauses(3, 30);
    calloutImage1_->hide();
    calloutImage2_->show();
    Form16_->repaint();
    pauses(3, 30);
    Form16_->hide();
}

void DemoPlayer::moveMouseTo(QPoint target) {
    const QPoint from = stage_.penPosition();
    const QImage mouse = mousePicture(false);
    bool saved = false;
    for (int step = 1; step <= 10; ++step) {
        if (saved) restoreArea();
        // Ten steps along the line. From (150, 150) toward (15, 15), step 2 draws at (123, 123),
        // and step 10 lands on the target.
        const QPoint at = from + (target - from) * step / 10;
        saveArea(at);
        saved = true;
        drawOnCanvas(mouse, at + QPoint(5, 5));
        stage_.canvasChanged(QRect(at, QSize(kAreaSize, kAreaSize)));
        pause(3);
    }
    if (saved) restoreArea();
    // The pen is set back to where it started, so the script's drawing continues from there.
    stage_.setPenPosition(from);
}

void DemoPlayer::makeStandardToolCurrent(int t) {
    // t counts standard tools only. When there are fewer than t + 1, no tool is clicked.
    const int index = standardToolIndex(stage_.library(), t);
    if (index >= 0) stage_.clickTool(index);
}

int DemoPlayer::runNamedEffect(const char* name) {
    const int index = standardEffectIndex(stage_.library(), name);
    if (index < 0) return -1;
    stage_.runEffect(index);
    // Remembered so registerProgram can give the new effect this effect's mode and submenu.
    currentEffect_ = index;
    return index;
}

void DemoPlayer::typeProgram() {
    Form13_->show();
    Form13_->repaint();
    stage_.clearEditor();
    const QString text = QString::fromLatin1(kTypedProgram);
    for (int i = 0; i < text.size(); ++i) {
        if (stop_) break;
        // CR LF is one key, Enter
        if (text[i] == u'\r') continue;
        stage_.insertEditorText(QString(text[i]));
        pause(5);
    }
    Form13_->hide();
}

void DemoPlayer::registerProgram() {
    library::ProgramLibrary& library = stage_.library();
    // Editing is offered in the change question only when the last effect run is a user's record.
    const bool currentIsUsers = currentEffect_ >= 0 && !library.effects[currentEffect_].standard;
    stage_.showChangeQuestion(true, currentIsUsers);
    pauses(9, 20);
    stage_.showChangeQuestion(false, currentIsUsers);

    std::string internal;
    zolt::Instruction* code = nullptr;
    // On a compile error, the stage has already shown it and nothing is registered.
    if (stage_.intakeEditorText(internal, code) != 0) return;

    stage_.showNameWindow(true);
    const QString name = QString::fromLatin1(kEffectName);
    // The name appears one letter at a time: "E", "Ef", "Eff", and so on.
    for (int typed = 1; typed <= name.size(); ++typed) {
        stage_.setNameText(name.left(typed));
        pause(5);
    }
    stage_.showNameWindow(false);

    if (currentEffect_ < 0) return;  // no effect ran, so there is no submenu to join
    // Copied, so the values stay valid while appendDemoEffect adds to the same list.
    const library::ProgramRecord current = library.effects[currentEffect_];
    // A run registers its effect once: the record an earlier run made of this program is taken up
    // again rather than joined by another of the same name.
    if (const int earlier = earlierDemoEffect(library, current, kEffectName, internal); earlier >= 0) {
        library::ProgramRecord& record = library.effects[earlier];
        // The earlier record gets the new code and becomes standard again, so '&' finds it. Its
        // menu item already exists, so only the items' visibility is refreshed.
        record.code = code;
        record.standard = true;
        record.alive = true;
        registered_ = earlier;
        stage_.showEffectItems(true);
    } else {
        registered_ = appendDemoEffect(library, current, kEffectName, code, internal, stage_.editorText1251(),
                                       stage_.selectedSyntax());
        // When the store step refuses the texts, registered_ stays -1, no menu item is added and
        // the editor keeps its modified mark.
        if (registered_ < 0) return;
        stage_.addEffectItem(registered_);
    }
    stage_.clearEditorModified();
}

void DemoPlayer::setDemoCursors(bool on) {
    if (on) {
        ownCursors_.clear();
        QWidget* window = stage_.window();
        if (!window) return;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // Only widgets with a cursor of their own are recorded. The rest go back to inheriting
            // their parent's cursor when it is unset.
            if (widget->testAttribute(Qt::WA_SetCursor)) ownCursors_.emplace_back(widget, widget->cursor());
            // The demonstration draws its own pointer; the user's would only distract.
            widget->setCursor(Qt::BlankCursor);
        }
        return;
    }
    if (QWidget* window = stage_.window()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        // Every widget is unset first, and then the recorded cursors are put back on top.
        for (QWidget* widget : widgets) widget->unsetCursor();
    }
    for (auto& [widget, cursor] : ownCursors_)
        if (widget) widget->setCursor(cursor);
    ownCursors_.clear();
}

void DemoPlayer::pause(int hundredths) {
    // Hundredths of a second scaled by pauseScale_: pause(30) with a scale of 1 waits up to 300
    // ms.
    const qint64 milliseconds = static_cast<qint64>(hundredths * 10 * pauseScale_);
    const int second = QTime::currentTime().second();
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents();
        // Returns on a stop, when the time is up, or when the clock's second changes, so no single
        // pause runs past the next whole second. The 2 ms sleep keeps the loop from spinning.
        if (stop_ || timer.elapsed() >= milliseconds || QTime::currentTime().second() != second) return;
        QThread::msleep(2);
    }
}

void DemoPlayer::pauses(int times, int hundredths) {
    // pauses(3, 30) is three separate waits of up to 300 ms each, and each one checks stop_ on its
    // own.
    for (int i = 0; i < times; ++i) pause(hundredths);
}

}  // namespace painter
