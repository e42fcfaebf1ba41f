#include "painter/window/stepping.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

#include "engine/engine.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/editor/steppanel.h"
#include "painter/library/programlibrary.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/qcp1251.h"

namespace painter {

namespace {
// The cells pictor's host gives every tool and effect, listed first in the panel.
const std::vector<std::string> kHostCells = {"a", "b", "x", "y"};
constexpr int kDockWidth = 520;
constexpr int kSteppingHelpTopic = 400;  // "Watching a program run"
}  // namespace

Stepping::Stepping(Window window) : QObject(&window.main), w_(std::move(window)) {
    StepToggle = new QToolButton(&w_.lowerPanel);
    StepToggle->setText(QStringLiteral("Step"));
    StepToggle->setCheckable(true);
    StepToggle->setFocusPolicy(Qt::NoFocus);
    // On, it stands out from the panel's grey: the next run will stop.
    StepToggle->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #808080; background: #e0e0e0; }"
                                             "QToolButton:checked { border: 2px inset #a08000; background: #ffd860; "
                                             "font-weight: bold; }"));
    StepToggle->setToolTip(QStringLiteral("Step through the next run: a tool's at your next press on the canvas, "
                                          "an effect's at the point you click after choosing it"));
    const QRect help = w_.helpButton.geometry();
    StepToggle->setGeometry(help.x() - 8, help.bottom() + 7, 38, 24);
    connect(StepToggle, &QToolButton::toggled, this, [this](bool checked) {
        if (!checked) forgetPoint();
    });

    // Two lines in the room after the system buttons, which the stepping panel never covers.
    pointNotice = new QLabel(&w_.noticeLine);
    pointNotice->setTextFormat(Qt::PlainText);
    QFont bold = pointNotice->font();
    bold.setPointSize(8);
    bold.setBold(true);
    pointNotice->setFont(bold);
    pointNotice->setStyleSheet(QStringLiteral("color: #000080;"));
    pointNotice->setGeometry(542, 0, 214, w_.noticeLine.height());
    pointNotice->hide();

    dock = new QDockWidget(QStringLiteral("Step through the program"), &w_.main);
    dock->setObjectName(QStringLiteral("stepping"));
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    panel = new editor::StepPanel(dock);
    dock->setWidget(panel);
    w_.main.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    dock->installEventFilter(this);  // closing the dock during a run stops it
    connect(panel, &editor::StepPanel::runEnded, this, &Stepping::runEnded);
    connect(w_.editor.Sintex, &QComboBox::currentIndexChanged, panel, &editor::StepPanel::showInSyntax);

    // The panel's keys are the window's while it sits in the dock, and one key may have only one
    // owner: F1 is the panel's only while it has the focus, Escape only while a run is watched
    // (else it drops the selection as before), and F10 is the panel's Step while the panel has a
    // step to take, else during a stroke it watches the stroke's next run.
    for (QShortcut* key : panel->findChildren<QShortcut*>()) {
        if (key->key() == QKeySequence(Qt::Key_F1)) {
            helpKey_ = key;
            key->setEnabled(false);
        } else if (key->key() == QKeySequence(Qt::Key_Escape)) {
            stopKey_ = key;
            key->setEnabled(false);
        } else if (key->key() == QKeySequence(Qt::Key_F10)) {
            disconnect(key, &QShortcut::activated, nullptr, nullptr);
            connect(key, &QShortcut::activated, this, [this] {
                if (panel->StepButton->isEnabled())
                    panel->StepButton->click();
                else
                    stepIntoStroke();
            });
        }
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { giveWindowKey(Qt::Key_F1, helpKey_, now && dock->isAncestorOf(now)); });
    connect(panel, &editor::StepPanel::helpRequested, this, [this] {
        if (w_.openHelp) w_.openHelp(kSteppingHelpTopic);
    });
}

bool Stepping::on() const { return StepToggle->isChecked(); }

bool Stepping::watching() const { return panel->running(); }

void Stepping::stepIntoStroke() {
    const library::ProgramRecord* tool = w_.editor.currentRecord();
    if (!strokeGoesOn_ || !on() || watching() || !tool || w_.workbench.toolKind() == 0) return;
    w_.workbench.watchNextRun([this, tool] { startWatching(*tool); });
}

// ---- tools --------------------------------------------------------------------------------------

void Stepping::strokeStarts() {
    w_.workbench.stopWatching();
    strokeGoesOn_ = true;
    const library::ProgramRecord* tool = w_.editor.currentRecord();
    if (on() && tool && w_.editor.currentKind() == editor::ProgramKind::Tool && w_.workbench.toolKind() != 0)
        w_.workbench.watchNextRun([this, tool] { startWatching(*tool); });
}

void Stepping::strokeEnds() {
    // A band tool's click without a move ran nothing: the next stroke is watched afresh.
    w_.workbench.stopWatching();
    strokeGoesOn_ = false;
}

// ---- effects ------------------------------------------------------------------------------------

bool Stepping::waitForPoint(int effectIndex) {
    if (!on()) return false;
    waitingEffect_ = effectIndex;
    // A long name loses its middle; the tooltip keeps it whole.
    const QString name = mindloom::qStringFromCp1251(w_.library.effects[effectIndex].name);
    const QString start = QStringLiteral("Step: click the point whose run\nof \""), end = QStringLiteral("\" to watch");
    const QFontMetrics metrics(pointNotice->font());
    const QString shown =
        metrics.elidedText(name, Qt::ElideMiddle, pointNotice->width() - metrics.horizontalAdvance(QStringLiteral("of \"") + end));
    pointNotice->setText(start + shown + end);
    pointNotice->setToolTip(shown == name ? QString() : name);
    pointNotice->show();
    w_.canvas.setCursor(Qt::CrossCursor);
    return true;
}

bool Stepping::takesPress(QPointF point) {
    if (!waitingForPoint()) return false;
    const QPoint pixel(int(point.x()), int(point.y()));
    QRect area = w_.workbench.picture().rect();
    if (w_.workbench.hasSelection()) area = w_.workbench.selection().rect();
    if (!area.contains(pixel)) {
        pointNotice->setText(QStringLiteral("Step: click a point inside\nthe selection"));
        return true;
    }
    const int effect = waitingEffect_;
    forgetPoint();
    const library::ProgramRecord& record = w_.library.effects[effect];
    if (!record.alive) return true;
    // The effect's program sees its points from the corner of the selection.
    w_.workbench.watchNextRun([this, &record] { startWatching(record); }, pixel - area.topLeft());
    w_.runEffect(effect);
    return true;
}

void Stepping::forgetPoint() {
    if (!waitingForPoint()) return;
    waitingEffect_ = -1;
    pointNotice->hide();
    w_.canvas.unsetCursor();
}

// ---- the watched run ----------------------------------------------------------------------------

void Stepping::startWatching(const library::ProgramRecord& record) {
    panel->watch(w_.engine, record.code, w_.library.internalText(record), w_.editor.Sintex->currentIndex(), kHostCells);
    openDock();
    setWindowKeysToThePanel(true);
    // Each time the run is held at a new statement, the canvas shows what it has drawn.
    shownStep_ = -1;
    plainMessages_ = w_.engine.hooks.processMessages;
    w_.engine.hooks.processMessages = [this] {
        showHeldRunOnce();
        if (plainMessages_) plainMessages_();
    };
}

// The panel takes room beside the canvas: a window that is not maximized grows by it, as far as
// the screen allows, and the canvas and the editor keep at least the room they need.
void Stepping::openDock() {
    if (!dock->isHidden()) return dock->raise();
    QWidget* central = w_.main.centralWidget();
    central->setMinimumWidth(std::max(central->minimumWidth(), w_.main.minimumWidth()));
    const bool grow = !w_.main.isMaximized() && !w_.main.isFullScreen();
    dock->show();
    w_.main.resizeDocks({dock}, {kDockWidth}, Qt::Horizontal);
    if (grow) {
        const QScreen* screen = w_.main.screen();
        const int room = screen ? screen->availableGeometry().width() : w_.main.width() + kDockWidth;
        w_.main.resize(std::min(w_.main.width() + kDockWidth, room), w_.main.height());
    }
}

void Stepping::showHeldRunOnce() {
    const long long step = panel->history().newestStepNumber();
    if (step == shownStep_) return;
    shownStep_ = step;
    w_.workbench.showRunSoFar();
    if (w_.showHeldRun) w_.showHeldRun();
}

void Stepping::runEnded() {
    w_.engine.hooks.processMessages = std::move(plainMessages_);
    plainMessages_ = nullptr;
    setWindowKeysToThePanel(false);
}

// While a run is watched Escape is the panel's Stop, and the window's own Escape waits.
void Stepping::setWindowKeysToThePanel(bool watched) { giveWindowKey(Qt::Key_Escape, stopKey_, watched); }

void Stepping::giveWindowKey(Qt::Key key, QShortcut* panelKey, bool toThePanel) {
    if (panelKey) panelKey->setEnabled(toThePanel);
    for (QAction* action : w_.main.actions())
        if (action->shortcut() == QKeySequence(key)) action->setEnabled(!toThePanel);
}

bool Stepping::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dock && event->type() == QEvent::Close && watching()) panel->stop();
    return QObject::eventFilter(watched, event);
}

}  // namespace painter
