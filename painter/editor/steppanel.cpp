// The stepping panel: the observer that holds a run at each statement, and the view of the
// recorded step the learner is looking at.
#include "painter/editor/steppanel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "platform/qt/qcp1251.h"

namespace editor {

namespace {

// Background colours of the program view and the variable table.
const QColor kStatementColour(255, 236, 139);  // the statement about to run
const QColor kEndColour(255, 200, 190);         // the statement that ended the run
const QColor kChangedColour(200, 235, 255);     // a value the statement before changed

// Up to 15 significant digits, e.g. 0.1 reads "0.1" and 1e20 reads "1e+20".
QString valueText(double value) { return QString::number(value, 'g', 15); }

// The widget shows line breaks as one character; the written text may have CR LF pairs.
int shownPosition(const std::string& text, std::uint32_t offset) {
    // Counts the characters before `offset`, skipping the CR of each CR LF pair: in "a\r\nb"
    // offset 3 (the 'b') gives 2, the place of 'b' in the shown "a\nb". A lone CR counts as one,
    // as displayedText turns it into one line break.
    int position = 0;
    // An offset past the end of the text is clamped to its length.
    const std::size_t end = std::min<std::size_t>(offset, text.size());
    for (std::size_t k = 0; k < end; ++k)
        if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')) ++position;
    return position;
}

QString displayedText(const std::string& text) {
    QString shown = mindloom::qStringFromCp1251(text);
    // CR LF pairs are replaced before lone CRs; in the other order each pair would become two line
    // breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A button with its key. The key clicks at once (a button's own shortcut animates the click and
// drops presses that come faster than the animation, as a held F10 does).
QPushButton* makeButton(const QString& text, const QKeySequence& key, QWidget* parent) {
    // The tooltip names the key; focus comes by Tab only, and the shortcut belongs to the parent,
    // so the key works wherever the focus is inside the panel.
    auto* button = new QPushButton(text, parent);
    button->setToolTip(text + " (" + key.toString(QKeySequence::NativeText) + ")");
    button->setFocusPolicy(Qt::TabFocus);
    auto* shortcut = new QShortcut(key, parent);
    QObject::connect(shortcut, &QShortcut::activated, button, [button, parent, key] {
        // After the run Escape closes a panel that stands as a window of its own.
        if (!button->isEnabled() && key == QKeySequence(Qt::Key_Escape) && parent->isWindow()) parent->close();
        button->click();
    });
    return button;
}

}  // namespace

// `historyBound` limits how many steps the history keeps; stepBack's note reports how many are
// kept once older ones are dropped.
StepPanel::StepPanel(QWidget* parent, std::size_t historyBound) : QWidget(parent), history_(historyBound) {
    setWindowTitle(tr("Step through the program"));

    Program = new QPlainTextEdit(this);
    Program->setReadOnly(true);
    Program->setLineWrapMode(QPlainTextEdit::NoWrap);
    Program->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    Variables = new QTableWidget(0, 2, this);
    Variables->setHorizontalHeaderLabels({tr("Variable"), tr("Value")});
    Variables->verticalHeader()->hide();
    Variables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Variables->setSelectionMode(QAbstractItemView::NoSelection);
    Variables->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Variables->horizontalHeader()->setStretchLastSection(true);
    Variables->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // However narrow the splitter makes it, a name and a long value still show whole.
    Variables->setMinimumWidth(Variables->fontMetrics().horizontalAdvance(QStringLiteral("Variable  -123456789.0123456 ")));

    Status = new QLabel(this);
    Status->setTextFormat(Qt::PlainText);

    StepButton = makeButton(tr("Step"), QKeySequence(Qt::Key_F10), this);
    BackButton = makeButton(tr("Step back"), QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    RunOnButton = makeButton(tr("Run on"), QKeySequence(Qt::Key_F5), this);
    StopButton = makeButton(tr("Stop"), QKeySequence(Qt::Key_Escape), this);
    connect(StepButton, &QPushButton::clicked, this, &StepPanel::step);
    connect(BackButton, &QPushButton::clicked, this, &StepPanel::stepBack);
    connect(RunOnButton, &QPushButton::clicked, this, &StepPanel::runOn);
    connect(StopButton, &QPushButton::clicked, this, &StepPanel::stop);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &StepPanel::helpRequested);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(Program);
    split->addWidget(Variables);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({460, 260});

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {StepButton, BackButton, RunOnButton, StopButton}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(Status);
    layout->addLayout(buttons);
    enableButtons();
}

StepPanel::~StepPanel() {
    // A panel going away while it watches leaves the engine without an observer, never a dangling
    // one, and a run it holds ends as a stop.
    if (!engine_) return;
    // A run paused inside `paused()` is asked to stop; the observer is detached only when it is
    // still this panel.
    if (waiting_) engine_->RequestStop();
    if (engine_->stepObserver() == this) engine_->setStepObserver(nullptr);
}

bool StepPanel::watch(zolt::Engine& engine, zolt::Instruction* entry, std::string_view internalText, int syntaxIndex,
                      std::vector<std::string> hostNames) {
    // A second program cannot be watched while a run is still held.
    if (running()) return false;
    const std::vector<zolt::StatementSpan> statements = engine.statementsFrom(entry);
    // A negative syntax index shows the internal text itself, with the same statement spans for
    // the internal text and the shown one.
    placed_ = syntaxIndex >= 0;
    internalText_ = internalText;
    vocabulary_ = engine.vocabulary().kind;
    if (placed_) {
        written_ = zolt::syntax::writeWithStatements(syntaxIndex, internalText, statements, vocabulary_);
    } else {
        written_ = {std::string(internalText), statements, statements};
    }

    std::vector<zolt::StepHistory::Variable> variables;
    // The host's names come first in their order; each program variable is added only if not
    // already listed, so no name appears twice. A name without a cell starts at 0.
    std::vector<std::string> names = std::move(hostNames);
    for (std::string& name : zolt::programVariableNames(engine, entry))
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    for (std::string& name : names) {
        const zolt::Cell* cell = engine.findCell(name);
        variables.push_back({std::move(name), cell ? static_cast<double>(*cell) : 0.0, false});
    }
    history_.start(std::move(variables));

    engine_ = &engine;
    mode_ = Mode::Stepping;
    // Every flag from a previous run is reset before the engine is told to report to this panel.
    waiting_ = released_ = stoppedByLearner_ = false;
    note_.clear();
    endText_.clear();
    Program->setPlainText(displayedText(written_.text));
    engine.setStepObserver(this);
    showStep();
    return true;
}

zolt::StatementSpan StepPanel::markedSpan() const {
    // An empty history marks nothing.
    if (history_.empty()) return {};
    const zolt::StatementSpan statement = history_.statement();
    return placed_ ? written_.surfaceOf(statement) : statement;
}

// --- the observer -------------------------------------------------------------------------

zolt::StepAction StepPanel::enter(zolt::StatementSpan statement, std::span<const zolt::CellWrite> writes) {
    // Every statement is recorded, even while running on or stopping, so stepping back later
    // covers the whole run. Only in stepping mode does the run pause and the view update.
    history_.enter(statement, writes);
    switch (mode_) {
    case Mode::RunningOn:
        return zolt::StepAction::Continue;
    case Mode::Stopping:
        return zolt::StepAction::Stop;
    case Mode::Stepping:
        break;
    }
    waiting_ = true;
    released_ = false;
    showStep();
    return zolt::StepAction::Pause;
}

// The engine asks after each message processing; waiting here for the next event keeps a paused
// run from spinning while the learner reads.
zolt::StepAction StepPanel::paused() {
    // Waits for one batch of events per call; the run stays paused until step, runOn or stop sets
    // `released_`, and then goes on or stops as the mode says.
    if (!released_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!released_) return zolt::StepAction::Pause;
    waiting_ = released_ = false;
    return mode_ == Mode::Stopping ? zolt::StepAction::Stop : zolt::StepAction::Continue;
}

void StepPanel::ended(std::span<const zolt::CellWrite> writes) {
    // The final writes are recorded, the engine loses this observer if it still has it, and
    // `runEnded` tells whether the learner stopped the run.
    history_.end(writes);
    if (engine_ && engine_->stepObserver() == this) engine_->setStepObserver(nullptr);
    engine_ = nullptr;
    waiting_ = released_ = false;
    showStep();
    emit runEnded(stoppedByLearner_);
}

// --- the buttons ---------------------------------------------------------------------------

void StepPanel::step() {
    note_.clear();
    // While an older recorded step is shown, Step moves forward through the history; only at the
    // newest step does it release the paused run.
    if (history_.forward()) {
        showStep();
    } else if (waiting_) {
        released_ = true;  // the paused run goes on to its next statement
        enableButtons();
    }
}

void StepPanel::stepBack() {
    note_.clear();
    // When Back fails because old steps were dropped, the note gives how many remain, e.g. newest
    // step 1000 with oldest kept 901 gives 1000 - 901 + 1 = 100.
    if (!history_.back() && history_.oldestGone())
        note_ = tr("The oldest steps are gone: only the last %1 are kept.")
                    .arg(history_.newestStepNumber() - history_.stepNumber() + 1);
    showStep();
}

void StepPanel::runOn() {
    if (!running()) return;
    note_.clear();
    // Running on and stopping both jump the view to the newest step and release a paused run so it
    // can act on the new mode.
    history_.toNewest();
    mode_ = Mode::RunningOn;
    released_ = waiting_;
    showStep();
}

void StepPanel::stop() {
    if (!running()) return;
    note_.clear();
    history_.toNewest();
    mode_ = Mode::Stopping;
    // Records that the learner ended the run, for the status text and `runEnded`.
    stoppedByLearner_ = true;
    released_ = waiting_;
    enableButtons();
}

void StepPanel::closeEvent(QCloseEvent* event) {
    // Closing the window stops a run that is still held.
    stop();  // a run nobody watches any more ends as a stop
    QWidget::closeEvent(event);
}

void StepPanel::showInSyntax(int syntaxIndex) {
    // Rewrites the program in another syntax from the internal statement spans kept in `written_`;
    // a panel showing the internal text itself ignores this.
    if (!placed_ || syntaxIndex < 0) return;
    written_ = zolt::syntax::writeWithStatements(syntaxIndex, internalText_, written_.internal, vocabulary_);
    Program->setPlainText(displayedText(written_.text));
    markStatement();
}

void StepPanel::setEndText(const QString& text) {
    endText_ = text;
    showStatus();
}

// --- the view ------------------------------------------------------------------------------

void StepPanel::showStep() {
    // The mark, table, status and buttons are all refreshed from the current history step.
    markStatement();
    showVariables();
    showStatus();
    enableButtons();
}

void StepPanel::markStatement() {
    QList<QTextEdit::ExtraSelection> marks;
    const zolt::StatementSpan span = markedSpan();
    if (!history_.empty() && !span.empty()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(Program->document());
        mark.cursor.setPosition(shownPosition(written_.text, span.begin));
        mark.cursor.setPosition(shownPosition(written_.text, span.end), QTextCursor::KeepAnchor);
        // The end colour marks only the last statement of a finished run while it is the step
        // shown.
        mark.format.setBackground(history_.atNewest() && history_.ended() ? kEndColour : kStatementColour);
        marks.push_back(mark);
        // The statement's end comes into view first, then its beginning, so that a statement
        // wider than the view shows from its start, whichever way the learner steps.
        QTextCursor caret = mark.cursor;
        caret.clearSelection();
        Program->setTextCursor(caret);
        Program->ensureCursorVisible();
        caret.setPosition(mark.cursor.anchor());
        Program->setTextCursor(caret);
        Program->ensureCursorVisible();
    }
    Program->setExtraSelections(marks);
}

void StepPanel::showVariables() {
    const auto& variables = history_.variables();
    // The table is rebuilt with new items on each view, one row per variable, changed values in
    // bold on blue.
    Variables->setRowCount(static_cast<int>(variables.size()));
    for (int row = 0; row < static_cast<int>(variables.size()); ++row) {
        const zolt::StepHistory::Variable& variable = variables[static_cast<std::size_t>(row)];
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(column == 0 ? mindloom::qStringFromCp1251(variable.name)
                                                          : valueText(variable.value));
            QFont font = item->font();
            font.setBold(variable.changed);
            item->setFont(font);
            if (variable.changed) item->setBackground(kChangedColour);
            Variables->setItem(row, column, item);
        }
    }
}

void StepPanel::showStatus() {
    QString text;
    // Status cases in order: no step yet, the caller's end text, the step count (newest step
    // number 5 reads "4 statements"), the live step, then an older recorded step.
    if (history_.empty()) {
        text = tr("Waiting for the run to start");
    } else if (history_.atNewest() && history_.ended() && !endText_.isEmpty()) {
        text = endText_;
    } else if (history_.atNewest() && history_.ended()) {
        const long long count = history_.newestStepNumber() - 1;
        const QString statements = count == 1 ? tr("1 statement") : tr("%1 statements").arg(count);
        text = stoppedByLearner_ ? tr("Stopped after %1").arg(statements) : tr("The run ended after %1").arg(statements);
    } else if (history_.atNewest()) {
        text = mode_ == Mode::RunningOn ? tr("Running on") : tr("Statement %1").arg(history_.stepNumber());
    } else {
        text = tr("Statement %1 of %2, as recorded").arg(history_.stepNumber()).arg(history_.newestStepNumber());
    }
    // A note from stepBack is appended to whichever status applies.
    if (!note_.isEmpty()) text += " - " + note_;
    Status->setText(text);
}

void StepPanel::enableButtons() {
    const bool live = running() && mode_ == Mode::Stepping;
    // Step is enabled while an older step is shown, or while a live run is paused and not yet
    // released.
    StepButton->setEnabled(!history_.atNewest() || (live && waiting_ && !released_));
    // Back stays enabled at the oldest kept step when older ones were dropped, so pressing it
    // shows the note.
    BackButton->setEnabled(!history_.empty() && (!history_.atOldest() || history_.oldestGone()));
    RunOnButton->setEnabled(live);
    // Stop is enabled only while a run is held and not already stopping.
    StopButton->setEnabled(running() && mode_ != Mode::Stopping);
}

}  // namespace editor
