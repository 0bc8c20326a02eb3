#include "support/Subprocess.h"

#include "support/TempDir.h"

#include "StopSignals.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

std::string slurp(int fd) {
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    return text;
}

// An open file with no name left: it goes when its last descriptor is closed.
int tempFile() {
    std::string name = tempRoot() + "/quorvine-capture-XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                "cannot make a capture file in " + tempRoot());
    }
    unlink(name.c_str());
    return fd;
}

using Started = StartedProgram;
using Clock = std::chrono::steady_clock;

Clock::time_point testStart = Clock::now();

// A program and its words, for failure messages.
std::string commandOf(const std::string& program, const std::vector<std::string>& args) {
    std::string command = program.substr(program.rfind('/') + 1);
    for (const std::string& a : args) command += " " + a;
    return command;
}

// The groups of the children in play. A test run stopped by SIGINT (Ctrl-C), SIGTERM or SIGHUP
// ends them before it ends by the signal, as the signal would end them if they shared its group.
// Written only while those signals are held back.
std::array<std::atomic<pid_t>, 256> childGroups{};

void endChildGroupsAndStop(int signal) {
    for (const std::atomic<pid_t>& group : childGroups)
        if (const pid_t g = group.load()) kill(-g, SIGKILL);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Once for the test run: the stop signals end the children's groups, unless they are ignored.
void takeStopSignals() {
    static const bool taken = [] {
        for (int s : StopSignals::kSignals) {
            struct sigaction before {};
            sigaction(s, nullptr, &before);
            if (before.sa_handler != SIG_IGN) std::signal(s, endChildGroupsAndStop);
        }
        return true;
    }();
    (void)taken;
}

void setChildGroup(pid_t from, pid_t to) {
    for (std::atomic<pid_t>& group : childGroups) {
        if (group.load() == from) {
            group.store(to);
            return;
        }
    }
}

Started startForked(const std::function<void()>& child, std::string what) {
    takeStopSignals();
    std::fflush(stdout);
    std::fflush(stderr);
    const int outFd = tempFile();
    const int errFd = tempFile();
    const StopSignals::Held held;
    const pid_t pid = fork();
    if (pid == 0) {
        // The child takes the signals as the test run was started with them, none held back.
        for (int s : StopSignals::kSignals)
            if (std::signal(s, SIG_DFL) == SIG_IGN) std::signal(s, SIG_IGN);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        setpgid(0, 0);
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        child();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    }
    // Set on both sides, so that the group is there before either goes on.
    if (pid > 0) {
        setpgid(pid, pid);
        setChildGroup(0, pid);
    }
    return {pid, outFd, errFd, std::move(what), Clock::now()};
}

// Whether a process of the group still runs (a process ended but not yet collected does not).
bool groupRuns(pid_t group);

// Kills every process of the child's group and waits, a minute at most, until none runs.
void endGroup(pid_t group) {
    if (kill(-group, SIGKILL) != 0) return; // none left
    const auto end = Clock::now() + std::chrono::minutes(1);
    while (groupRuns(group) && Clock::now() < end) usleep(1000);
}

// Waits until the child has ended, by the deadline at the latest, and whether it has by then. The
// child is left to be collected: until it is, its process ID, which names its group, can be no
// other process's.
bool endsBy(pid_t pid, Clock::time_point deadline) {
    // A process descriptor is readable once the process has ended: no polling in between.
    const int process = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    bool ended = false;
    for (;;) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 &&
            errno != EINTR)
            break;
        if (info.si_pid == pid) {
            ended = true;
            break;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        if (process >= 0) {
            pollfd ready{process, POLLIN, 0};
            poll(&ready, 1, static_cast<int>(std::min<long long>(left, 60000)));
        } else {
            usleep(1000);
        }
    }
    if (process >= 0) close(process);
    return ended;
}

[[noreturn]] void outOfTime(const Started& started, Clock::time_point deadline) {
    const auto time = std::chrono::duration_cast<std::chrono::seconds>(deadline - started.at);
    throw OutOfTime(started.what + " had not ended " + std::to_string(time.count()) +
                    " s after it started: it and every process it started were killed");
}

// Waits for the child to end, by the deadline at the latest, and what it printed; whatever it
// left running in its group is ended. The result, and whether the child was out of time.
std::pair<ProcessResult, bool> collect(const Started& started, Clock::time_point deadline) {
    const bool inTime = endsBy(started.pid, deadline);
    endGroup(started.pid);
    int wstatus = 0;
    {
        const StopSignals::Held held;
        waitpid(started.pid, &wstatus, 0);
        setChildGroup(started.pid, 0);
    }
    ProcessResult result;
    result.out = slurp(started.outFd);
    result.err = slurp(started.errFd);
    close(started.outFd);
    close(started.errFd);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return {std::move(result), !inTime};
}

ProcessResult finishForked(const Started& started, Clock::time_point deadline = testDeadline()) {
    auto [result, late] = collect(started, deadline);
    if (late) outOfTime(started, deadline);
    return std::move(result);
}

// The child's side of runProgram.
[[noreturn]] void execIn(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const EnvChanges& env) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// Turns the terminal's output processing off: the program's "\n" reaches the terminal as it is,
// not as "\r\n", and what the terminal gets is the program's own output, byte for byte.
bool passOutputAsIs(int terminal) {
    termios settings{};
    if (tcgetattr(terminal, &settings) != 0) return false;
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    return tcsetattr(terminal, TCSANOW, &settings) == 0;
}

} // namespace

void startTestClock() {
    testStart = Clock::now();
}

Clock::time_point testDeadline() {
    return testStart + kTestTime;
}

ProcessResult runInChild(const std::function<void()>& fn,
                         std::optional<std::chrono::seconds> deadline) {
    return finishForked(startForked(fn, "the test's child process"),
                        deadline ? Clock::now() + *deadline : testDeadline());
}

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const EnvChanges& env) {
    return finishForked(
        startForked([&] { execIn(program, args, cwd, env); }, commandOf(program, args)));
}

ProcessResult runProgramOnTerminal(const std::string& program, const std::vector<std::string>& args,
                                   const std::string& cwd, const TerminalWatch& watch,
                                   std::optional<std::chrono::seconds> deadline) {
    int terminal = -1, programEnd = -1;
    if (openpty(&terminal, &programEnd, nullptr, nullptr, nullptr) != 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "cannot open a terminal");
    }
    if (!passOutputAsIs(programEnd)) {
        const int error = errno;
        close(terminal);
        close(programEnd);
        throw std::system_error(error, std::generic_category(), "cannot set up a terminal");
    }
    // Both of the program's streams go to the terminal, and its files stay empty.
    const Started started = startForked(
        [&] {
            dup2(programEnd, STDOUT_FILENO);
            dup2(programEnd, STDERR_FILENO);
            close(terminal);
            close(programEnd);
            execIn(program, args, cwd, {});
        },
        commandOf(program, args));
    close(programEnd);
    // The terminal is read while the program runs, so that the program never waits on it; the
    // reading ends with an error once the program and everything it started have gone. At the
    // deadline the group goes, and the reading waits ten seconds more at most for what it wrote
    // last, in case a process that left the group holds the terminal.
    std::string written;
    char buffer[4096];
    const Clock::time_point end = deadline ? Clock::now() + *deadline : testDeadline();
    Clock::time_point lateEnd;
    bool late = false;
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>((late ? lateEnd : end) - Clock::now())
                .count();
        pollfd ready{terminal, POLLIN, 0};
        const int got =
            left <= 0 ? 0 : poll(&ready, 1, static_cast<int>(std::min<long long>(left, 60000)));
        if (got < 0 || (got == 0 && left > 60000)) continue;
        if (got == 0) {
            if (late) break;
            endGroup(started.pid);
            late = true;
            lateEnd = Clock::now() + std::chrono::seconds(10);
            continue;
        }
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n > 0) {
            written.append(buffer, static_cast<size_t>(n));
            if (watch) watch(started.pid, written);
        } else if (n == 0 || errno != EINTR)
            break;
    }
    close(terminal);
    auto [result, lateToo] = collect(started, end);
    if (late || lateToo) outOfTime(started, end);
    result.out = std::move(written);
    return std::move(result);
}

StartedProgram startProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& cwd) {
    return startForked([&] { execIn(program, args, cwd, {}); }, commandOf(program, args));
}

ProcessResult finishProgram(const StartedProgram& started) {
    return finishForked(started);
}

std::vector<ProcessResult> runProgramsAtOnce(const std::string& program,
                                             const std::vector<std::vector<std::string>>& runs,
                                             const std::string& cwd) {
    std::vector<Started> started;
    for (const std::vector<std::string>& args : runs)
        started.push_back(
            startForked([&] { execIn(program, args, cwd, {}); }, commandOf(program, args)));
    const Clock::time_point deadline = testDeadline();
    std::vector<ProcessResult> results;
    const Started* late = nullptr;
    for (const Started& s : started) {
        auto [result, overdue] = collect(s, deadline);
        if (overdue && !late) late = &s;
        results.push_back(std::move(result));
    }
    if (late) outOfTime(*late, deadline);
    return results;
}

namespace {

// What /proc says of a process after its name: its state, its parent and its start time; none
// when it is gone.
struct ProcessStat {
    char state = 0;
    pid_t parent = 0;
    pid_t group = 0;
    unsigned long long start = 0;
};

std::optional<ProcessStat> statOf(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // "pid (name) state ppid ... starttime ...": the name may hold blanks and parentheses, and
    // the start time is the 20th field after it.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    ProcessStat s;
    fields >> s.state >> s.parent >> s.group;
    std::string skipped;
    for (int field = 4; field < 20; ++field) fields >> skipped;
    fields >> s.start;
    if (!fields) return std::nullopt;
    return s;
}

} // namespace

namespace {

bool groupRuns(pid_t group) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (const auto stat = statOf(std::stoi(name)))
            if (stat->group == group && stat->state != 'Z') return true;
    }
    return false;
}

} // namespace

std::vector<ProcessTag> childrenOf(pid_t pid) {
    std::vector<ProcessTag> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t child = std::stoi(name);
        if (const auto stat = statOf(child); stat && stat->parent == pid)
            children.push_back({child, stat->start});
    }
    return children;
}

bool stillRuns(const ProcessTag& process) {
    const auto stat = statOf(process.pid);
    return stat && stat->start == process.start && stat->state != 'Z';
}

bool suspended(pid_t pid) {
    const auto stat = statOf(pid);
    return stat && stat->state == 'T';
}

bool ended(pid_t pid) {
    const auto stat = statOf(pid);
    return !stat || stat->state == 'Z';
}

bool within(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        usleep(10000);
    }
    return condition();
}

std::string writeFile(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
