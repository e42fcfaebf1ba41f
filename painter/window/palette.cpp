// The library's side of the window: loading and saving, the palette buttons, the Effects items,
// making a tool current and running an effect.
#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include "painter/canvas/imagefile.h"
#include "painter/defaultlibrary/defaultlibrary.h"
#include "painter/editor/programedit.h"
#include "painter/editor/programpanel.h"
#include "painter/window/canvaswidget.h"
#include "painter/window/cursors.h"
#include "painter/window/effectwatch.h"
#include "painter/window/mainwindow.h"
#include "painter/window/progressbrush.h"
#include "painter/window/recordpresentation.h"
#include "painter/window/stepping.h"
#include "painter/window/windowsurface.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/modal.h"
#include "platform/qt/qcp1251.h"
#include "platform/qt/typedtext.h"

namespace painter {

namespace {
// Buttons are 25 pixels square, placed on a 28-pixel grid with a 3-pixel gap.
constexpr int kButtonSize = 25;
constexpr int kButtonStep = kButtonSize + 3;
constexpr int kHelpSelect = 1;

// Copies the record's code, kind and draw mode into the Program the workbench runs.
Program programOf(const library::ProgramRecord& record) { return {record.code, record.kind, record.drawMode}; }
}  // namespace

// ---- loading --------------------------------------------------------------------------------------

void TForm1::loadLibrary() {
    // While busy_ is set, BBClick, SpeedButton1Click and NNClick return at once, so a click that
    // arrives during loading does nothing.
    busy_ = true;
    loadReport_ = storage_.load(library_, defaultLibraryText(), &engine_);
    busy_ = false;
    // The folder's pictures belong to the library read from it; with the default library the
    // built-in glyphs stand in (and the files stay as they are).
    const bool fromFolder = !storage_.folderWasMissing() && !loadReport_.usedDefault();
    // Button i is built for library_.tools[i], so the index in toolButtons_ is always the tool's
    // index.
    for (int i = 0; i < static_cast<int>(library_.tools.size()); ++i) {
        makeToolButton(i, toolPictures_.load(i, storage_, library_.tools[i], fromFolder));
    }
    for (int i = 0; i < static_cast<int>(library_.effects.size()); ++i) addEffectItem(i);
    // The panel gets the library only after every button and menu item exists.
    panel->setLibrary(&library_);
}

QToolButton* TForm1::addToolButton(int toolIndex, const QImage& picture) {
    // The picture is stored as made, unlike loadLibrary, which only builds buttons from the
    // pictures toolPictures_ loaded.
    toolPictures_.set(toolIndex, picture, ToolPictures::Origin::Made);
    return makeToolButton(toolIndex, picture);
}

QToolButton* TForm1::makeToolButton(int toolIndex, const QImage& picture) {
    const library::ProgramRecord& record = library_.tools[toolIndex];
    auto* button = new QToolButton(Pa->widget());
    button->resize(kButtonSize, kButtonSize);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(mindloom::plainToolTip(mindloom::qStringFromCp1251(record.hint)));
    button->setIconSize(QSize(16, 16));
    paletteGroup->addButton(button);
    // The lambda captures the button itself, and BBClick finds the tool index by searching
    // toolButtons_ for it.
    connect(button, &QToolButton::clicked, this, [this, button] { BBClick(button); });
    // The vector grows with null entries, so a button made for a high index keeps its place;
    // layoutPalette skips the nulls and toolButton can return one.
    if (static_cast<int>(toolButtons_.size()) <= toolIndex) toolButtons_.resize(toolIndex + 1, nullptr);
    toolButtons_[toolIndex] = button;
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    // Every added button moves all visible buttons again.
    layoutPalette();
    return button;
}

QImage TForm1::toolPicture(int toolIndex) const { return toolPictures_.picture(toolIndex); }

void TForm1::layoutPalette(bool standardOnly) {
    int n = 0;  // the Select button holds place 0
    for (int i = 0; i < static_cast<int>(toolButtons_.size()); ++i) {
        QToolButton* button = toolButtons_[i];
        if (!button) continue;
        // With standardOnly only standard tools are shown, otherwise the alive ones; hidden
        // buttons take no grid place.
        const bool visible = standardOnly ? library_.tools[i].standard : library_.tools[i].alive;
        button->setVisible(visible);
        if (!visible) continue;
        ++n;
        // Places are counted from 1 on a grid three columns wide. Three visible tools land at (32,
        // 4), (60, 4) and (4, 32).
        button->move((n % 3) * kButtonStep + 4, (n / 3) * kButtonStep + 4);
    }
    // For n = 3 the box is 92 by 64: three columns, and rows up to the one holding place n.
    Pa->widget()->resize(kButtonStep * 3 + 8, (n / 3 + 1) * kButtonStep + 8);
}

QAction* TForm1::addEffectItem(int effectIndex) {
    const library::ProgramRecord& record = library_.effects[effectIndex];
    // The menu is chosen by the record's group character.
    QAction* item = effectMenuFor(record.groupChar())->addAction(mindloom::menuItemText(mindloom::qStringFromCp1251(record.name)));
    // A dead effect keeps its action and index, only hidden.
    item->setVisible(record.alive);
    connect(item, &QAction::triggered, this, [this, item] { NNClick(item); });
    // Null entries fill gaps, as with toolButtons_.
    if (static_cast<int>(effectItems_.size()) <= effectIndex) effectItems_.resize(effectIndex + 1, nullptr);
    effectItems_[effectIndex] = item;
    return item;
}

QToolButton* TForm1::toolButton(int toolIndex) const {
    return toolIndex >= 0 && toolIndex < static_cast<int>(toolButtons_.size()) ? toolButtons_[toolIndex] : nullptr;
}

QAction* TForm1::effectItem(int effectIndex) const {
    return effectIndex >= 0 && effectIndex < static_cast<int>(effectItems_.size()) ? effectItems_[effectIndex] : nullptr;
}

// ---- saving -----------------------------------------------------------------------------------------

void TForm1::N12Click() {
    if (stopDemonstration()) return;
    // LibraryModified is cleared only when the program file was written; failed button pictures
    // still count as saved.
    if (saveLibrary()) LibraryModified = false;
}

bool TForm1::saveLibrary() {
    const library::SaveReport report = storage_.save(library_);
    // When the programs fail, no pictures are written either.
    if (!report.ok) {
        mindloom::showWarning(this, QStringLiteral("Pictor"),
                              QStringLiteral("The programs could not be saved: %1\nThe library file was left as it was.")
                                  .arg(QString::fromStdString(report.message)));
        return false;
    }
    const ToolPictures::Saved pictures = toolPictures_.save(storage_, library_);
    QStringList lines;
    if (!pictures.failed.isEmpty())
        lines << QStringLiteral("The programs were saved, but these button pictures could not be written:\n%1")
                     .arg(pictures.failed.join(QLatin1Char('\n')));
    if (!pictures.kept.isEmpty())
        lines << QStringLiteral("Button pictures that were replaced were first kept as: %1")
                     .arg(pictures.kept.join(QStringLiteral(", ")));
    if (!lines.isEmpty()) {
        // Only notes about kept copies give an Information box; any failed picture makes it a
        // Warning.
        QMessageBox box(pictures.failed.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                        QStringLiteral("Pictor"), lines.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
        mindloom::showModal(box);
    }
    return true;
}

// ---- tools --------------------------------------------------------------------------------------------

void TForm1::BBClick(QToolButton* sender) {
    const auto found = std::find(toolButtons_.begin(), toolButtons_.end(), sender);
    // An unknown sender, or a click while a load or an effect run is busy, is ignored.
    if (found == toolButtons_.end() || busy_) return;
    if (leavesEditedProgram()) {
        // The tool stays as it was until the change dialog is done.
        if (const library::ProgramRecord* current = panel->currentRecord();
            current && panel->currentKind() == editor::ProgramKind::Tool) {
            // The group is exclusive, so the click has already checked the clicked button;
            // checking the button whose record is the panel's current tool moves the check back.
            for (std::size_t i = 0; i < toolButtons_.size(); ++i)
                if (&library_.tools[i] == current) toolButtons_[i]->setChecked(true);
        }
        return;
    }
    // The iterator distance gives the tool index, which indexes library_.tools as well.
    const library::ProgramRecord& record = library_.tools[found - toolButtons_.begin()];
    stepping_->forgetPoint();
    sender->setChecked(true);
    workbench_->makeToolCurrent(programOf(record));
    const RecordPresentation shown = presentationOf(library_, editor::ProgramKind::Tool, record);
    panel->HelpTopic = shown.helpTopic;
    // During a demonstration the canvas cursor is left unchanged.
    if (!DemoRunning) setCanvasCursor(shown.cursor);
    panel->showProgram(editor::ProgramKind::Tool, &record, shown.titleStart, shown.name, shown.constantPart);
    showChanges();
}

void TForm1::SpeedButton1Click() {
    if (busy_) return;
    if (leavesEditedProgram(false)) return;
    takeSelectTool();
    showChanges();
}

void TForm1::takeSelectTool() {
    stepping_->forgetPoint();
    SpeedButton1->setChecked(true);
    // The Select tool has no library record, so its help topic is a fixed number.
    panel->HelpTopic = kHelpSelect;
    setCanvasCursor(0);
    workbench_->makeSelectCurrent();
    showSelectText();
}

// ---- effects ------------------------------------------------------------------------------------------

void TForm1::NNClick(QAction* sender) {
    const auto found = std::find(effectItems_.begin(), effectItems_.end(), sender);
    if (found == effectItems_.end() || busy_) return;
    if (leavesEditedProgram()) return;
    const int effectIndex = static_cast<int>(found - effectItems_.begin());
    // The index is found the same way as in BBClick.
    if (!DemoRunning && stepping_->waitForPoint(effectIndex)) return;  // runs at the point the learner clicks
    runEffect(effectIndex);
}

void TForm1::runEffect(int effectIndex) {
    const library::ProgramRecord& record = library_.effects[effectIndex];
    // A watched run shows its drawing on the canvas itself.
    const bool onCanvas = record.drawMode != zolt::DrawMode::PixelBuffer && !workbench_->watchingARun();
    if (!DemoRunning) setCanvasCursor(kBusyCursor);
    BBpas->setChecked(true);
    Timer1->stop();
    const RecordPresentation shown = presentationOf(library_, editor::ProgramKind::Effect, record);
    panel->HelpTopic = shown.helpTopic;
    panel->showProgram(editor::ProgramKind::Effect, &record, shown.titleStart, shown.name, shown.constantPart);

    // The brush draws on the window surface's image, not on the canvas.
    ProgressBrush brush(surface->image());
    if (onCanvas) {
        // The canvas is hidden so that drawing on it does not repaint the screen point by point;
        // the window's own surface shows the progress instead.
        surface->clear();
        brush.prepare();
        ScrollBox1->hide();
        surface->repaint();
    }
    // Clicks are ignored until the run ends. The inner block makes EffectWatch end before busy_ is
    // cleared and the canvas is shown again.
    busy_ = true;
    {
        const auto showStop = [this](bool shown) {
            // The stop button's state is recorded and the button is raised so that it sits above
            // the other widgets.
            effectStopShown_ = shown;
            BStopC->setVisible(shown);
            if (shown) BStopC->raise();
        };
        EffectWatch watch(*this, showStop, *effectProgress, !DemoRunning);
        workbench_->runEffect(
            programOf(record),
            [&](int step) {
                brush.drawStep(step);
                // Each step is repainted at once, because the run gives the event loop no chance
                // to paint.
                surface->repaint();
            },
            [&](double done) { watch.pause(done); });
    }
    busy_ = false;
    ScrollBox1->show();
    if (!DemoRunning) setCanvasCursor(0);
    showChanges();
    // A close asked for during the run is handled only now, after the canvas and cursor are
    // restored.
    closeIfAskedDuringRun();
}

}  // namespace painter
