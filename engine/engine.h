// The engine: all state of one executable's script language — cells, name tables, the instruction
// chain, the compiler and the executor — in one object that the host owns.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/area_walk.h"
#include "engine/errors.h"
#include "engine/hosts.h"
#include "engine/instruction.h"
#include "engine/lowered.h"
#include "engine/name_index.h"
#include "engine/random.h"
#include "engine/step_observer.h"
#include "engine/vocabulary.h"

namespace zolt {

// What the host lets the engine do to the window. Unset hooks do nothing.
struct EngineHooks {
    std::function<void()> processMessages;
    std::function<void(bool)> showRunStop;      // BStopC
    std::function<void(bool)> showCompileStop;  // BStopI
    std::function<void(int)> showError;         // called by RunProgram when a run stops
    std::function<void(const std::string&)> print;  // the `?` statement, text already formatted
    std::function<void()> askAgain;             // lock: a second `ask` empties the password field
    std::function<void()> open;                 // lock: the lock opened
};

enum class LockRunEnd { Finished, Stopped, LimitHit };

class Engine {
public:
    static constexpr int kNameLength = 39;
    static constexpr int kLabelLength = 35;
    static constexpr int kParseLevels = 30;
    static constexpr int kOpenConditionals = 10;
    static constexpr long kLockInstructionLimit = 1000;

    explicit Engine(VocabularyKind kind);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Vocabulary& vocabulary() const { return *vocabulary_; }
    EngineHooks hooks;

    // --- compiling ------------------------------------------------------------------------
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }
    DrawMode drawMode() const { return drawMode_; }

    void BeginCompile();
    void CompileChar(char c);
    int FinishCompile();
    // Compiles a text in the internal notation (Windows-1251); stops at the first zero byte.
    int CompileProgram(std::string_view text);

    // First instruction of the program compiled last; empty if it emitted none.
    Instruction* entryInstruction() const { return entry_; }
    int errorCode() const { return errorCode_; }
    // Texts the error table builds the messages of the last compile error from.
    ErrorDetails errorDetails() const;
    // Codes set from outside the compiler (the compile Stop button).
    void setErrorCode(int code) { errorCode_ = code; }

    // --- running --------------------------------------------------------------------------
    // Runs a program from its EntryInstruction: the fast form its compilation was lowered to,
    // counting the chain instructions each fast one stands for, so messages are processed after
    // the same chain steps as when the chain itself runs.
    void RunProgram(Instruction* start);
    // One attempt of a lock: at most 1,000 instructions, no messages, nothing shown. With a step
    // observer installed it is told every statement, and its pauses process messages.
    LockRunEnd RunLock(Instruction* start);
    // A run of at most `limit` instructions, with no messages and nothing shown; LimitHit when
    // another instruction would have run. `stepsRun`, when given, receives the chain steps run.
    LockRunEnd RunBounded(Instruction* start, long long limit, long long* stepsRun = nullptr);
    // RunProgram when `limit` is negative; otherwise a run of at most `limit` chain steps, whose
    // end short of finishing (error 200 at the limit, or a run error) is shown as RunProgram
    // shows an error.
    void RunWithLimit(Instruction* start, long long limit);
    // Runs a program for every point of an area as RunWithLimit runs it once, without setting up
    // a run for each point. Returns the run error that ended the walk early (shown already), or 0.
    int RunOverArea(Instruction* start, const AreaWalk& walk);
    // The Stop button during a run.
    void RequestStop();
    // Off: RunProgram and RunBounded run the instruction chain itself, the reference the fast
    // form is checked against. On by default.
    void setFastForm(bool on) { fastForm_ = on; }

    // Installs (or with null removes) the observer of the runs that follow; the engine does not
    // own it. With one installed, runs go through the chain and report every statement entered.
    // Removed during a run, it hears nothing more, and the run goes on.
    void setStepObserver(StepObserver* observer) { observer_ = observer; }
    StepObserver* stepObserver() const { return observer_; }

    bool running() const { return running_; }
    int runError() const { return runError_; }
    // Called by a handler: ends the run after the current instruction.
    void stopRun(int code) {
        running_ = false;
        runError_ = code;
        current = &stopped_;  // its empty NextLink ends the loop without a second test per step
    }

    // --- names and cells ------------------------------------------------------------------
    // The cell of a name in the VariableTable, created with value 0 if it is not there yet.
    Cell& cell(std::string_view name);
    // The cell of a name, or null if the name is not in the VariableTable.
    Cell* findCell(std::string_view name);
    Cell* zeroCell() { return &zero_; }
    const Cell* zeroCell() const { return &zero_; }
    // Sets every variable to 0, except the names listed.
    void ClearVariables(std::initializer_list<std::string_view> keep = {});
    // Every name in the VariableTable with its cell, oldest first (the empty name excluded).
    std::vector<std::pair<std::string, Cell*>> variables() const;

    // --- built-ins' state -----------------------------------------------------------------
    Instruction* current = nullptr;  // the instruction whose handler runs
    Random random;

    PainterHost* painter = nullptr;  // null: drawing does nothing
    double originX = 0, originY = 0;
    PixelBuffer writeBuffer, readBuffer;

    BoardHost* board = nullptr;      // null: an empty board that takes every move

    double enteredValue = 0;  // lock: the number the player entered
    bool askUsed = false;     // lock: `ask` already ran in this attempt

    // --- inspection -----------------------------------------------------------------------
    // The instructions of the program that starts at `entry`, in emission order: from `entry`
    // up to the first instruction of the next program compiled (or the end of the chain).
    std::vector<const Instruction*> chainFrom(const Instruction* entry) const;
    // A printable name for a cell: its variable name, or the literal's value.
    std::string cellName(const Cell* cell) const;
    // The fast form of the program that starts at `entry`, in chain order; empty if it has none.
    std::vector<const LoweredInstruction*> loweredFrom(const Instruction* entry) const;
    // The statement of the internal text an instruction was compiled from; empty for one that
    // belongs to no statement (the terminator).
    StatementSpan statementOf(const Instruction* instruction) const;
    // The statements of the program that starts at `entry`, in the order their instructions
    // were emitted, each once.
    std::vector<StatementSpan> statementsFrom(const Instruction* entry) const;
    // The values of every cell the engine holds, in the order they were created.
    std::vector<Cell> cellValues() const;

private:
    struct ParseLevel {
        char name[kNameLength + 1] = {};
        char op = 0;
        int priority = 0;
        bool empty() const { return name[0] == 0; }
        std::string_view view() const { return name; }
    };
    struct Label {
        std::string name;
        Instruction* target = nullptr;
    };
    struct PendingJump {
        std::string name;
        Instruction* jump = nullptr;
    };
    struct OpenConditional {
        Instruction* conditional = nullptr;
        Instruction* thenEnd = nullptr;
    };

    void registerPredefinedNames();
    // Where a run stands: on the fast form, or on the chain while the fast form cannot be used.
    struct RunPosition {
        Instruction* chain = nullptr;
        const LoweredInstruction* fast = nullptr;
        bool ended() const { return !chain && !fast; }
    };
    RunPosition startOf(Instruction* start) const;
    RunPosition runSteps(RunPosition at, long long& budget);
    RunPosition runObservedSteps(RunPosition at, long long& budget);
    template <bool Observed> void runProgram(Instruction* start);
    template <bool Observed> void runFrom(RunPosition at, long long budget);
    static constexpr long long kFirstMessages = 100000;  // chain steps before the first message processing
    static constexpr long long kLaterMessages = 100;     // and between the later ones
    template <class RunPoint> int walkArea(const AreaWalk& walk, RunPoint runPoint);
    template <bool Observed> LockRunEnd runBounded(Instruction* start, long long limit, long long* stepsRun);
    void runObservedProgram(Instruction* start);
    LockRunEnd runObservedBounded(Instruction* start, long long limit, long long* stepsRun);
    LockRunEnd runObservedLock(Instruction* start);
    StepAction askObserver(StatementSpan statement);
    void noteWrite(const Cell* cell, double before);
    void endObservedRun();
    void compileCharacter(char c);
    void closeStatement(std::uint32_t end);
    void lowerProgram(Instruction* entry);
    Instruction* emitInstruction();
    void settleEmitterMark(Instruction* instruction);
    void reduce();
    bool reduceOnce();
    void compileOneArgumentCall();
    void compileMultiArgumentCall();
    bool compileBinaryOperator();
    void bindOperand(int level, int slot);
    void bindResult();
    Cell* newCell(double value);
    void setResultName(std::string_view name);
    void fail(int code, std::string_view name = {});
    Label* findLabel(std::string_view name);

    const Vocabulary* vocabulary_;
    DrawMode drawMode_ = DrawMode::Canvas;

    // Arenas: addresses stay valid for the life of the engine, and everything is released once.
    std::deque<Cell> cells_;
    std::deque<Instruction> instructions_;
    std::deque<ArgumentList> argumentLists_;
    std::deque<std::vector<LoweredInstruction>> loweredPrograms_;
    struct LoweringScratch {  // kept between compilations, so lowering allocates little
        std::vector<Instruction*> program, pending;
        std::vector<const Cell*> literals;
    } lowering_;
    bool fastForm_ = true;

    // VariableTable: names in insertion order, with an index for lookup.
    Cell zero_ = 0;
    std::deque<std::pair<std::string, Cell*>> variableOrder_;  // a deque: names never move
    NameIndex variableIndex_;
    // Every literal cell with the value it was written with, in creation order; those of the
    // program being compiled start at literalsOfProgram_.
    std::vector<std::pair<const Cell*, double>> literals_;
    size_t literalsOfProgram_ = 0;

    Instruction terminator_;
    Instruction stopped_;
    Instruction* chainHead_ = &terminator_;
    Instruction* chainTail_ = nullptr;
    Instruction* entry_ = nullptr;
    char entryMark_ = 'n';
    char emitterMark_ = 'n';
    std::string pendingLabel_;
    std::vector<Label> labels_;
    std::vector<PendingJump> pendingJumps_;
    OpenConditional ifStack_[kOpenConditionals];
    int ifTop_ = -1;

    // The statement table: where each instruction came from in its program's text. Beside the
    // chain, read only by observed runs and inspection.
    struct StatementOfInstruction {
        const Instruction* instruction = nullptr;
        StatementSpan span;
        bool first = false;  // the statement's first instruction: reaching it enters the statement
    };
    std::vector<StatementOfInstruction> statements_;  // in emission order; appending costs little
    size_t statementsPending_ = 0;  // the first entry whose statement has not ended yet
    // Where each compile's instructions begin in statements_: the chain runs on from one program
    // into the next compiled, and inspection stops a program there.
    std::vector<size_t> programStarts_;
    // Built when first asked (observed runs, inspection), so compiling only appends.
    mutable std::unordered_map<const Instruction*, size_t> statementIndex_;
    mutable size_t statementsIndexed_ = 0;
    const StatementOfInstruction* findStatement(const Instruction* instruction) const;
    std::uint32_t textPosition_ = 0;    // of the character being compiled, from BeginCompile
    std::uint32_t statementStart_ = 0;
    bool statementBegun_ = false;       // a character of the current statement was read
    bool statementHead_ = false;        // only labels and an "ifdo(...)" head read so far
    bool conditionalHeadClosed_ = false;
    char previousCharacter_ = 0;

    // Observed runs.
    StepObserver* observer_ = nullptr;
    StatementSpan observedStatement_;
    std::vector<CellWrite> observedWrites_;
    std::unordered_map<const Cell*, std::string_view> observedNames_;
    size_t observedNamesFor_ = 0;  // the VariableTable size the names were collected at

    ParseLevel parse_[kParseLevels];
    int level_ = 0;
    int nameIndex_ = -1;
    bool nameDone_ = false;
    int reductionSteps_ = 0;
    std::string resultName_;

    int errorCode_ = 0;
    std::string errorName_;
    int expectedCount_ = 0;
    int argumentCount_ = 0;

    bool running_ = false;
    int runError_ = 0;
};

}  // namespace zolt
