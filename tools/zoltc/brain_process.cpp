#include "tools/zoltc/brain_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace zoltc {

bool BrainProcess::start(std::string& problem) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    if (::pipe2(out, O_CLOEXEC) != 0) {
        problem = std::strerror(errno);
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        problem = std::strerror(errno);
        for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
        return false;
    }
    if (pid == 0) {
        // A group of its own, so that a shell's children go when the brain is killed.
        ::setpgid(0, 0);
        ::signal(SIGPIPE, SIG_DFL);  // the match ignores it; the brain gets the usual behaviour back
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::setpgid(pid, pid);  // also here, so the group exists whichever process runs first
    ::close(in[0]);
    ::close(out[1]);
    pid_ = pid;
    toBrain_ = in[1];
    fromBrain_ = out[0];
    splitter_ = LineSplitter();
    pending_.clear();
    next_ = 0;
    return true;
}

bool BrainProcess::send(const std::string& line) {
    if (toBrain_ < 0) return false;
    const std::string bytes = line + "\r\n";
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(toBrain_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // EPIPE: the brain is gone (SIGPIPE is ignored by the match)
        done += static_cast<std::size_t>(n);
    }
    return true;
}

BrainProcess::Read BrainProcess::readLine(Deadline deadline, std::string& line) {
    for (;;) {
        while (next_ < pending_.size()) {
            std::string& candidate = pending_[next_++];
            if (trimmed(candidate).empty()) continue;  // empty lines mean nothing
            line = std::move(candidate);
            return Read::Line;
        }
        pending_.clear();
        next_ = 0;
        if (fromBrain_ < 0) return Read::Closed;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return Read::TimedOut;
        pollfd p{fromBrain_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return Read::TimedOut;
        char buffer[4096];
        const ssize_t n = ::read(fromBrain_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (auto rest = splitter_.rest()) pending_.push_back(std::move(*rest));
            ::close(fromBrain_);
            fromBrain_ = -1;
            continue;
        }
        splitter_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), pending_);
    }
}

void BrainProcess::reap(std::chrono::milliseconds grace) {
    if (toBrain_ >= 0) ::close(toBrain_);
    if (fromBrain_ >= 0) ::close(fromBrain_);
    toBrain_ = fromBrain_ = -1;
    if (pid_ <= 0) return;
    // Wait for the brain to end without collecting it: while it is not collected its process id,
    // and so the id of its group, cannot be given to another process.
    const auto until = std::chrono::steady_clock::now() + grace;
    for (;;) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_)
            break;
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(-pid_, SIGKILL);  // the brain if it is still there, and whatever it left in its group
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

void BrainProcess::stop() {
    if (pid_ <= 0) return;
    send("END");
    reap(std::chrono::milliseconds(1000));
}

void BrainProcess::kill() { reap(std::chrono::milliseconds(0)); }

}  // namespace zoltc
