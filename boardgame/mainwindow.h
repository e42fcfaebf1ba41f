// TForm1, quinto's main window: the board on the page "Field", the computer player's program on
// the page "Program", the menus and the small windows reached from them.
#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "boardgame/core/board.h"
#include "boardgame/core/keptturn.h"
#include "boardgame/core/squarevalues.h"
#include "engine/engine.h"
#include "painter/library/libraryfile.h"
#include "painter/library/programlibrary.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QSlider;
class QTabWidget;
class QTimer;
class QToolButton;

namespace editor {
struct CompiledText;
class ProgramEdit;
class SyntaxSelector;
}  // namespace editor

namespace mindloom {
class HelpWindow;
class TForm8;
}  // namespace mindloom

namespace boardgame {

class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm12;
class SquareStepWindow;
class ThinkingScale;
class ThinkingView;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The library folder "System_Quinto" is looked for in `workingFolder`.
    explicit TForm1(std::filesystem::path workingFolder = std::filesystem::current_path(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- controls ------------------------------------------------------------------------
    QTabWidget* STR;
    QWidget* STR1;  // "Field"
    QWidget* STR2;  // "Program"
    QFrame* Bevel1;
    QLabel* TexZ;
    QLabel* Label1;
    editor::ProgramEdit* Ed;
    editor::SyntaxSelector* Sintex;
    QToolButton* BStopC;
    QToolButton* BStopF;  // BStopC's twin on the page "Field", where the user waits for the turn
    QToolButton* BStopI;
    QTimer* TMV;
    QMenu* programMenu;  // "Program": one item per computer-player program, the current one checked
    QAction* N5;         // "New game"
    QAction* takeBack;   // "Take back": the last cross and the computer's answer to it
    QLabel* Result;      // "You won" / "The computer won" beside the board once a game is over
    QAction* N11;        // "Exit"

    mindloom::TForm8* Form8;
    TForm2* Form2;
    TForm3* Form3;
    TForm4* Form4;
    TForm5* Form5;
    TForm6* Form6;
    TForm12* Form12;
    mindloom::HelpWindow* Help;

    // ---- the move cycle ------------------------------------------------------------------
    // The square button of column c, row r (0-based).
    QToolButton* squareButton(int column, int row) const { return squares_[column * kBoardSize + row]; }
    // A click on a square button: the user's cross, then the computer's answer.
    void BBBClick(QToolButton* sender);
    void TMVTimer();
    // A new game; during the computer's turn the run is stopped and the game starts after it.
    void N5Click();
    void BStopCClick();
    void BStopIClick();
    // Takes back the user's last cross and the computer's answer to it; nothing while a turn runs.
    void TakeBackClick();

    // ---- computer against computer ---------------------------------------------------------
    QMenu* playAgainstMenu;  // in "Program": "You", or a program of the library for the crosses
    QLabel* PlayersLabel;    // left of the board: which program plays which mark
    QLabel* PauseLabel;
    QSlider* PauseSlider;    // the pause before each computer move, 0 to 2000 ms
    // Who plays the crosses: the user (null) or a program of the library, which then plays them
    // against the current program from a new game on.
    void choosePlayAgainst(library::ProgramRecord* crosses);
    library::ProgramRecord* crossesPlayer() const { return crossesPlayer_; }
    // Whether a computer-against-computer game is going on (waiting or in a turn).
    bool computersPlaying() const;
    // One computer move of the side to move; the pause timer calls it.
    void playComputerMove();

    // ---- the thinking of the last computer turn --------------------------------------------
    QAction* showThinking;      // Game: "Show the thinking"
    QCheckBox* ThinkingBox;     // its twin left of the board
    QComboBox* ThinkingName;    // the variable whose values are shown
    ThinkingScale* thinkingScale;
    QLabel* ThinkingHint;
    ThinkingView* thinkingView;  // over the square buttons
    // Whether the board shows the thinking now: it is on, and there is a turn to show.
    bool thinkingShown() const;
    // The value of the variable shown after the run for a square of the last computer turn;
    // empty where that turn did not reach the square or there is no turn to show.
    std::optional<double> thinkingValue(int column, int row) const;
    // The names of the last turn's program the learner can choose from, in the order it uses them.
    std::vector<std::string> thinkingNames() const;
    SquareStepWindow* StepWindow;  // opened by the first square stepped through
    // Replays the last computer turn from the position before its move up to `square` and lets
    // the learner step through that square's run; a square clicked meanwhile is stepped next.
    // The game waits while it runs and is left as it was.
    void stepThroughSquare(Square square);
    bool stepping() const { return stepping_; }

    // ---- menu commands -------------------------------------------------------------------
    void N6Click();   // Rules: the rules window
    void N7Click();   // Help: the rules window
    void N8Click();   // Help: the keyword index of the help
    void N9Click();   // Help: the about box
    void N11Click();  // Game: exit
    void N13Click();  // Competitions: the invitation
    // F1: the help page of what is shown, the game (or the thinking shown over it) on the page
    // "Field", programming a player on the page "Program".
    void showHelpForPage();

    // ---- programs ------------------------------------------------------------------------
    // A click on an item of the "Program" menu.
    void NNClick(QAction* sender);
    QAction* programItem(int recordIndex) const;
    // The change dialog; called when the user leaves an edited text.
    void ChangeProgram();
    // The triggers that leave the edited text.
    void STR1Enter();
    void STR2Exit();
    void SintexEnter();
    void SintexChange();
    // Closing: saves the library when it was changed; false when the save failed (reported).
    bool FormClose();

    // ---- state, for the window's own use and for tests -------------------------------------
    Board& board() { return board_; }
    zolt::Engine& engine() { return engine_; }
    int turnState() const { return TurnState_; }
    bool turnRunning() const { return turnRunning_; }
    library::ProgramLibrary& programLibrary() { return library_; }
    library::ProgramRecord* currentRecord() const { return current_; }
    int currentRecordIndex() const;
    bool libraryModified() const { return LibraryModified_; }
    const library::LoadReport& loadReport() const { return loadReport_; }
    library::LibraryStorage& storage() { return storage_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void createMenus();
    void createFieldPage();
    void createProgramPage();
    void createPlayAgainst();
    void fillPlayAgainstMenu();
    void showComputerPlayers();
    // After a new game: the crosses' program moves first after a pause, if there is one.
    void startComputerGame();
    void stopComputerGame();
    void installEngineHooks();
    void loadLibrary();
    void addProgramItem(int recordIndex);
    void selectRecord(int recordIndex);
    void showStoredText();
    void gameOver(int winner);
    void startNewGame();
    // Every square button shows its square again: pressed with its mark, or raised and empty.
    void showWholeBoard();
    void updateTakeBack();
    // The check mark of the "Program" menu stays on the current program; its items are
    // greyed while a turn or a compile runs, when no other program can be chosen.
    void showCurrentProgramItem();
    // The wait cursor over the whole program while the computer's turn runs.
    void showBusy(bool busy);
    void showComputerMark(int column, int row);
    const QPixmap& markPicture(int code) const { return code == kCross ? crossPicture_ : noughtPicture_; }
    void showRunError(int code);
    void showCompileError(int code, const zolt::ErrorDetails& details);
    void showLoadMessage();
    void STRChange(int index);
    int registerProgram(const editor::CompiledText& compiled);
    // Whether the engine is in use (a computer turn, a compile or a stepped replay is running and
    // processing messages): board clicks, program changes and a new game wait until it is done.
    bool engineBusy() const { return turnRunning_ || compiling_ || stepping_; }

    // What one computer turn thought: the turn kept to be replayed, its program's names and the
    // values they held after each square's run.
    struct TurnThinking {
        KeptTurn turn;
        std::string internal;  // the program's text as it was compiled, for the stepping panel
        std::vector<std::string> names;
        SquareValues values;
    };
    void createThinking();
    // Before a computer turn: what it starts from, with a recorder of the values (`watch`).
    std::shared_ptr<TurnThinking> beginThinking(const library::ProgramRecord* player, int side, RunWatch& watch);
    // After it: kept and shown, unless the turn was stopped before its end.
    void endThinking(std::shared_ptr<TurnThinking> thinking, int code, std::optional<Square> move);
    // The thinking of another turn (or none) becomes the one the board can show.
    void setThinking(std::shared_ptr<TurnThinking> thinking);
    void showThinkingNow();
    void ThinkingBoxClick(bool on);
    // One square's run in the stepping panel; false when the turn ended before the square.
    bool stepOneSquare(Square square);
    QString squareRunEnd(int code, const TurnThinking& thinking) const;
    // Ends the run being stepped as the panel's Stop does.
    void stopStepping();
    void showThinkingHelp();

    Board board_;
    zolt::Engine engine_{zolt::VocabularyKind::Board};
    library::ProgramLibrary library_;
    library::LibraryStorage storage_;
    library::LoadReport loadReport_;
    library::ProgramRecord* current_ = nullptr;
    library::ProgramRecord* crossesPlayer_ = nullptr;  // null: the user plays the crosses
    library::ProgramRecord* turnRecord_ = nullptr;     // the program of a computer-against-computer turn
    QTimer* autoplayTimer_ = nullptr;
    QAction* playAgainstSeparator_ = nullptr;
    int sideToMove_ = kCross;
    bool lastPassed_ = false;  // the other program made no move: a second pass ends the game
    bool autoplayTurn_ = false;
    std::vector<QAction*> items_;  // the menu item of each record, by record index
    QActionGroup* itemGroup_ = nullptr;

    std::array<QToolButton*, kBoardSize * kBoardSize> squares_{};
    // The moves of this game, for "Take back": each cross with the computer's answer, if any.
    struct MovePair {
        Square cross;
        std::optional<Square> answer;
        std::shared_ptr<TurnThinking> thinking;  // of the answer's turn
    };
    std::vector<MovePair> moves_;
    std::shared_ptr<TurnThinking> thinking_;  // of the last computer turn on the board
    std::string thinkingNameChosen_;           // the learner's choice, kept from turn to turn
    bool stepping_ = false;
    std::optional<Square> nextStep_;  // a square clicked while another one's run was stepped
    QPixmap crossPicture_, noughtPicture_;
    int TurnState_ = 1;
    bool LibraryModified_ = false;
    bool turnRunning_ = false;
    bool compiling_ = false;
    bool closeAfterTurn_ = false;
    bool newGameAfterTurn_ = false;
    bool busy_ = false;
    bool shownOnce_ = false;
    bool inChangeDialog_ = false;
    int lastPage_ = 0;
};

}  // namespace boardgame
