// Watching a program run statement by statement: the span of the internal text each instruction
// was compiled from, and the observer a host installs on the engine to hear each statement entered.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zolt {

// Bytes [begin, end) of the internal text a program was compiled from. A statement is what the
// compiler reads up to its ";", with the labels, "elsed:", "d_a_l:" and "ifdo(...)" heads in
// front of it; a block's "(" ends the statement it stands in, and its ")" starts the next one.
struct StatementSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    bool empty() const { return begin == end; }
    bool operator==(const StatementSpan&) const = default;
};

// One cell written by a run: its name in the VariableTable (Windows-1251) and its values before
// and after the write. Temporaries and literals are never listed.
struct CellWrite {
    std::string_view name;
    double before;
    double after;
};

enum class StepAction {
    Continue,  // run on to the next statement
    Pause,     // hold the run; the host processes its messages and is asked again
    Stop,      // end the run as the Stop button does (run error kRunStopped)
};

// Installed with Engine::setStepObserver. While one is installed every run goes through the
// instruction chain, one statement at a time; with none, runs take the fast form and nothing here
// costs anything.
class StepObserver {
public:
    virtual ~StepObserver() = default;
    // The run is about to enter `statement` of the program's text. `writes` are the cells written
    // since the previous call, in the order written: the effects of the statement that ran last.
    virtual StepAction enter(StatementSpan statement, std::span<const CellWrite> writes) = 0;
    // Asked after each message processing while the run is paused.
    virtual StepAction paused() { return StepAction::Continue; }
    // The run ended: finished, a run error, a move, a stop or a step limit. `writes` are those of
    // the last statement entered, up to where the run ended.
    virtual void ended(std::span<const CellWrite> writes) { (void)writes; }
};

}  // namespace zolt
