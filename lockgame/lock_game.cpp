/*
 * Runs a game of locks over one engine. LockGame keeps the stages, the current stage, the passed
 * count, the wrong attempts and the last wrong attempt, and reports changes through whichever
 * GameView callbacks are set. The constructor installs the engine's hooks, so a lock's open calls
 * AdvanceStage from inside the run Enter starts. RunAttempt and PrepareReplay also serve a replay
 * on another engine, leaving the game untouched.
 */
#include "lockgame/lock_game.h"

#include <cctype>

#include "lockgame/password.h"

namespace lockgame {

AttemptEnd RunAttempt(zolt::Engine& engine, zolt::Instruction* entry, std::string_view passwordText,
                      const bool& opened) {
    // `opened` is read by reference after the run, so it sees what the open hook set during
    // RunLock.
    engine.enteredValue = EnteredValueOf(passwordText);
    engine.askUsed = false;
    const zolt::LockRunEnd end = engine.RunLock(entry);
    // A run cut off at the limit keeps nothing: every variable goes back to 0 before the result is
    // chosen.
    if (end == zolt::LockRunEnd::LimitHit) engine.ClearVariables();
    if (opened) return AttemptEnd::Opened;
    switch (end) {
    case zolt::LockRunEnd::LimitHit:
        return AttemptEnd::LimitHit;
    case zolt::LockRunEnd::Stopped:
        // A stop without a run error means the lock reached ask again and waits for a number.
        return engine.runError() != 0 ? AttemptEnd::RunError : AttemptEnd::AskedAgain;
    case zolt::LockRunEnd::Finished:
        break;
    }
    return AttemptEnd::Ended;
}

int PrepareReplay(zolt::Engine& engine, std::string_view lockText, const WrongAttempt& attempt,
                  LockTranslation* translation) {
    if (const int code = TranslateLock(engine, lockText, translation)) return code;
    // Clearing first returns the variables the snapshot left out (those at 0) to 0.
    engine.ClearVariables();
    for (const auto& [name, value] : attempt.variablesBefore) engine.cell(name) = value;
    return 0;
}

LockGame::LockGame(zolt::Engine& engine) : engine_(engine) {
    engine_.hooks.askAgain = [this] {
        if (view.clearPassword) view.clearPassword();
    };
    // opened_ is set before advancing, so Enter sees the lock as opened after the stage has
    // already changed inside the run.
    engine_.hooks.open = [this] {
        opened_ = true;
        AdvanceStage();
    };
}

int LockGame::Generate(int clockDraws) {
    skipClockDraws(engine_.random, clockDraws);
    StageList stages;
    const int code = GenerateStages(engine_, stages);
    // The game starts even when generation returns an error code; the caller gets that code.
    Start(std::move(stages));
    return code;
}

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
// Bytes with the high bit set count as name characters, so letters of an 8-bit code page stay part
// of a word.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

// The name as the lock text first writes it (variables are kept in lower case); empty for a name
// the text does not write, such as the compiler's own temporaries.
std::string spelledAsInText(std::string_view text, const std::string& name) {
    // Lowering keeps one byte per byte, so an offset in `low` is cut from `text`; "X = X + 1"
    // gives "X" for "x".
    const std::string low = lowered(text);
    if (name.empty()) return {};
    // The search steps one past each hit, so "x" inside "max" is skipped and the next one is
    // tried.
    for (size_t at = low.find(name); at != std::string::npos; at = low.find(name, at + 1)) {
        const bool startsWord = at == 0 || !isNameChar(low[at - 1]);
        const size_t end = at + name.size();
        if (startsWord && (end == low.size() || !isNameChar(low[end]))) return std::string(text.substr(at, name.size()));
    }
    return {};
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

std::vector<std::string> passwordNames(std::string_view lockText) {
    std::vector<std::string> names;
    std::string text;
    // With spaces gone, "Ask (Password)" becomes "ask(password)", which gives "password".
    for (char c : lockText)
        if (c != ' ') text += lower(c);  // blanks mean nothing in a lock
    for (size_t at = text.find("ask("); at != std::string::npos; at = text.find("ask(", at + 1)) {
        // A name character before "ask(" means a longer word such as "task(", which is not an ask.
        if (at > 0 && isNameChar(text[at - 1])) continue;
        const size_t close = text.find(')', at);
        if (close != std::string::npos) names.push_back(text.substr(at + 4, close - at - 4));
    }
    return names;
}

void LockGame::Start(StageList stages) {
    stages_ = std::move(stages);
    current_ = 1;
    passed_ = 0;
    finished_ = false;
    attempts_ = 0;
    attemptLine_.clear();
    lastWrong_.reset();
    if (view.showStage) view.showStage();
}

bool LockGame::ContinueAt(int stage) {
    if (stage < 1 || stage > stages_.count()) return false;
    current_ = stage;
    // ContinueAt(5), for example, shows 4 stages passed.
    passed_ = stage - 1;
    finished_ = false;
    attempts_ = 0;
    attemptLine_.clear();
    lastWrong_.reset();
    if (view.showStage) view.showStage();
    // attempts_ is already 0, so ClearAttempt adds no "Cleared" line.
    ClearAttempt();
    return true;
}

std::vector<std::string> LockGame::rememberedNames() {
    const std::vector<std::string> passwords = passwordNames(currentText());
    std::vector<std::string> names;
    for (const auto& [name, cell] : engine_.variables()) {
        if (*cell == 0) continue;
        bool password = false;
        for (const std::string& p : passwords) password = password || p == name;
        if (password) continue;
        std::string spelled = spelledAsInText(currentText(), name);
        if (!spelled.empty()) names.push_back(std::move(spelled));
    }
    return names;
}

AttemptEnd LockGame::Enter(std::string_view passwordText) {
    zolt::Instruction* entry = stages_.entry(current_);
    if (entry == nullptr || finished_) return AttemptEnd::Ended;
    opened_ = false;
    WrongAttempt attempt{std::string(passwordText), {}};
    // This snapshot, taken before the run, is what PrepareReplay restores; names starting with '+'
    // and vocabulary constants are left out.
    for (const auto& [name, cell] : engine_.variables())
        if (*cell != 0 && !name.empty() && name[0] != '+' && !engine_.vocabulary().isConstant(name))
            attempt.variablesBefore.emplace_back(name, *cell);
    const AttemptEnd end = RunAttempt(engine_, entry, passwordText, opened_);
    // The wrong-attempt bookkeeping is skipped, so the new stage's reset counts stay as they are.
    if (end == AttemptEnd::Opened) return end;  // the next stage has begun and told its own line
    lastWrong_ = std::move(attempt);
    ++attempts_;
    if (end == AttemptEnd::LimitHit) {
        ClearAttempt();
        // This line replaces the "Cleared" line ClearAttempt has just shown.
        tellAttempt("Attempt " + std::to_string(attempts_) + ": reset after 1,000 steps");
        return end;
    }
    std::string line = "Attempt " + std::to_string(attempts_) +
                       (end == AttemptEnd::RunError ? ": run-time error" : " wrong");
    const std::vector<std::string> remembered = rememberedNames();
    // For example: "Attempt 2 wrong; the lock remembers X, Y".
    if (!remembered.empty()) line += "; the lock remembers " + joined(remembered);
    tellAttempt(line);
    return end;
}

void LockGame::ClearAttempt() {
    engine_.ClearVariables();
    if (view.clearPassword) view.clearPassword();
    // At a new stage attempts_ is 0, so the line stays empty.
    if (attempts_ > 0) tellAttempt("Cleared: the lock remembers nothing");
}

void LockGame::tellAttempt(std::string line) {
    attemptLine_ = std::move(line);
    if (view.showAttempt) view.showAttempt();
}

void LockGame::AdvanceStage() {
    // At the last stage current_ stays where it is, and finished_ makes any later Enter return
    // Ended.
    if (current_ >= kStageCount || current_ >= stages_.count()) {
        finished_ = true;
        if (view.congratulate) view.congratulate();
        return;
    }
    passed_ = current_;
    ++current_;
    attempts_ = 0;
    attemptLine_.clear();
    lastWrong_.reset();
    if (view.showStage) view.showStage();
    ClearAttempt();
    if (view.showAttempt) view.showAttempt();
}

}  // namespace lockgame
