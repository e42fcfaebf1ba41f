// The window's construction: controls, menus, the engine's hooks, loading and closing.
#include "boardgame/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "boardgame/changedialog.h"
#include "boardgame/core/standardprogram.h"
#include "boardgame/deletewarning.h"
#include "boardgame/namedialog.h"
#include "boardgame/pictures.h"
#include "boardgame/smallwindows.h"
#include "painter/editor/programedit.h"
#include "platform/qt/elidedname.h"
#include "platform/qt/errorwindow.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/modal.h"
#include "platform/qt/qcp1251.h"

namespace boardgame {

namespace {
// The client area below the menu bar; FormCreate adds the menu bar's height to it.
constexpr int kClientWidth = 523;
constexpr int kClientHeight = 393;
constexpr int kFieldPage = 0;
constexpr int kProgramPage = 1;
// The widest a program's name may be in the "Program" menu: the menu stays beside the window.
constexpr int kMenuNameWidth = 300;
// Help pages F1 opens: the rules of the game, and writing a computer player.
constexpr int kGameHelpTopic = 10;
constexpr int kProgramHelpTopic = 22;
}  // namespace

// Storage gets the board library format and the working folder before FormCreate runs, because
// FormCreate loads the library through it.
TForm1::TForm1(std::filesystem::path workingFolder, QWidget* parent)
    : QMainWindow(parent), storage_(library::kBoardFormat, std::move(workingFolder)) {
    FormCreate();
}

TForm1::~TForm1() {
    // The buttons and the engine go with the window; nothing may reach the board afterwards.
    board_.onComputerMark = nullptr;
    engine_.hooks = {};
}

// The order matters. The pages and menus must exist before installEngineHooks, whose hooks touch
// the Stop buttons. They must also exist before loadLibrary, which inserts items into programMenu.
void TForm1::FormCreate() {
    setWindowTitle("Quinto");
    crossPicture_ = crossPicture();
    noughtPicture_ = noughtPicture();

    STR = new QTabWidget(this);
    setCentralWidget(STR);
    createFieldPage();
    createProgramPage();
    createMenus();
    createPlayAgainst();
    createThinking();

    Form8 = new mindloom::TForm8(true, this);
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
    Form4 = new TForm4(this);
    Form5 = new TForm5(this);
    Form6 = new TForm6(this);
    Form12 = new TForm12(this);
    Help = new mindloom::HelpWindow("quinto", "Quinto", this);
    Form8->setHelpWindow(Help);
    Form8->hideCompileStop = [this] { BStopI->hide(); };

    // TMV ticks into TMVTimer every 200 ms. It is not started here, and closeEvent stops it.
    TMV = new QTimer(this);
    TMV->setInterval(200);
    connect(TMV, &QTimer::timeout, this, &TForm1::TMVTimer);

    installEngineHooks();
    loadLibrary();
    board_.ResetBoard();
    // The callback draws on the square buttons. It is set only after the reset, and the destructor
    // clears it before the buttons go.
    board_.onComputerMark = [this](int column, int row) { showComputerMark(column, row); };

    // lastPage_ is read before the signal is connected, so it holds the starting page when the
    // first change arrives.
    lastPage_ = STR->currentIndex();
    connect(STR, &QTabWidget::currentChanged, this, &TForm1::STRChange);
    // The height is the client height plus the menu bar's hint at this moment. For example, 393
    // plus a 21-pixel bar gives 414.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // A fixed window with the system menu and the minimise button only, in the middle of the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The window is centred on the available area of its screen when it has one; otherwise it
    // stays where Qt placed it.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TForm1::createFieldPage() {
    STR1 = new QWidget;
    STR->addTab(STR1, "Field");
    Bevel1 = new QFrame(STR1);
    // With kBoardSize 20, the buttons span 340 pixels starting at x 90, y 10, inside this
    // 361-pixel frame at 79, 0.
    Bevel1->setGeometry(79, 0, 361, 361);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            auto* button = new QToolButton(STR1);
            // Column c gives x and row r gives y. For example, the square c=2, r=3 sits at 124,
            // 61.
            button->setGeometry(90 + 17 * c, 10 + 17 * r, 17, 17);
            button->setCheckable(true);  // every button keeps its own pressed state
            button->setIconSize(QSize(14, 14));
            button->setFocusPolicy(Qt::NoFocus);
            // Each lambda captures its own button, so BBBClick learns which square was clicked
            // without asking for the sender.
            connect(button, &QToolButton::clicked, this, [this, button] { BBBClick(button); });
            // Buttons are stored column by column at c*kBoardSize+r, the layout squareButton
            // reads.
            squares_[c * kBoardSize + r] = button;
        }
    }
    // Left of the board, so the Stop button of a long turn is at hand where the user clicked.
    BStopF = new QToolButton(STR1);
    BStopF->setGeometry(0, 0, 79, 28);
    BStopF->setIcon(stopPicture());
    BStopF->setIconSize(QSize(75, 24));
    BStopF->setToolTip("Stop the computer's turn");
    BStopF->hide();
    // Both Stop buttons of a run, this one and BStopC, lead to BStopCClick.
    connect(BStopF, &QToolButton::clicked, this, &TForm1::BStopCClick);
    // Right of the board, who won; the winning five blink beside it.
    Result = new QLabel(STR1);
    Result->setGeometry(442, 140, 72, 80);
    Result->setAlignment(Qt::AlignCenter);
    Result->setWordWrap(true);
    QFont resultFont = Result->font();
    resultFont.setBold(true);
    resultFont.setPointSize(10);
    Result->setFont(resultFont);
    Result->hide();
}

void TForm1::createProgramPage() {
    STR2 = new QWidget;
    STR->addTab(STR2, "Program");
    TexZ = new QLabel("Computer program:", STR2);
    TexZ->setGeometry(32, 0, 380, 16);
    TexZ->setTextFormat(Qt::PlainText);
    Label1 = new QLabel("For each Square(X, Y) calculate", STR2);
    Label1->setGeometry(32, 16, 380, 20);
    Ed = new editor::ProgramEdit(zolt::VocabularyKind::Board, STR2);
    Ed->setGeometry(0, 40, 513, 321);
    Ed->setLineWrapMode(QTextEdit::NoWrap);
    Ed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Ed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Sintex = new editor::SyntaxSelector(STR2);
    Sintex->setGeometry(400, 8, 113, 24);  // wide enough for "Zolt Russian"
    // The editor takes the selector's starting syntax before any change signal is connected.
    Ed->setSyntax(Sintex->currentIndex());
    connect(Sintex, &editor::SyntaxSelector::entered, this, &TForm1::SintexEnter);
    connect(Sintex, &QComboBox::currentIndexChanged, this, &TForm1::SintexChange);

    // BStopC stops a run and BStopI a compile. Both start hidden, and the engine hooks show them.
    for (QToolButton** stop : {&BStopC, &BStopI}) {
        *stop = new QToolButton(STR2);
        (*stop)->setIcon(stopPicture());
        (*stop)->setIconSize(QSize(75, 24));
        (*stop)->hide();
    }
    BStopC->setGeometry(416, 0, 79, 28);
    BStopI->setGeometry(432, 0, 79, 28);
    // BStopI overlaps BStopC, 16 pixels to the right. It is raised so it lies on top when both are
    // visible.
    BStopI->raise();
    connect(BStopC, &QToolButton::clicked, this, &TForm1::BStopCClick);
    connect(BStopI, &QToolButton::clicked, this, &TForm1::BStopIClick);
}

void TForm1::createMenus() {
    QMenu* game = menuBar()->addMenu("Game");
    N5 = game->addAction("New game", this, &TForm1::N5Click);
    N5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    takeBack = game->addAction("Take back", this, &TForm1::TakeBackClick);
    takeBack->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    takeBack->setToolTip("Takes back your last cross and the computer's answer");
    // Disabled at first, since a new window has no moves to take back.
    takeBack->setEnabled(false);
    showThinking = game->addAction("Show the thinking");
    showThinking->setCheckable(true);
    showThinking->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    showThinking->setToolTip("Shows what the computer's program thought of every square in its last turn");
    game->addSeparator();
    N11 = game->addAction("Exit", this, &TForm1::N11Click);
    N11->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    programMenu = menuBar()->addMenu("Program");
    programMenu->setToolTipsVisible(true);  // the whole name of a shortened one
    // A QActionGroup is exclusive by default, so only one program item is checked at a time.
    itemGroup_ = new QActionGroup(this);
    menuBar()->addMenu("Rules")->addAction("Rules of game", this, &TForm1::N6Click);
    menuBar()->addMenu("Competitions")->addAction("Invitation", this, &TForm1::N13Click);
    QMenu* help = menuBar()->addMenu("Help");
    help->addAction("Rules of game", this, &TForm1::N7Click);
    help->addAction("About programming", this, &TForm1::N8Click);
    help->addAction("About\u2026", this, &TForm1::N9Click);
    // F1 belongs to no menu. It is added to the window itself so that its shortcut works on either
    // page.
    auto* pageHelp = new QAction(this);
    pageHelp->setShortcut(QKeySequence(Qt::Key_F1));
    connect(pageHelp, &QAction::triggered, this, &TForm1::showHelpForPage);
    addAction(pageHelp);
}

// Rules > Rules of game and Help > Rules of game open the same window.
void TForm1::N6Click() { Form4->show(); }
void TForm1::N7Click() { Form4->show(); }
void TForm1::N8Click() { Help->openKeywordIndex(); }
void TForm1::N9Click() { mindloom::showModal(*Form12); }
void TForm1::N11Click() { close(); }
void TForm1::N13Click() { Form5->show(); }

void TForm1::showHelpForPage() {
    // On the Field page with the thinking shown, F1 opens the thinking's help. Otherwise the
    // Program page gets kProgramHelpTopic and any other page gets kGameHelpTopic.
    if (STR->currentWidget() == STR1 && thinkingShown()) return showThinkingHelp();
    Help->openTopic(STR->currentWidget() == STR2 ? kProgramHelpTopic : kGameHelpTopic);
}

void TForm1::installEngineHooks() {
    // Lets events, Stop clicks among them, be handled while the engine runs.
    engine_.hooks.processMessages = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    // A run's Stop button shows on both pages at once. It is raised above the square buttons and
    // the editor it overlaps.
    engine_.hooks.showRunStop = [this](bool shown) {
        for (QToolButton* stop : {BStopC, BStopF}) {
            stop->setVisible(shown);
            if (shown) stop->raise();
        }
    };
    engine_.hooks.showCompileStop = [this](bool shown) {
        BStopI->setVisible(shown);
        if (shown) BStopI->raise();
    };
    engine_.hooks.showError = [this](int code) { showRunError(code); };
    engine_.board = &board_;
}

void TForm1::loadLibrary() {
    // compiling_ stays true across the load, which is given the engine, so engineBusy() refuses
    // clicks processed during it.
    compiling_ = true;
    loadReport_ = storage_.load(library_, defaultLibraryText(), &engine_);
    compiling_ = false;
    // One menu item is added per record, in record order, so items_[i] matches
    // library_.effects[i]. An empty library selects nothing.
    for (int i = 0; i < static_cast<int>(library_.effects.size()); ++i) addProgramItem(i);
    if (!library_.effects.empty()) selectRecord(0);
}

void TForm1::addProgramItem(int recordIndex) {
    const library::ProgramRecord& record = library_.effects[recordIndex];
    auto* item = new QAction(programMenu);
    programMenu->insertAction(playAgainstSeparator_, item);  // the programs come before "Play against"
    // The name is converted from CP1251 and fitted to kMenuNameWidth.
    mindloom::showNameInMenuItem(*item, mindloom::qStringFromCp1251(record.name), kMenuNameWidth);
    item->setCheckable(true);
    itemGroup_->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { NNClick(item); });
    // Every record gets a visible item, even one the file marks as deleted: only a deletion made
    // in this session hides an item.
    items_.push_back(item);
}

// Returns null for an index out of range, such as the -1 that currentRecordIndex gives when no
// record matches.
QAction* TForm1::programItem(int recordIndex) const {
    return recordIndex >= 0 && recordIndex < static_cast<int>(items_.size()) ? items_[recordIndex] : nullptr;
}

// Finds current_ by its address among the records. Returns -1 when current_ is null or points at
// none of them.
int TForm1::currentRecordIndex() const {
    for (int i = 0; i < static_cast<int>(library_.effects.size()); ++i)
        if (&library_.effects[i] == current_) return i;
    return -1;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later shows do nothing. The load message is posted through a zero timer, so its box opens
    // over a window already on screen.
    if (shownOnce_) return;
    shownOnce_ = true;
    if (!loadReport_.message.empty()) QTimer::singleShot(0, this, &TForm1::showLoadMessage);
}

void TForm1::showLoadMessage() {
    QMessageBox box(QMessageBox::Information, "Quinto", QString::fromStdString(loadReport_.message),
                    QMessageBox::Ok, this);
    mindloom::showModal(box);
}

void TForm1::showRunError(int code) {
    // The run was stopped because the window is closing or a new game begins.
    if (closeAfterTurn_ || newGameAfterTurn_) return;
    showBusy(false);  // the turn is over; the error box waits for the user
    // Blames the program of a computer-against-computer turn if there is one, otherwise the
    // current program. With neither, the name passed is empty.
    const library::ProgramRecord* failed = turnRecord_ ? turnRecord_ : current_;
    mindloom::ShowError(*Form8, code, {}, failed ? failed->name : std::string());
    // Switches to the Program page so the user sees the program's text.
    STR->setCurrentWidget(STR2);
}

void TForm1::showCompileError(int code, const zolt::ErrorDetails& details) {
    mindloom::ShowError(*Form8, code, details, current_ ? current_->name : std::string());
    STR->setCurrentWidget(STR2);
}

// Returns true without saving when nothing changed. After a failed save the flag stays set, and
// the user decides whether to close anyway.
bool TForm1::FormClose() {
    if (!LibraryModified_) return true;
    const library::SaveReport report = storage_.save(library_);
    if (report.ok) {
        LibraryModified_ = false;
        return true;
    }
    QMessageBox box(QMessageBox::Warning, "Quinto",
                    "The programs could not be saved: " + QString::fromStdString(report.message) +
                        "\nThe library file was left as it was.\n\nClose without saving?",
                    QMessageBox::Yes | QMessageBox::No, this);
    // Yes closes without saving; No keeps the window open.
    return mindloom::showModal(box) == QMessageBox::Yes;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (engineBusy()) {
        // The engine is inside a turn or a compile: stop it and close once it has returned.
        closeAfterTurn_ = true;
        // Only a running turn is asked to stop; a compile gets no request here. closeAfterTurn_
        // stays set, which also stops showRunError from opening an error box for the stopped run.
        if (turnRunning_) engine_.RequestStop();
        if (stepping_) stopStepping();
        event->ignore();
        return;
    }
    if (!FormClose()) {
        event->ignore();
        return;
    }
    // The move timer is stopped only once closing is certain.
    TMV->stop();
    event->accept();
}

}  // namespace boardgame
