// TForm1, pictor's main window: the system buttons, the palette, the canvas, the editor and colour
// panels and the main menu. It only wires: drawing, effects and undo are the workbench's, the
// library is the library module's.
#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "painter/library/libraryfile.h"
#include "painter/library/programlibrary.h"
#include "painter/toolpictures/toolpictures.h"
#include "painter/workbench/colorpanel.h"

class QAction;
class QButtonGroup;
class QFrame;
class QMenu;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QScrollArea;
class QTimer;
class QToolButton;

namespace editor {
class ProgramPanel;
}

namespace mindloom {
class HelpWindow;
class TForm8;
}  // namespace mindloom

namespace painter {

class CanvasWidget;
class ColorPanelView;
class Stepping;
class SystemClipboard;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm14;
class TForm15;
class TForm18;
class WindowSurface;
class Workbench;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The library folder "System Pictor" is looked for in `workingFolder`; without it the
    // default library is used.
    explicit TForm1(std::filesystem::path workingFolder = std::filesystem::current_path(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    static constexpr const char* kUntitledTitle = " Pictor - Image1";
    // The sixteen Effects submenus in menu order with the group character that places an effect.
    static constexpr int kEffectGroups = 16;
    static const std::array<std::pair<char, const char*>, kEffectGroups> kEffectGroupNames;

    // ---- controls, for the demonstration's stage, the change flow and tests -------------------
    editor::ProgramPanel* programPanel() const { return panel; }  // TexZ, TexP, Ed, Sintex, ButtS
    mindloom::TForm8* errorWindow() const { return Form8; }
    mindloom::HelpWindow* helpWindow() const { return Help; }
    CanvasWidget* canvasWidget() const { return Im; }
    WindowSurface* windowSurface() const { return surface; }  // seen while the canvas is hidden
    QScrollArea* paletteArea() const { return Pa; }
    QScrollArea* canvasScrollBox() const { return ScrollBox1; }
    QFrame* lowerPanel() const { return Panel1; }
    ColorPanelView* colorPanel() const { return colors; }
    QToolButton* selectToolButton() const { return SpeedButton1; }
    QToolButton* noToolButton() const { return BBpas; }  // pressed when no palette button is
    QPushButton* undoButton() const { return BSO; }
    QPushButton* cutButton() const { return BSV; }
    QPushButton* copyButton() const { return BSC; }
    QPushButton* pasteOpaqueButton() const { return BSV1; }
    QPushButton* pasteTransparentButton() const { return BSV2; }
    QToolButton* effectStopButton() const { return BStopC; }
    QProgressBar* effectProgressBar() const { return effectProgress; }
    QTimer* blinkTimer() const { return Timer1; }  // the selection frame's
    QLabel* demoNoticeLine() const { return demoNotice; }
    QMenu* fileMenu() const { return N1; }
    QMenu* editMenu() const { return N2; }
    QMenu* effectsMenu() const { return N4; }
    QMenu* primerMenu() const { return N5; }
    QMenu* helpMenu() const { return N6; }
    QMenu* effectMenu(int group) const { return effectMenus[group]; }  // 0 "Color" ... 15 "Others..."
    QAction* undoItem() const { return N15; }
    QAction* demonstrationItem() const { return N24; }
    QAction* contentsItem() const { return N25; }

    // ---- hooks other windows fill in ---------------------------------------------------------
    // The change dialog of an edited program (the triggers that leave an edited text call it).
    std::function<void()> openChangeDialog;
    // The statement menu window TForm7: hidden before help opens and by the invitation, shown
    // when the user types in a tool's or effect's program.
    std::function<void()> hideStatementMenu;
    std::function<void()> showStatementMenu;
    // The demonstration, played at the first paint and by "Choose me (Start demonstration)".
    std::function<void()> playDemonstration;
    // The platform's settings store, where the start window's "Play the demonstration at start"
    // is kept; none: every start is a first one.
    QSettings* settings = nullptr;
    static constexpr const char* kPlayAtStartKey = "demonstration/playAtStart";
    // A picture named on the command line: opened at the first paint in place of the demonstration.
    void openAtStart(const QString& path) { startPicture_ = path; }
    // Reads a picture file into the canvas, as Open does; a picture that cannot be read is reported.
    bool openImageFile(const QString& path);

    // ---- palette and effects -----------------------------------------------------------------
    void BBClick(QToolButton* sender);
    void SpeedButton1Click();
    void NNClick(QAction* sender);
    // The palette button of a tool record and the menu item of an effect record (by list index).
    QToolButton* toolButton(int toolIndex) const;
    QAction* effectItem(int effectIndex) const;
    // Places the visible tool buttons three a row again, after tools were added or deleted; the
    // demonstration shows the standard tools only, the deleted ones too.
    void layoutPalette(bool standardOnly = false);
    // Makes a button for a tool record appended to the library, and a menu item for an effect.
    // The palette button of a new tool, with the picture the user made for it (written at the next save).
    QToolButton* addToolButton(int toolIndex, const QImage& picture);
    QAction* addEffectItem(int effectIndex);
    QMenu* effectMenuFor(char groupChar) const;

    // ---- canvas ------------------------------------------------------------------------------
    void ImMouseDown(Qt::MouseButton button, QPointF point);
    void ImMouseMove(Qt::MouseButtons buttons, QPointF point);
    void ImMouseUp(Qt::MouseButton button, QPointF point);
    void Timer1Timer();
    void BSOClick();   // Undo
    void BSVClick();   // Cut
    void BSCClick();   // Copy
    void BSV1Click();  // Paste with an opaque background
    void BSV2Click();  // Paste with a transparent background
    void BStopCClick();
    void BStopIClick();
    void dropSelection();  // Escape
    // Repaints what the workbench changed.
    void showChanges();

    // ---- image files -------------------------------------------------------------------------
    void N7Click();   // New image
    void N8Click();   // Open image...
    void N9Click();   // Save image
    void N3Click();   // Save image as...
    void N23Click();  // Canvas Size...
    void NPClick();   // Print image
    void N12Click();  // Save changes to programs
    void N14Click();  // Exit
    void N24Click();  // Choose me (Start demonstration)
    void N25Click();  // Contents
    void N26Click();  // About...
    void N42Click();  // Invitation
    void ButtSClick();
    // Closing: the two questions; true when the window may close.
    bool FormClose();

    // ---- state -------------------------------------------------------------------------------
    bool imageModified() const;
    bool LibraryModified = false;
    QString CurrentImagePath = QStringLiteral("Image1");
    QString CurrentImageFormat = QStringLiteral("bmp");  // what Save writes: "bmp", "png", "jpeg" (or "gif", read only)
    bool DemoRunning = false;
    bool DemoStop = false;
    bool CloseAfterDemo = false;
    bool untitled() const;

    Workbench& workbench() { return *workbench_; }
    // The Step toggle and the stepping panel.
    Stepping& stepping() { return *stepping_; }
    zolt::Engine& engine() { return engine_; }
    library::ProgramLibrary& programLibrary() { return library_; }
    library::LibraryStorage& storage() { return storage_; }
    const library::LoadReport& loadReport() const { return loadReport_; }
    // Writes the library and one picture per tool; false (reported) when the library could not be written.
    bool saveLibrary();
    // The button picture of a tool record, as shown and saved.
    QImage toolPicture(int toolIndex) const;
    const ToolPictures& toolPictures() const { return toolPictures_; }

    // The cursor number shown over the canvas (0 the arrow).
    int canvasCursor() const { return canvasCursor_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;    // FormKeyUp
    void mousePressEvent(QMouseEvent* event) override;  // FormMouseDown

private:
    void FormCreate();
    void FormShow();
    void FormPaint();
    // Plays the demonstration with the line that tells how to stop it.
    void playDemonstrationWithNotice();
    void createSystemButtons();
    void createPalette();
    void createCanvas();
    void createLowerPanel();
    void createMenus();
    void describeSystemButtons();
    void createStopButtons();
    void installEngineHooks();
    void loadLibrary();
    QToolButton* makeToolButton(int toolIndex, const QImage& picture);
    void showLoadMessage();
    void setCanvasCursor(int number);
    // Sets DemoStop while the demonstration plays; true when it did (the "stop" handlers).
    bool stopDemonstration();
    // An edited program left by a trigger: opens the change dialog; true when it did.
    bool leavesEditedProgram(bool consultEditorChanged = true);
    void reapplyPenAndBrush();
    void paste(bool transparent);
    // The Select tool as a click on its button makes it current (also the first canvas press
    // after an effect, which leaves no palette button pressed).
    void takeSelectTool();
    // The Select text in the editor, the statement window hidden.
    void showSelectText();
    void setUndoEnabled(bool enabled);
    // The save question TForm10 and what came of it: not saved, written to its file, handed to
    // Save as (which ends New and Open), or a write that failed (reported).
    enum class SaveAnswer { NotSave, Written, SavedAs, Failed };
    SaveAnswer askToSaveImage();
    bool confirm(const QString& question);  // Yes / No
    bool writeImage(const QString& path, const QString& format);
    void setImageTitle(const QString& path, const QString& format);
    void runEffect(int effectIndex);
    void showError(int code);
    // Closing was asked while a run processed messages (a long or a held run): close now.
    void closeIfAskedDuringRun();
    void createStepping();

    // ---- controls ------------------------------------------------------------------------------
    QFrame* PanSyS;
    QLabel* demoNotice;  // beside the system buttons while the demonstration plays
    QPushButton* BSO;   // "Undo"
    QPushButton* BSV;   // "Cut"
    QPushButton* BSC;   // "Copy"
    QPushButton* BSV1;  // "Paste", opaque
    QPushButton* BSV2;  // "Paste", transparent
    QScrollArea* Pa;    // the palette
    QToolButton* SpeedButton1;  // the Select tool
    QToolButton* BBpas;         // invisible: pressing it releases every palette button
    QButtonGroup* paletteGroup;
    QScrollArea* ScrollBox1;
    CanvasWidget* Im;
    WindowSurface* surface;  // the window's own surface, seen while ScrollBox1 is hidden
    QFrame* Panel1;
    editor::ProgramPanel* panel;  // TexZ, TexP, Ed, Sintex, ButtS
    ColorPanelView* colors;       // PI, PF, LPI, LPF, PP, P1 ... P21
    QToolButton* BStopC;
    QToolButton* BStopI;
    QProgressBar* effectProgress;  // beside BStopC while a long effect runs
    QTimer* Timer1;

    QAction *N7, *N8, *N9, *N3, *N23, *NP, *N12, *N14;  // File
    QAction *N15, *N17, *N18, *N19, *N20;              // Edit
    QAction *N24, *N42;                                // Primer
    QAction *N25, *N26;                                // Help
    QMenu *N1, *N2, *N4, *N5, *N41, *N6;               // the top-level menus
    std::array<QMenu*, kEffectGroups> effectMenus{};   // N11 "Color" ... N40 "Others..."

    mindloom::TForm8* Form8;
    TForm9* Form9;
    TForm10* Form10;
    TForm11* Form11;
    TForm12* Form12;
    TForm14* Form14;
    TForm15* Form15;
    TForm18* Form18;
    mindloom::HelpWindow* Help;

    zolt::Engine engine_{zolt::VocabularyKind::Painter};
    library::ProgramLibrary library_;
    library::LibraryStorage storage_;
    library::LoadReport loadReport_;
    std::unique_ptr<SystemClipboard> clipboard_;
    std::unique_ptr<Workbench> workbench_;
    Stepping* stepping_ = nullptr;
    std::vector<QToolButton*> toolButtons_;  // by tool index
    ToolPictures toolPictures_;              // by tool index
    std::vector<QAction*> effectItems_;      // by effect index
    int canvasCursor_ = 0;
    bool shownOnce_ = false;
    bool paintedOnce_ = false;
    QString startPicture_;
    bool busy_ = false;           // a tool or an effect runs and may process messages
    bool effectStopShown_ = false;  // BStopC stays through the effect's points, not only long ones
    bool closeAfterRun_ = false;  // closing asked while busy
};

}  // namespace painter
