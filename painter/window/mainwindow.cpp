// The window's construction: system buttons, palette, canvas, lower panel, menus, the engine's
// hooks, start-up and closing.
#include "painter/window/mainwindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "help/pictor/pictorhelp.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/window/canvaswidget.h"
#include "painter/window/colorpanelview.h"
#include "painter/window/cursors.h"
#include "painter/window/flowwindow.h"
#include "painter/window/imagewindows.h"
#include "painter/window/smallwindows.h"
#include "painter/window/stepping.h"
#include "painter/window/systemclipboard.h"
#include "painter/window/windowsurface.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/errorwindow.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/modal.h"

namespace painter {

namespace {
constexpr int kSystemPanelHeight = 28;
constexpr int kPaletteWidth = 106;
constexpr int kLowerPanelHeight = 119;
const QColor kSilver(192, 192, 192);

// Sets the Window colour in the widget's palette and turns on autofill, so the widget paints its
// own background in that colour instead of showing its parent through.
void paintBackground(QWidget* widget, QColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Both stop buttons (BStopC for runs and effects, BStopI for compiling) come from here, hidden at
// first; the engine hooks and their own handlers show and hide them.
QToolButton* stopButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("STOP"));
    QFont font = button->font();
    font.setBold(true);
    font.setPointSize(10);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #c00000; border: 2px outset #ff6060; }"));
    button->hide();
    return button;
}
}  // namespace

// Each pair maps the group character of an effect record to its submenu caption. effectMenuFor
// searches the characters in this order, and the last entry, 'Y', also receives any character not
// listed.
const std::array<std::pair<char, const char*>, TForm1::kEffectGroups> TForm1::kEffectGroupNames = {{
    {'1', "Color"},        {'2', "Style"},       {'3', "Transformation"}, {'4', "Shadow"},
    {'5', "Rotate"},       {'6', "Reflect"},     {'7', "Kaleidoscope"},   {'8', "Resizing"},
    {'9', "Distortions"},  {'A', "Deformation"}, {'B', "Imitation"},      {'C', "Design"},
    {'D', "Noise"},        {'E', "Surfaces"},    {'F', "Contours"},       {'Y', "Others..."},
}};

// The clipboard is made before the workbench because the workbench gets a reference to it. engine_
// is declared before workbench_, so it already exists when the workbench receives it.
TForm1::TForm1(std::filesystem::path workingFolder, QWidget* parent)
    : QMainWindow(parent), storage_(library::kPainterFormat, std::move(workingFolder)) {
    registerCursors();
    clipboard_ = std::make_unique<SystemClipboard>();
    workbench_ = std::make_unique<Workbench>(engine_, *clipboard_);
    FormCreate();
}

TForm1::~TForm1() {
    // Stopped first so no blink timeout reaches the window while it is being torn down.
    Timer1->stop();
    // The engine outlives nothing that its hooks point at.
    engine_.hooks.processMessages = nullptr;
    engine_.hooks.showRunStop = nullptr;
    engine_.hooks.showCompileStop = nullptr;
    engine_.hooks.showError = nullptr;
}

// The window is built top to bottom: the system strip, then the palette and canvas side by side,
// then the lower panel. The later steps rely on this order.
void TForm1::FormCreate() {
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    setWindowTitle(QString::fromLatin1(kUntitledTitle));
    paintBackground(this, kSilver);

    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    createSystemButtons();
    rows->addWidget(PanSyS);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    createPalette();
    middle->addWidget(Pa);
    createCanvas();
    // Stretch 1 gives the canvas all the width the fixed-width palette leaves.
    middle->addWidget(surface, 1);
    // The middle row takes all the height left by the fixed-height strip above and panel below.
    rows->addLayout(middle, 1);
    createLowerPanel();
    rows->addWidget(Panel1);
    setCentralWidget(client);
    // Must come before describeSystemButtons, which reads the shortcuts of N15 ... N20.
    createMenus();
    describeSystemButtons();
    // Needs Panel1 from createLowerPanel, which parents the stop buttons and the progress bar.
    createStopButtons();
    // Runs after createLowerPanel and createCanvas because Stepping is handed references to
    // Panel1, panel->ButtS, PanSyS and Im.
    createStepping();

    Form8 = new mindloom::TForm8(false, this);
    Form9 = new TForm9(this);
    Form10 = new TForm10(this);
    Form11 = new TForm11(this);
    Form12 = new TForm12(this);
    Form14 = new TForm14(this);
    Form15 = new TForm15(this);
    Form18 = new TForm18(this);
    installChangeFlow(*this);  // TForm2 ... TForm7, behind the change dialog and statement menu hooks
    Help = makePictorHelp(this);
    Form8->setHelpWindow(Help);
    // Checked on every call because hideStatementMenu may still be empty when help is opened.
    Form8->beforeHelp = [this] { if (hideStatementMenu) hideStatementMenu(); };
    Form8->hideCompileStop = [this] { BStopI->hide(); };
    panel->setHelpWindow(Help);
    panel->beforeHelp = [this] { if (hideStatementMenu) hideStatementMenu(); };

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    // The selection frame's blink: Timer1Timer is called every 100 ms while the timer runs.
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    panel->Ed->setEditorChanged(false);
    installEngineHooks();
    loadLibrary();
    reapplyPenAndBrush();
    // The canvas is given the workbench's picture by address, not a copy.
    Im->setPicture(&workbench_->picture());
    setUndoEnabled(workbench_->undoEnabled());
    // The first tool record's button makes the first tool current.
    for (int i = 0; i < static_cast<int>(toolButtons_.size()); ++i) {
        // toolButtons_ and library_.tools are read by the same index. Deleted records are skipped,
        // so when no record is alive no tool is made current.
        if (!library_.tools[i].alive) continue;
        // Checked before BBClick so the button looks pressed, as a real click would leave it.
        toolButtons_[i]->setChecked(true);
        BBClick(toolButtons_[i]);
        break;
    }

    // Room for every control of the panels and the whole menu bar.
    setMinimumSize(760, 520);
    // CustomizeWindowHint keeps only the listed buttons: title, system menu, minimise and close.
    // The maximise button is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void TForm1::createSystemButtons() {
    PanSyS = new QFrame(this);
    PanSyS->setFixedHeight(kSystemPanelHeight);
    struct Place {
        QPushButton** button;
        const char* caption;
        int x, width;
        void (TForm1::*click)();
    };
    // Each button starts one pixel before the previous one ends (0 + 110 = 110, next at 109; 109 +
    // 108 = 217, next at 216), so neighbouring borders share a column.
    const Place places[] = {
        {&BSO, "Undo", 0, 110, &TForm1::BSOClick},    {&BSV, "Cut", 109, 108, &TForm1::BSVClick},
        {&BSC, "Copy", 216, 121, &TForm1::BSCClick},  {&BSV1, "Paste", 336, 105, &TForm1::BSV1Click},
        {&BSV2, "Paste", 440, 97, &TForm1::BSV2Click},
    };
    for (const Place& place : places) {
        auto* button = new QPushButton(QString::fromLatin1(place.caption), PanSyS);
        button->setGeometry(place.x, 0, place.width, kSystemPanelHeight);
        // A click on a system button leaves keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);  // BSOKeyUp ... : a key stops the demonstration
        connect(button, &QPushButton::clicked, this, place.click);
        *place.button = button;
    }
    demoNotice = new QLabel(QStringLiteral("Click or press a key to stop the demonstration"), PanSyS);
    demoNotice->setTextFormat(Qt::PlainText);
    QFont bold = demoNotice->font();
    bold.setPointSize(10);
    bold.setBold(true);
    demoNotice->setFont(bold);
    demoNotice->setStyleSheet(QStringLiteral("color: #800000;"));
    // x 552 lies past the last button's right edge (440 + 97 = 537). y centres the label's natural
    // height in the 28-pixel strip.
    demoNotice->move(552, (kSystemPanelHeight - demoNotice->sizeHint().height()) / 2);
    demoNotice->resize(demoNotice->sizeHint());
    demoNotice->hide();
}

void TForm1::createPalette() {
    Pa = new QScrollArea(this);
    Pa->setFixedWidth(kPaletteWidth);
    Pa->setFrameShape(QFrame::NoFrame);
    Pa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* buttons = new QWidget;
    paintBackground(Pa->viewport(), palette().color(QPalette::Button));
    Pa->setWidget(buttons);
    // Both the viewport and the button widget are filtered, because a press lands on whichever
    // lies under the mouse. eventFilter compares against both.
    Pa->viewport()->installEventFilter(this);  // PaClick
    buttons->installEventFilter(this);

    paletteGroup = new QButtonGroup(this);
    paletteGroup->setExclusive(true);
    SpeedButton1 = new QToolButton(buttons);
    SpeedButton1->setGeometry(3, 3, 25, 25);
    SpeedButton1->setCheckable(true);
    SpeedButton1->setToolTip(QStringLiteral("Select"));
    // The icon is a 16×16 transparent image with black pixels at the odd places 1 ... 13 along
    // rows and columns 1 and 14, which draws a dotted square.
    SpeedButton1->setIcon(QIcon(QPixmap::fromImage([] {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int k = 1; k < 15; k += 2)  // a dotted frame
            for (int edge : {1, 14}) {
                picture.setPixelColor(k, edge, Qt::black);
                picture.setPixelColor(edge, k, Qt::black);
            }
        return picture;
    }())));
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    paletteGroup->addButton(SpeedButton1);
    BBpas = new QToolButton(buttons);
    BBpas->setCheckable(true);
    // Hidden, but in the exclusive group. An exclusive group lets no checked button be unchecked
    // directly, so checking BBpas is how every visible palette button is released.
    BBpas->hide();
    paletteGroup->addButton(BBpas);
}

void TForm1::createCanvas() {
    surface = new WindowSurface(this);
    ScrollBox1 = new QScrollArea(surface);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    paintBackground(ScrollBox1->viewport(), kSilver);
    ScrollBox1->viewport()->installEventFilter(this);  // ScrollBox1Click
    // The canvas at (1, 0) in the top-left corner; the scroll bars appear when it is larger.
    auto* holder = new QWidget;
    auto* corner = new QVBoxLayout(holder);
    corner->setContentsMargins(1, 0, 0, 0);
    Im = new CanvasWidget(holder);
    corner->addWidget(Im, 0, Qt::AlignLeft | Qt::AlignTop);
    // The holder is resized to the viewport, while the layout keeps Im at its own size in the
    // top-left corner.
    ScrollBox1->setWidgetResizable(true);
    // The canvas widget reports presses, moves and releases through these callbacks, so the
    // drawing handlers stay in TForm1.
    Im->onPress = [this](Qt::MouseButton button, QPointF point) { ImMouseDown(button, point); };
    Im->onMove = [this](Qt::MouseButtons buttons, QPointF point) { ImMouseMove(buttons, point); };
    Im->onRelease = [this](Qt::MouseButton button, QPointF point) { ImMouseUp(button, point); };
    ScrollBox1->setWidget(holder);
    auto* fill = new QVBoxLayout(surface);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ScrollBox1);
}

void TForm1::createLowerPanel() {
    Panel1 = new QFrame(this);
    Panel1->setFixedHeight(kLowerPanelHeight);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->installEventFilter(this);  // Panel1Click
    panel = new editor::ProgramPanel(Panel1, zolt::VocabularyKind::Painter);
    // The editor asks each time, so it always sees the current DemoRunning.
    panel->Ed->demoPlaying = [this] { return DemoRunning; };
    connect(panel, &editor::ProgramPanel::changeDialogWanted, this, [this] {
        // The change dialog is not opened while busy_ is set (a tool or an effect runs), nor while
        // the hook is empty.
        if (openChangeDialog && !busy_) openChangeDialog();
    });
    connect(panel, &editor::ProgramPanel::editorKeyUp, this, [this] {
        // A key release during the demonstration only stops it. Otherwise, a non-empty TexP brings
        // up the statement menu.
        if (stopDemonstration()) return;
        if (!panel->TexP->text().isEmpty() && showStatementMenu) showStatementMenu();
    });
    // "Zolt Russian" needs a wider list than the panel's; the help button moves along.
    panel->Sintex->setGeometry(528, 0, 113, panel->Sintex->sizeHint().height());
    panel->ButtS->move(648, 8);
    colors = new ColorPanelView(Panel1, workbench_->colorPanel());
    colors->activate = [this](Indicator indicator) { workbench_->activateIndicator(indicator); };
    colors->apply = [this](std::optional<int> color, bool rightButton) {
        if (busy_) return;  // the running program reads the pen and brush cells
        workbench_->applyColor(color, rightButton);
        showChanges();
    };
    // Lets the colour panel learn that a click only stopped the demonstration (true) and should do
    // nothing more.
    colors->interrupted = [this] { return stopDemonstration(); };
}

void TForm1::createStopButtons() {
    BStopC = stopButton(Panel1);
    BStopI = stopButton(Panel1);
    BStopC->setGeometry(680, 8, 79, 28);
    // BStopI and effectProgress share the spot at (680, 40). The compile hook raises BStopI
    // whenever it is shown, so it lies above the progress bar, which was created later.
    BStopI->setGeometry(680, 40, 79, 28);
    BStopI->raise();
    BStopC->setCursor(Qt::ArrowCursor);  // the window around it shows the busy cursor
    effectProgress = new QProgressBar(Panel1);
    effectProgress->setGeometry(680, 40, 79, 22);
    // Progress counts in thousandths: a value of 250 fills a quarter of the bar.
    effectProgress->setRange(0, 1000);
    effectProgress->setTextVisible(false);
    effectProgress->setToolTip(QStringLiteral("The effect's share of the points done"));
    effectProgress->hide();
    connect(BStopC, &QToolButton::clicked, this, &TForm1::BStopCClick);
    connect(BStopI, &QToolButton::clicked, this, &TForm1::BStopIClick);
}

void TForm1::createStepping() {
    // The first callback hands the workbench's changed area to the canvas to repaint. The others
    // run an effect by list index and open a help topic.
    stepping_ = new Stepping({*this, *Panel1, *panel->ButtS, *PanSyS, *Im, *panel, library_, *workbench_, engine_,
                              [this] { Im->showChanged(workbench_->takeChanged()); },
                              [this](int effectIndex) { runEffect(effectIndex); },
                              [this](int topic) { Help->openTopic(topic); }});
}

void TForm1::createMenus() {
    // A top-level item whose action is "stop" only stops the demonstration.
    auto topMenu = [this](const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
        // Opening any top-level menu stops the demonstration, but the menu still opens.
        connect(menu, &QMenu::aboutToShow, this, [this] { stopDemonstration(); });
        return menu;
    };
    // An item and its key; while the demonstration plays the key (or a click) only stops it.
    auto item = [this](QMenu* menu, const char* caption, void (TForm1::*handler)(), QKeySequence keys = {}) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, handler] {
            // The handler runs only when no demonstration was playing. A click or key during it
            // only stops it.
            if (!stopDemonstration()) (this->*handler)();
        });
        return action;
    };
    N1 = topMenu("&File");
    N7 = item(N1, "&New image", &TForm1::N7Click, Qt::CTRL | Qt::Key_N);
    N8 = item(N1, "&Open image\u2026", &TForm1::N8Click, Qt::CTRL | Qt::Key_O);
    N9 = item(N1, "&Save image", &TForm1::N9Click, Qt::CTRL | Qt::Key_S);
    N3 = item(N1, "Save image &as\u2026", &TForm1::N3Click, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    N1->addSeparator();
    N23 = item(N1, "Canvas Si&ze...", &TForm1::N23Click);
    N1->addSeparator();
    NP = item(N1, "&Print image", &TForm1::NPClick, Qt::CTRL | Qt::Key_P);
    N1->addSeparator();
    N12 = item(N1, "Save changes to p&rograms", &TForm1::N12Click);
    N1->addSeparator();
    N14 = item(N1, "E&xit", &TForm1::N14Click, Qt::CTRL | Qt::Key_Q);

    N2 = topMenu("&Edit");
    // The menu items and the system buttons share handlers: Undo and BSO both call BSOClick, and
    // likewise for Cut, Copy and the two Pastes.
    N15 = item(N2, "&Undo", &TForm1::BSOClick, Qt::CTRL | Qt::Key_Z);
    N2->addSeparator();
    N17 = item(N2, "Cu&t", &TForm1::BSVClick, Qt::CTRL | Qt::Key_X);
    N18 = item(N2, "&Copy", &TForm1::BSCClick, Qt::CTRL | Qt::Key_C);
    N19 = item(N2, "&Paste (with an opaque background)", &TForm1::BSV1Click, Qt::CTRL | Qt::Key_V);
    N20 = item(N2, "Paste (with a t&ransparent background)", &TForm1::BSV2Click, Qt::CTRL | Qt::SHIFT | Qt::Key_V);

    N4 = topMenu("Effe&cts");
    // The sixteen group submenus are made in kEffectGroupNames order, so effectMenus[g] matches
    // kEffectGroupNames[g].
    for (int g = 0; g < kEffectGroups; ++g) effectMenus[g] = N4->addMenu(QString::fromLatin1(kEffectGroupNames[g].second));

    N5 = topMenu("&Primer");
    N24 = item(N5, "Choose me (Start &demonstration)", &TForm1::N24Click);
    N41 = N5->addMenu(QStringLiteral("&Competitions"));
    N42 = item(N41, "&Invitation", &TForm1::N42Click);

    N6 = topMenu("&Help");
    N25 = item(N6, "&Contents", &TForm1::N25Click);
    N26 = item(N6, "&About\u2026", &TForm1::N26Click);

    // Keys without a menu item: F1 the help page of the program shown, Escape drops a selection.
    auto windowKey = [this](QKeySequence keys, void (TForm1::*handler)()) {
        // Added to the window with addAction, so its shortcut works anywhere in the window without
        // a menu entry.
        auto* action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, handler] {
            if (!stopDemonstration()) (this->*handler)();
        });
        addAction(action);
        return action;
    };
    windowKey(Qt::Key_F1, &TForm1::ButtSClick);
    windowKey(Qt::Key_Escape, &TForm1::dropSelection);
}

// The system buttons share their menu items' keys; their tooltips tell the keys and what the two
// pastes do with the pasted picture's background.
void TForm1::describeSystemButtons() {
    const auto tip = [](QPushButton* button, const QString& text, const QAction* item) {
        // Gives, for example, "Undo (Ctrl+Z)". NativeText writes the keys as the platform shows
        // them.
        button->setToolTip(QStringLiteral("%1 (%2)").arg(text, item->shortcut().toString(QKeySequence::NativeText)));
    };
    tip(BSO, QStringLiteral("Undo"), N15);
    tip(BSV, QStringLiteral("Cut"), N17);
    tip(BSC, QStringLiteral("Copy"), N18);
    tip(BSV1, QStringLiteral("Paste with an opaque background: the whole pasted picture covers the canvas"), N19);
    tip(BSV2, QStringLiteral("Paste with a transparent background: the canvas shows through where the pasted "
                             "picture has its background colour"), N20);
}

// A linear search by group character: 'A' gives index 9, "Deformation". A character not in the
// table, such as 'Z', falls through to index 15, the same submenu as 'Y'.
QMenu* TForm1::effectMenuFor(char groupChar) const {
    for (int g = 0; g < kEffectGroups; ++g)
        if (kEffectGroupNames[g].first == groupChar) return effectMenus[g];
    return effectMenus[kEffectGroups - 1];  // an unknown group goes to "Others..."
}

void TForm1::installEngineHooks() {
    // Lets the engine run the Qt event loop during long runs. This is how Stop clicks, menu keys
    // and close requests reach the window while busy_ is set.
    engine_.hooks.processMessages = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    engine_.hooks.showRunStop = [this](bool shown) {
        // While an effect has set effectStopShown_, a request to hide is turned into "show", so
        // BStopC stays up through all of the effect's points.
        shown = shown || effectStopShown_;
        BStopC->setVisible(shown);
        if (shown) BStopC->raise();
    };
    engine_.hooks.showCompileStop = [this](bool shown) {
        BStopI->setVisible(shown);
        if (shown) BStopI->raise();
    };
    engine_.hooks.showError = [this](int code) { showError(code); };
}

void TForm1::showError(int code) {
    // An effect stopped between points: its Stop button and progress go before the message comes.
    if (effectStopShown_) {
        BStopC->hide();
        effectProgress->hide();
    }
    mindloom::ShowError(*Form8, code, {});
}

// Only makes a request to the engine; closeEvent asks for a stop the same way when the window is
// closed while busy.
void TForm1::BStopCClick() { engine_.RequestStop(); }

void TForm1::BStopIClick() {
    // The error code is set first, then the button is hidden at once without waiting for the
    // engine.
    engine_.setErrorCode(zolt::kCompileStopped);
    BStopI->hide();
}

// ---- start-up ----------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Recomputed on every show, because the surface's offset inside the central widget can change
    // between shows.
    surface->setOrigin(surface->mapTo(centralWidget(), QPoint(0, 0)));
    if (shownOnce_) return;
    shownOnce_ = true;
    // After the window is on the screen: the start window, then the first paint's demonstration.
    QTimer::singleShot(0, this, &TForm1::FormShow);
}

void TForm1::FormShow() {
    if (!loadReport_.message.empty() || !toolPictures_.problems().isEmpty()) showLoadMessage();
    if (const QScreen* screen = Form14->screen())
        Form14->move(screen->availableGeometry().center() - Form14->rect().center());
    // The first start plays the demonstration and asks nothing; later starts offer the choice.
    const QVariant playAtStart = settings ? settings->value(QLatin1String(kPlayAtStartKey)) : QVariant();
    // A missing key (invalid QVariant) means a first start: the box is hidden and checked, so the
    // demonstration plays. Later starts show the stored choice.
    Form14->playAtStart->setVisible(playAtStart.isValid());
    Form14->playAtStart->setChecked(!playAtStart.isValid() || playAtStart.toBool());
    mindloom::showModal(*Form14);
    // The choice is written even on a first start, so the box is offered from the second start on.
    if (settings) settings->setValue(QLatin1String(kPlayAtStartKey), Form14->playAtStart->isChecked());
    // A picture named on the command line opens in place of the demonstration.
    if (!startPicture_.isEmpty()) {
        // Set before opening, so the FormPaint call below returns at once. The picture takes the
        // demonstration's place.
        paintedOnce_ = true;
        openImageFile(startPicture_);
    }
    if (Form14->playAtStart->isChecked()) FormPaint();
    // Set after the call, so no later FormPaint replays the demonstration.
    paintedOnce_ = true;
}

void TForm1::FormPaint() {
    if (paintedOnce_) return;
    paintedOnce_ = true;
    playDemonstrationWithNotice();
}

void TForm1::playDemonstrationWithNotice() {
    // With no hook set, nothing plays and the notice never appears.
    if (!playDemonstration) return;
    // The notice stays up while playDemonstration runs and goes when the call returns.
    demoNotice->show();
    playDemonstration();
    demoNotice->hide();
}

// The library's report and the button pictures that could not be read, in one message.
void TForm1::showLoadMessage() {
    QStringList parts;
    if (!loadReport_.message.empty()) parts << QString::fromStdString(loadReport_.message);
    if (!toolPictures_.problems().isEmpty()) {
        // A damaged library may name many pictures: the first few tell what happened.
        constexpr int kShown = 10;
        const QStringList& problems = toolPictures_.problems();
        QStringList lines = problems.mid(0, kShown);
        // With 14 unreadable pictures, the message lists the first 10 and then "and 4 more".
        if (problems.size() > kShown) lines << QStringLiteral("and %1 more").arg(problems.size() - kShown);
        parts << QStringLiteral("These button pictures could not be read; their tools show a built-in picture, and "
                                "a file that is there is left as it is unless you give its tool a new picture:\n") +
                     lines.join(QLatin1Char('\n'));
    }
    // The library report and the picture list are separated by a blank line.
    mindloom::showWarning(this, QStringLiteral("Pictor"), parts.join(QStringLiteral("\n\n")));
}

// ---- demonstration and the change dialog ---------------------------------------------------------

bool TForm1::stopDemonstration() {
    if (!DemoRunning) return false;
    // Only sets the flag; the demonstration ends when it next reads DemoStop.
    DemoStop = true;
    return true;
}

bool TForm1::leavesEditedProgram(bool consultEditorChanged) {
    // By default the panel's own test is used (textLeftEdited); with false, only the editor's
    // modified mark counts.
    const bool edited = consultEditorChanged ? panel->textLeftEdited() : panel->Ed->modifiedMark();
    if (!edited) return false;
    // True is returned even when openChangeDialog is empty and no dialog opened.
    if (openChangeDialog) openChangeDialog();
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        // Any key release on a filtered object stops the demonstration; mouse presses count only
        // on the four widgets named below.
        stopDemonstration();  // BSOKeyUp ... BSV2KeyUp
    } else if (event->type() == QEvent::MouseButtonPress) {
        // ScrollBox1Click, PaClick, Panel1Click
        if (watched == ScrollBox1->viewport() || watched == Pa->viewport() || watched == Pa->widget() ||
            watched == Panel1)
            stopDemonstration();
    }
    // The base result is returned, so the event always goes on to its target.
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    stopDemonstration();  // FormKeyUp
    QMainWindow::keyReleaseEvent(event);
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    // FormMouseDown: a press on the window outside the controls.
    if (!stopDemonstration() && !busy_) leavesEditedProgram();
    QMainWindow::mousePressEvent(event);
}

// ---- closing ------------------------------------------------------------------------------------

void TForm1::N14Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // The close request is refused in three cases: the demonstration plays, a run is busy, or
    // FormClose says no. The first two close again later.
    if (DemoRunning) {
        // The demonstration winds up and closes the window again.
        DemoStop = true;
        CloseAfterDemo = true;
        event->ignore();
        return;
    }
    if (busy_) {
        // An effect, a long tool run or a held run processes messages: stop it and close once it
        // returned.
        closeAfterRun_ = true;
        engine_.RequestStop();
        event->ignore();
        return;
    }
    if (!FormClose()) {
        event->ignore();
        return;
    }
    // Reached only when the close is accepted; a refused close leaves the blink running.
    Timer1->stop();
    event->accept();
}

void TForm1::closeIfAskedDuringRun() {
    // Deferred, so close runs from the event loop rather than from inside the code that ended the
    // run.
    if (closeAfterRun_) QTimer::singleShot(0, this, &QWidget::close);
}

bool TForm1::FormClose() {
    if (imageModified()) {
        const SaveAnswer answer = askToSaveImage();
        // The user wanted the picture kept: when Save as was cancelled or the write failed, ask
        // before it is lost.
        if ((answer == SaveAnswer::SavedAs || answer == SaveAnswer::Failed) && imageModified() &&
            !confirm(QStringLiteral("The picture was not saved.\n\nClose without saving it?")))
            return false;
    }
    // Checked left to right: only answer 1 from Form15 tries to save. A failed save then asks
    // before closing, and any other answer closes without saving.
    if (LibraryModified && mindloom::showModal(*Form15) == 1 && !saveLibrary() &&
        !confirm(QStringLiteral("The programs were not saved; the library file was left as it was.\n\n"
                                "Close without saving them?")))
        return false;
    return true;
}

bool TForm1::confirm(const QString& question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pictor"), question, QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so pressing Enter keeps what would be lost.
    box.setDefaultButton(QMessageBox::No);  // Enter keeps what would be lost
    return mindloom::showModal(box) == QMessageBox::Yes;
}

}  // namespace painter
