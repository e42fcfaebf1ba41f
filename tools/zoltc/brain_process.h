// A brain as a child process: its standard input and output are pipes to us, its answers are
// read with a deadline, and it is ended with END or, when it does not go, killed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "tools/zoltc/protocol_lines.h"

namespace zoltc {

class BrainProcess {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    enum class Read { Line, Closed, TimedOut };

    // `command` runs through /bin/sh, as a command line typed by the user would.
    explicit BrainProcess(std::string command) : command_(std::move(command)) {}
    ~BrainProcess() { stop(); }
    BrainProcess(const BrainProcess&) = delete;
    BrainProcess& operator=(const BrainProcess&) = delete;

    // Starts the command; false (with the system's reason) when no process could be made.
    bool start(std::string& problem);
    bool running() const { return pid_ > 0; }
    // Sends one line ended by CR LF; false when the brain no longer reads.
    bool send(const std::string& line);
    // The next non-empty answer line, unless the brain closed its output or the deadline passed.
    Read readLine(Deadline deadline, std::string& line);
    // Sends END and waits a moment for the brain to go; then it and whatever it started are killed.
    void stop();
    // Kills it and whatever it started at once (a brain that overran its time).
    void kill();

private:
    void reap(std::chrono::milliseconds grace);

    std::string command_;
    pid_t pid_ = -1;
    int toBrain_ = -1, fromBrain_ = -1;
    LineSplitter splitter_;
    std::vector<std::string> pending_;  // lines read but not yet taken
    std::size_t next_ = 0;
};

}  // namespace zoltc
