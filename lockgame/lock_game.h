// One game of locks without its window: the stages, the current lock, and what "Enter", "CLEAR"
// and the lock's own `ask` and `open` do to them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "lockgame/lock_translator.h"
#include "lockgame/stage_list.h"

namespace lockgame {

// How one attempt ended.
enum class AttemptEnd {
    Opened,      // `open` ran
    AskedAgain,  // the lock reached `ask` a second time and waits for a new number
    LimitHit,    // 1,000 instructions ran; the attempt was cleared
    RunError,    // a run-time error ended it silently
    Ended,       // the chain ran out without opening
};

// Runs one attempt of the lock at `entry` with the number a password text stands for, as "Enter"
// does: EnteredValue from the text, AskUsed 0, then at most 1,000 instructions. `opened` is
// whatever the caller's `open` hook reports; after the instruction limit every variable is 0.
AttemptEnd RunAttempt(zolt::Engine& engine, zolt::Instruction* entry, std::string_view passwordText,
                      const bool& opened);

// An attempt that did not open the lock, as "Trace" replays it: the password typed and the lock's
// variables as the attempt found them (those not 0).
struct WrongAttempt {
    std::string password;
    std::vector<std::pair<std::string, double>> variablesBefore;
};

// Prepares `engine` (a fresh one of the lock's vocabulary, not the game's) to replay `attempt` of
// the lock `lockText`: the lock compiled anew, its variables as the attempt found them. Returns
// the translation's code; run the attempt with RunAttempt from engine.entryInstruction(). The
// game, its engine and its stage are not touched.
int PrepareReplay(zolt::Engine& engine, std::string_view lockText, const WrongAttempt& attempt,
                  LockTranslation* translation);

// What the game asks of its window.
struct GameView {
    std::function<void()> clearPassword;     // empty the password field and give it the focus
    std::function<void()> showStage;         // the current stage's text and the passed count changed
    std::function<void()> congratulate;      // the hundredth lock opened
    std::function<void()> showAttempt;       // attemptLine() changed
};

// The names a lock stores the password in: the variable of every "Ask (Name)" in its text, lower
// case as the variable table holds them.
std::vector<std::string> passwordNames(std::string_view lockText);

class LockGame {
public:
    // Installs the `ask` and `open` hooks on the engine, whose vocabulary must be the lock's.
    explicit LockGame(zolt::Engine& engine);
    LockGame(const LockGame&) = delete;
    LockGame& operator=(const LockGame&) = delete;

    // Builds the hundred stages after the clock's throw-away draws and starts at stage 1.
    int Generate(int clockDraws);
    // Starts at stage 1 of stages built elsewhere (tests).
    void Start(StageList stages);
    // Goes on at a stage of these stages, as after the ones before it were opened; false (and
    // nothing changed) for a stage the game does not have.
    bool ContinueAt(int stage);

    // "Enter" with the text of the password field.
    AttemptEnd Enter(std::string_view passwordText);
    // "CLEAR", and every new stage: empty field, every variable 0.
    void ClearAttempt();
    // What `open` does: the next stage, or the congratulation after the last one.
    void AdvanceStage();

    // The wrong attempts at the current lock so far; 0 at every new stage.
    int attempts() const { return attempts_; }
    // The variables the lock keeps for its next attempt: those not 0, the password's own excepted,
    // as the lock text spells them.
    std::vector<std::string> rememberedNames();
    // The last attempt at the current lock that did not open it; none at a new stage. CLEAR
    // keeps it: it replays as it ran.
    const std::optional<WrongAttempt>& lastWrongAttempt() const { return lastWrong_; }
    // What the last attempt did, for the stage line: empty before any attempt at this lock.
    const std::string& attemptLine() const { return attemptLine_; }

    int currentStage() const { return current_; }
    int stagesPassed() const { return passed_; }  // what LabN shows
    bool finished() const { return finished_; }
    std::string_view currentText() const { return stages_.text(current_); }
    const StageList& stages() const { return stages_; }
    zolt::Engine& engine() { return engine_; }

    GameView view;

private:
    zolt::Engine& engine_;
    StageList stages_;
    int current_ = 1;
    int passed_ = 0;
    bool finished_ = false;
    bool opened_ = false;
    int attempts_ = 0;
    std::string attemptLine_;
    std::optional<WrongAttempt> lastWrong_;

    void tellAttempt(std::string line);
};

}  // namespace lockgame
