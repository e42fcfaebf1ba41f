// "Show the thinking": after a computer turn the board shows, on every square the turn found empty,
// what a chosen variable of the player program held after that square's run.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "boardgame/mainwindow.h"
#include "boardgame/squarestepwindow.h"
#include "boardgame/thinkingview.h"
#include "engine/step_history.h"
#include "painter/editor/programedit.h"
#include "painter/editor/steppanel.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/qcp1251.h"

namespace boardgame {

namespace {
// The names of the standard player and most others are short; the list opens wider than its box.
constexpr int kNameListWidth = 160;
// The help page of the thinking and of stepping through a square's run.
constexpr int kThinkingHelpTopic = 31;

// The names a learner can choose to see: the program's own, not the x and y the game sets.
std::vector<std::string> choosableNames(const zolt::Engine& engine, const zolt::Instruction* program) {
    // Keeps the program's own order of names and drops each one found among the engine's host
    // names. An empty result leaves the name box empty.
    std::vector<std::string> names = zolt::programVariableNames(engine, program);
    const auto& host = engine.vocabulary().hostNames;
    std::erase_if(names, [&](const std::string& name) { return std::find(host.begin(), host.end(), name) != host.end(); });
    return names;
}
}  // namespace

void TForm1::createThinking() {
    // Left of the board, under the place of the Stop button.
    ThinkingBox = new QCheckBox("Thinking", STR1);
    // Coordinates are pixels on the page STR1.
    ThinkingBox->setGeometry(4, 32, 75, 20);
    ThinkingBox->setFocusPolicy(Qt::NoFocus);
    ThinkingBox->setToolTip("Show what the computer's program thought of every square in its last turn (Ctrl+T)");
    ThinkingName = new QComboBox(STR1);
    ThinkingName->setGeometry(2, 54, 76, 22);
    ThinkingName->setToolTip("The variable of the program whose value is shown on every square");
    ThinkingName->view()->setMinimumWidth(kNameListWidth);
    thinkingScale = new ThinkingScale(STR1);
    thinkingScale->setGeometry(2, 80, 76, 72);
    ThinkingHint = new QLabel(STR1);
    ThinkingHint->setGeometry(2, 154, 76, 82);
    ThinkingHint->setWordWrap(true);
    ThinkingHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont hintFont = ThinkingHint->font();
    hintFont.setPointSizeF(hintFont.pointSizeF() * 0.8);
    ThinkingHint->setFont(hintFont);
    // Placed at square (0, 0) and sized by its width, so the view's cells cover the board's
    // buttons.
    thinkingView = new ThinkingView(squareButton(0, 0)->pos(), squareButton(0, 0)->width(), STR1);
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            QToolButton* button = squareButton(column, row);
            // With a custom context menu policy a right-click emits customContextMenuRequested
            // instead of opening a menu. That is how a right-click starts stepping on any square.
            button->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(button, &QWidget::customContextMenuRequested, this, [this, column, row] {
                if (thinkingShown()) stepThroughSquare(Square{column, row});
            });
        }
    }
    connect(thinkingView, &ThinkingView::squareClicked, this, &TForm1::stepThroughSquare);
    // The view shows the same tooltip that showThinkingNow sets on the button beneath it.
    thinkingView->tipOf = [this](Square s) { return squareButton(s.column, s.row)->toolTip(); };
    StepWindow = new SquareStepWindow(this);
    connect(StepWindow, &SquareStepWindow::helpRequested, this, &TForm1::showThinkingHelp);
    // A change of syntax also redraws the stepping panel in that syntax.
    connect(Sintex, &QComboBox::currentIndexChanged, StepWindow->Panel, &editor::StepPanel::showInSyntax);

    // The action and the check box follow each other. setChecked emits toggled only on a change,
    // so the pair does not loop.
    connect(showThinking, &QAction::toggled, this, &TForm1::ThinkingBoxClick);
    connect(ThinkingBox, &QCheckBox::toggled, showThinking, &QAction::setChecked);
    connect(ThinkingName, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The chosen name is remembered by text, not by index, so setThinking can choose it again
        // in a later turn's list.
        if (thinking_ && index >= 0 && index < static_cast<int>(thinking_->names.size()))
            thinkingNameChosen_ = thinking_->names[index];
        showThinkingNow();
    });
    // Sets the starting state: no thinking yet, so the view and scale are hidden and the hint
    // waits for a move.
    showThinkingNow();
}

void TForm1::showThinkingHelp() { Help->openTopic(kThinkingHelpTopic); }

void TForm1::ThinkingBoxClick(bool on) {
    ThinkingBox->setChecked(on);
    showThinkingNow();
}

bool TForm1::thinkingShown() const { return showThinking->isChecked() && thinking_ != nullptr; }

std::vector<std::string> TForm1::thinkingNames() const { return thinking_ ? thinking_->names : std::vector<std::string>{}; }

// The combo index selects one recorded variable. It is -1 when the program has no variables, which
// gives no value. An empty result for a square is shown as not reached.
std::optional<double> TForm1::thinkingValue(int column, int row) const {
    const int index = ThinkingName->currentIndex();
    if (!thinking_ || index < 0) return std::nullopt;
    return thinking_->values.at(static_cast<size_t>(index), Square{column, row});
}

std::shared_ptr<TForm1::TurnThinking> TForm1::beginThinking(const library::ProgramRecord* player, int side,
                                                             RunWatch& watch) {
    zolt::Instruction* const program = player ? player->code : nullptr;
    auto thinking = std::make_shared<TurnThinking>();
    // The position before the turn, the side and the program are kept so that ReplayTurn can run
    // this turn again later.
    thinking->turn = KeptTurn::startingFrom(board_, side, engine_, program);
    if (player) thinking->internal = library_.spanText(*player, library::kInternalSpan);
    if (program) thinking->names = choosableNames(engine_, program);
    std::vector<const zolt::Cell*> cells;
    // The cell pointers follow the order of names, so a combo index picks the same variable's
    // values.
    for (const std::string& name : thinking->names) cells.push_back(&engine_.cell(name));
    thinking->values = SquareValues(std::move(cells));
    // From here on the turn's runs write each square's values into this shared object.
    watch = thinking->values.recorder();  // the object stays where it is: it is shared, not moved
    return thinking;
}

void TForm1::endThinking(std::shared_ptr<TurnThinking> thinking, int code, std::optional<Square> move) {
    // A stopped turn (the Stop button, a new game, closing) thought only part of what it would have.
    if (code == zolt::kRunStopped) thinking = nullptr;
    if (thinking) {
        thinking->turn.code = code;
        // The framed move is kept only when the turn really moved.
        thinking->turn.move = code == zolt::kMoveMade ? move : std::nullopt;
    }
    setThinking(std::move(thinking));
}

void TForm1::setThinking(std::shared_ptr<TurnThinking> thinking) {
    thinking_ = std::move(thinking);
    // Clearing and refilling would emit currentIndexChanged and overwrite the remembered name with
    // the first item. For example, a remembered name at place 2 of the new list is chosen again; a
    // name no longer there falls back to place 0.
    const QSignalBlocker refilling(ThinkingName);  // the learner's choice stays as it was
    ThinkingName->clear();
    if (thinking_) {
        int chosen = 0;
        for (int k = 0; k < static_cast<int>(thinking_->names.size()); ++k) {
            ThinkingName->addItem(mindloom::qStringFromCp1251(thinking_->names[k]));
            if (thinking_->names[k] == thinkingNameChosen_) chosen = k;
        }
        ThinkingName->setCurrentIndex(thinking_->names.empty() ? -1 : chosen);
    }
    // The signals were blocked, so the board is refreshed here instead.
    showThinkingNow();
}

void TForm1::showThinkingNow() {
    // on decides whether the controls are visible, even before any turn. shown also needs thinking
    // to draw on the board.
    const bool on = showThinking->isChecked();
    const bool shown = thinkingShown();
    ThinkingName->setVisible(on);
    ThinkingName->setEnabled(shown && ThinkingName->count() > 0);
    ThinkingHint->setVisible(on);
    ThinkingPicture picture;
    if (shown) {
        for (int row = 0; row < kBoardSize; ++row)
            for (int column = 0; column < kBoardSize; ++column)
                if (thinking_->turn.before.at(column, row) == kEmpty) picture.at(column, row) = thinkingValue(column, row);
        picture.chosen = thinking_->turn.move;
    }
    const QString name = ThinkingName->currentText();
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            QString tip;
            if (shown) {
                const std::optional<double> value = thinkingValue(column, row);
                // Coordinates are 1-based, as the program sees x and y: column 0, row 0 shows as x
                // 1, y 1.
                tip = QString("x %1, y %2").arg(column + 1).arg(row + 1);
                if (!name.isEmpty()) tip += ": " + name + " = " + (value ? fullValue(*value) : QString("(not reached)"));
                tip += "\nRight-click: step through this square's run";
            }
            // An empty tip clears the tips of the turn shown before.
            squareButton(column, row)->setToolTip(tip);
        }
    }
    if (!shown) {
        thinkingView->hide();
        thinkingScale->hide();
        ThinkingHint->setText("Shown after the computer's next move.");
        return;
    }
    thinkingView->showPicture(picture);
    // A finished game has disabled its empty squares, which take no clicks: the view takes them.
    thinkingView->setAttribute(Qt::WA_TransparentForMouseEvents, TurnState_ == 1);
    if (name.isEmpty()) thinkingScale->hide();
    else thinkingScale->showPicture(picture);
    QString hint = thinking_->turn.move ? QString("Framed: its move.") : QString("It did not move.");
    if (name.isEmpty()) hint += " The program has no variables.";
    ThinkingHint->setText(hint + " Right-click a square to step through its run.");
}

void TForm1::stepThroughSquare(Square square) {
    if (!thinkingShown() || turnRunning_ || compiling_ || inChangeDialog_) return;
    if (stepping_) {
        // The square stepped now ends as a stop does; the one clicked follows it.
        nextStep_ = square;
        stopStepping();
        return;
    }
    stepping_ = true;
    showCurrentProgramItem();
    updateTakeBack();
    // Goes on while a square is waiting, until a new game or closing is asked for.
    for (std::optional<Square> next = square; next && !newGameAfterTurn_ && !closeAfterTurn_;) {
        const Square stepped = *next;
        nextStep_.reset();
        stepOneSquare(stepped);
        next = nextStep_;
    }
    nextStep_.reset();
    stepping_ = false;
    showCurrentProgramItem();
    updateTakeBack();
    if (closeAfterTurn_) {
        // Closing is queued so it happens from the event loop, after this call has returned.
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (newGameAfterTurn_) {
        newGameAfterTurn_ = false;
        startNewGame();
    }
}

// How the run of a square ended, said at its end: the next square comes, the move, or the error
// that ended the turn.
QString TForm1::squareRunEnd(int code, const TurnThinking& thinking) const {
    // The move is named only when the turn really moved.
    if (code == zolt::kMoveMade && thinking.turn.move)
        return QString("The computer moved to x %1, y %2: the turn ends here.")
            .arg(thinking.turn.move->column + 1)
            .arg(thinking.turn.move->row + 1);
    if (code == zolt::kRunStopped) return "The run ended: the turn goes on with the next square.";
    // The error window's first two lines; some errors say everything in the first.
    const zolt::ErrorText error = zolt::describeError(code, {});
    QString said = mindloom::qStringFromCp1251(error.category).trimmed();
    const QString message = mindloom::qStringFromCp1251(error.message).trimmed();
    // The two parts are joined with a colon only when both are there: a category with an empty
    // message stays alone.
    if (!message.isEmpty()) said += (said.isEmpty() ? "" : ": ") + message;
    return "The run ended with an error, which ended the turn: " + said;
}

void TForm1::stopStepping() { StepWindow->Panel->stop(); }

bool TForm1::stepOneSquare(Square square) {
    const std::shared_ptr<TurnThinking> thinking = thinking_;  // kept alive through the replay
    const QString where = QString("x %1, y %2").arg(square.column + 1).arg(square.row + 1);
    StepWindow->About->setText("The run for the square " + where +
                               " in the computer's last turn, replayed from the position before its move. "
                               "The game waits until the run ends.");
    StepWindow->showBesideOwner();
    std::vector<std::string> hostNames(engine_.vocabulary().hostNames.begin(), engine_.vocabulary().hostNames.end());
    bool reached = false;
    RunWatch watch;
    // Called before each square's run with that square's 1-based x and y. For column 4 and row 2
    // the panel starts watching when x is 5 and y is 3, and only once.
    watch.before = [&](double x, double y) {
        if (reached || x != square.column + 1 || y != square.row + 1) return;
        reached = true;
        StepWindow->Panel->watch(engine_, thinking->turn.program, thinking->internal, Sintex->currentIndex(),
                                 hostNames);
    };
    // The turn is not played on past the square watched.
    watch.after = [&](double, double) {
        // After the watched square's run, the rest of the turn is stopped with kRunStopped.
        if (reached && engine_.running()) engine_.stopRun(zolt::kRunStopped);
    };
    const int code = ReplayTurn(engine_, thinking->turn, watch);
    // A run the learner stopped keeps the end text the panel gave it.
    if (reached && !StepWindow->Panel->stoppedByLearner()) StepWindow->Panel->setEndText(squareRunEnd(code, *thinking));
    if (reached)
        StepWindow->About->setText("The run for the square " + where +
                                   " in the computer's last turn, replayed from the position before its move. "
                                   "Right-click another square to step through its run.");
    else if (code == zolt::kRunStopped && thinking->turn.code != zolt::kRunStopped)
        StepWindow->About->setText(QString("The computer's last turn is too long to replay up to the square %1: it "
                                           "takes more than %2 steps.")
                                       .arg(where)
                                       .arg(QLocale(QLocale::English).toString(kReplayStepLimit)));
    else
        StepWindow->About->setText("The computer's last turn ended before the square " + where +
                                   ": no run of it to step through.");
    // The result tells whether the square's run was reached. stepThroughSquare does not use it.
    return reached;
}

}  // namespace boardgame
