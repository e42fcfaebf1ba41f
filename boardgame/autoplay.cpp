// Computer against computer: a second program of the library plays the crosses against the
// current program, one move after each pause the learner sets, until a five, a full board, Stop
// or a new game.
#include <QAction>
#include <QFontMetrics>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "boardgame/core/playerturn.h"
#include "boardgame/mainwindow.h"
#include "platform/qt/elidedname.h"
#include "platform/qt/qcp1251.h"

namespace boardgame {

namespace {
constexpr int kLongestPauseMs = 2000;
constexpr int kFirstPauseMs = 500;
constexpr int kMenuNameWidth = 300;

QString nameOf(const library::ProgramRecord* record) {
    return record ? mindloom::qStringFromCp1251(record->name) : QString();
}
}  // namespace

void TForm1::createPlayAgainst() {
    playAgainstSeparator_ = programMenu->addSeparator();
    playAgainstMenu = programMenu->addMenu("Play against");
    playAgainstMenu->setToolTipsVisible(true);
    // The library changes while the game runs: the choices are made afresh each time.
    connect(playAgainstMenu, &QMenu::aboutToShow, this, &TForm1::fillPlayAgainstMenu);

    // Left of the board, under the Stop button: who plays which mark, and how long each move waits.
    PlayersLabel = new QLabel(STR1);
    PlayersLabel->setGeometry(2, 236, 76, 60);
    PlayersLabel->setTextFormat(Qt::PlainText);
    PlayersLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    PauseLabel = new QLabel(STR1);
    PauseLabel->setGeometry(2, 300, 76, 16);
    PauseSlider = new QSlider(Qt::Horizontal, STR1);
    PauseSlider->setGeometry(4, 318, 72, 22);
    PauseSlider->setRange(0, kLongestPauseMs);
    PauseSlider->setSingleStep(100);
    PauseSlider->setPageStep(500);
    PauseSlider->setValue(kFirstPauseMs);
    PauseSlider->setToolTip("The pause before each computer move, from 0 to 2 seconds");
    connect(PauseSlider, &QSlider::valueChanged, this, [this](int ms) {
        PauseLabel->setText(QString("Pause %1 s").arg(ms / 1000.0, 0, 'f', 1));
    });
    PauseLabel->setText(QString("Pause %1 s").arg(kFirstPauseMs / 1000.0, 0, 'f', 1));
    showComputerPlayers();

    autoplayTimer_ = new QTimer(this);
    autoplayTimer_->setSingleShot(true);
    connect(autoplayTimer_, &QTimer::timeout, this, &TForm1::playComputerMove);
}

void TForm1::fillPlayAgainstMenu() {
    playAgainstMenu->clear();
    auto* group = new QActionGroup(playAgainstMenu);
    QAction* you = playAgainstMenu->addAction("You");
    you->setCheckable(true);
    you->setChecked(!crossesPlayer_);
    group->addAction(you);
    connect(you, &QAction::triggered, this, [this] { choosePlayAgainst(nullptr); });
    for (int i = 0; i < static_cast<int>(library_.effects.size()); ++i) {
        if (!items_[i]->isVisible()) continue;  // deleted in this session
        library::ProgramRecord* record = &library_.effects[i];
        QAction* item = playAgainstMenu->addAction(QString());
        mindloom::showNameInMenuItem(*item, nameOf(record), kMenuNameWidth);
        item->setCheckable(true);
        item->setChecked(record == crossesPlayer_);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, record] { choosePlayAgainst(record); });
    }
    group->setEnabled(!engineBusy() && !inChangeDialog_);
}

void TForm1::choosePlayAgainst(library::ProgramRecord* crosses) {
    if (engineBusy() || inChangeDialog_) return;
    crossesPlayer_ = crosses;
    showComputerPlayers();
    startNewGame();  // a new game with the chosen crosses, begun by them when they are a program
}

void TForm1::showComputerPlayers() {
    const bool shown = crossesPlayer_ != nullptr;
    for (QWidget* control : {static_cast<QWidget*>(PlayersLabel), static_cast<QWidget*>(PauseLabel),
                             static_cast<QWidget*>(PauseSlider)})
        control->setVisible(shown);
    if (!shown) return;
    const QFontMetrics metrics(PlayersLabel->font());
    const auto line = [&](const char* mark, const library::ProgramRecord* record) {
        return QString(mark) + "\n  " + metrics.elidedText(nameOf(record), Qt::ElideRight, PlayersLabel->width() - 10);
    };
    PlayersLabel->setText(line("Crosses:", crossesPlayer_) + "\n" + line("Noughts:", current_));
}

bool TForm1::computersPlaying() const { return crossesPlayer_ && (autoplayTimer_->isActive() || autoplayTurn_); }

void TForm1::startComputerGame() {
    autoplayTimer_->stop();
    sideToMove_ = kCross;
    lastPassed_ = false;
    if (!crossesPlayer_) return;
    BStopF->show();  // the Stop button is at hand for the whole game, not only during a long turn
    BStopF->raise();
    autoplayTimer_->start(PauseSlider->value());
}

void TForm1::stopComputerGame() {
    autoplayTimer_->stop();
    if (!turnRunning_) BStopF->hide();
}

void TForm1::playComputerMove() {
    if (!crossesPlayer_ || TurnState_ != 1) return;
    if (engineBusy() || inChangeDialog_) {  // a compile or a dialog is open: try again after the pause
        autoplayTimer_->start(PauseSlider->value());
        return;
    }
    int index = 0;
    while (index < static_cast<int>(library_.effects.size()) && &library_.effects[index] != crossesPlayer_) ++index;
    if (index >= static_cast<int>(items_.size()) || !items_[index]->isVisible()) {
        choosePlayAgainst(nullptr);  // the crosses' program was deleted: the user takes the crosses again
        return;
    }
    const int side = sideToMove_;
    library::ProgramRecord* player = side == kCross ? crossesPlayer_ : current_;
    showComputerPlayers();  // the noughts are the current program, which the user may change between moves
    turnRunning_ = true;
    autoplayTurn_ = true;
    turnRecord_ = player;
    showCurrentProgramItem();
    updateTakeBack();
    showBusy(true);
    zolt::Instruction* const program = player ? player->code : nullptr;
    RunWatch watch;
    std::shared_ptr<TurnThinking> thinking = beginThinking(player, side, watch);
    const TurnOutcome turn = PlayTurn(engine_, program, board_, side, -1, false, &watch);
    showBusy(false);
    endThinking(std::move(thinking), turn.code, turn.move);
    turnRunning_ = false;
    autoplayTurn_ = false;
    turnRecord_ = nullptr;
    showCurrentProgramItem();
    updateTakeBack();
    if (turn.move) {
        QToolButton* button = squareButton(turn.move->column, turn.move->row);
        button->setChecked(true);
        button->setIcon(markPicture(side));
    }
    if (closeAfterTurn_) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (newGameAfterTurn_) {
        newGameAfterTurn_ = false;
        startNewGame();
        return;
    }
    if (turn.code != zolt::kMoveMade && turn.code != 0) {  // an error or Stop, already shown: the game halts here
        stopComputerGame();
        return;
    }
    if (turn.move && board_.FindFive(side)) {
        gameOver(side);
        Result->setText(side == kCross ? "Crosses won" : "Noughts won");  // the names stand left of the board
        stopComputerGame();
        return;
    }
    if ((!turn.move && lastPassed_) || board_.count(kEmpty) == 0) {
        Result->setText(board_.count(kEmpty) == 0 ? "The board is full" : "Neither program moves");
        Result->show();
        stopComputerGame();
        return;
    }
    lastPassed_ = !turn.move;
    sideToMove_ = side == kCross ? kNought : kCross;
    BStopF->show();  // a long turn's end hid it
    autoplayTimer_->start(PauseSlider->value());
}

}  // namespace boardgame
