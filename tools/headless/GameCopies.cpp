#include "GameCopies.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// The copies in play, as the signal handler sees them: a process ID, or 0 in a free place.
// Written only while the stop signals are held back.
std::array<std::atomic<pid_t>, GameCopies::kMost> inPlay{};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// Ends every copy in play and waits for it, its place then free: the tool's stop, safe in a
// signal handler. A copy that was suspended is woken to take its end.
void endCopiesInPlay() {
    for (const std::atomic<pid_t>& place : inPlay) {
        if (const pid_t pid = place.load()) {
            kill(pid, SIGTERM);
            kill(pid, SIGCONT);
        }
    }
    for (std::atomic<pid_t>& place : inPlay)
        if (const pid_t pid = place.exchange(0)) waitpid(pid, nullptr, 0);
}

void setPlace(pid_t pid, pid_t to) {
    for (std::atomic<pid_t>& place : inPlay) {
        if (place.load() == pid) {
            place.store(to);
            return;
        }
    }
}

std::string howItEnded(int status) {
    if (WIFSIGNALED(status))
        return ": its copy of the game was ended by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return ": its copy of the game ended with status " + std::to_string(WEXITSTATUS(status));
    return ": its copy of the game reported nothing readable";
}

} // namespace

GameCopies::GameCopies(std::string tool, size_t most, Progress& progress)
    : tool_(std::move(tool)), most_(std::min(most, kMost)), progress_(progress),
      stopSignals_(endCopiesInPlay) {}

GameCopies::~GameCopies() {
    stopAll();
}

void GameCopies::start(std::string what, unsigned long tag,
                       const std::function<void(int report)>& work) {
    if (running_.size() >= most_) fail("too many copies of the game at once");
    int ends[2];
    if (pipe(ends) != 0)
        fail(std::string("cannot make a pipe to a copy of the game: ") + std::strerror(errno));
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid;
    {
        const StopSignals::Held held;
        pid = fork();
        if (pid == 0) {
            // The copy holds no reading end, its own or another copy's: the tool is the only
            // reader of each report, so that a copy cannot write once the tool has gone (send).
            StopSignals::putBackInChild();
            for (const Copy& c : running_) close(c.report);
            close(ends[0]);
            work(ends[1]);
            std::_Exit(0);
        }
        if (pid > 0) setPlace(0, pid);
    }
    if (pid < 0) {
        const int error = errno;
        close(ends[0]);
        close(ends[1]);
        fail(std::string("cannot start a copy of the game: ") + std::strerror(error));
    }
    close(ends[1]);
    running_.push_back({pid, ends[0], tag, std::move(what)});
}

bool GameCopies::collect(const Read& read, int timeout) {
    if (running_.empty()) return false;
    const std::vector<pollfd> reports = pollReports(timeout);
    const auto news = std::find_if(reports.begin(), reports.end(),
                                   [](const pollfd& report) { return report.revents != 0; });
    if (news == reports.end()) return false;
    finish(static_cast<size_t>(news - reports.begin()), read);
    return true;
}

void GameCopies::collectEnded(const Read& read) {
    // A copy's pipe hangs up when the copy has ended: it held the pipe's only writing end. A
    // report alone (POLLIN) may come from a copy that has yet to end.
    const std::vector<pollfd> reports = pollReports(0);
    for (size_t i = reports.size(); i-- > 0;)
        if ((reports[i].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) finish(i, read);
}

void GameCopies::collectAll(const Read& read, const std::function<void()>& update) {
    while (!running_.empty()) {
        collect(read, progress_.untilDue());
        update();
    }
}

std::vector<pollfd> GameCopies::pollReports(int timeout) {
    std::vector<pollfd> reports;
    for (const Copy& c : running_) reports.push_back({c.report, POLLIN, 0});
    while (poll(reports.data(), reports.size(), timeout) < 0)
        if (errno != EINTR)
            fail(std::string("cannot wait for the copies of the game: ") + std::strerror(errno));
    return reports;
}

void GameCopies::finish(size_t i, const Read& read) {
    const Copy copy = running_[i];
    running_.erase(running_.begin() + static_cast<long>(i));
    const bool readable = read(copy.report, copy.tag);
    close(copy.report);
    int status = 0;
    bool ended;
    {
        const StopSignals::Held held;
        ended = waitpid(copy.pid, &status, 0) == copy.pid;
        setPlace(copy.pid, 0);
    }
    if (!ended || !readable || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(copy.what + " failed" + (ended ? howItEnded(status) : ""));
}

void GameCopies::fail(const std::string& reason) {
    progress_.clear();
    std::fprintf(stderr, "%s: %s\n", tool_.c_str(), reason.c_str());
    stopAll();
    std::exit(kCopyFailed);
}

void GameCopies::stopAll() {
    const StopSignals::Held held;
    endCopiesInPlay();
    for (const Copy& c : running_) close(c.report);
    running_.clear();
}

void send(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) std::_Exit(kCopyFailed);
        bytes += n;
        size -= static_cast<size_t>(n);
    }
}

bool receive(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
