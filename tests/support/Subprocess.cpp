#include "support/Subprocess.h"

#include "support/TempDir.h"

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

Started startForked(const std::function<void()>& child) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int outFd = tempFile();
    const int errFd = tempFile();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        child();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    }
    return {pid, outFd, errFd};
}

// Waits for the child to end; one still running after the deadline, if there is one, is killed.
ProcessResult finishForked(const Started& started,
                           std::optional<std::chrono::seconds> deadline = std::nullopt) {
    int wstatus = 0;
    if (deadline) {
        const auto end = std::chrono::steady_clock::now() + *deadline;
        while (waitpid(started.pid, &wstatus, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= end) kill(started.pid, SIGKILL);
            usleep(10000);
        }
    } else {
        waitpid(started.pid, &wstatus, 0);
    }
    ProcessResult result;
    result.out = slurp(started.outFd);
    result.err = slurp(started.errFd);
    close(started.outFd);
    close(started.errFd);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}

ProcessResult runForked(const std::function<void()>& child) {
    return finishForked(startForked(child));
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

ProcessResult runInChild(const std::function<void()>& fn,
                         std::optional<std::chrono::seconds> deadline) {
    return finishForked(startForked(fn), deadline);
}

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const EnvChanges& env) {
    return runForked([&] { execIn(program, args, cwd, env); });
}

ProcessResult runProgramOnTerminal(const std::string& program, const std::vector<std::string>& args,
                                   const std::string& cwd, const TerminalWatch& watch,
                                   std::chrono::seconds deadline) {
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
    const Started started = startForked([&] {
        dup2(programEnd, STDOUT_FILENO);
        dup2(programEnd, STDERR_FILENO);
        close(terminal);
        close(programEnd);
        execIn(program, args, cwd, {});
    });
    close(programEnd);
    // The terminal is read while the program runs, so that the program never waits on it; the
    // reading ends with an error once the program has gone.
    std::string written;
    char buffer[4096];
    const auto end = std::chrono::steady_clock::now() + deadline;
    bool killed = false;
    for (;;) {
        if (!killed) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd ready{terminal, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
                kill(started.pid, SIGKILL);
                killed = true;
            }
        }
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n > 0) {
            written.append(buffer, static_cast<size_t>(n));
            if (watch) watch(started.pid, written);
        } else if (n == 0 || errno != EINTR)
            break;
    }
    close(terminal);
    ProcessResult result = finishForked(started);
    result.out = std::move(written);
    return result;
}

StartedProgram startProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& cwd) {
    return startForked([&] { execIn(program, args, cwd, {}); });
}

ProcessResult finishProgram(const StartedProgram& started) {
    return finishForked(started);
}

std::vector<ProcessResult> runProgramsAtOnce(const std::string& program,
                                             const std::vector<std::vector<std::string>>& runs,
                                             const std::string& cwd) {
    std::vector<Started> started;
    for (const std::vector<std::string>& args : runs)
        started.push_back(startForked([&] { execIn(program, args, cwd, {}); }));
    std::vector<ProcessResult> results;
    for (const Started& s : started) results.push_back(finishForked(s));
    return results;
}

namespace {

// What /proc says of a process after its name: its state, its parent and its start time; none
// when it is gone.
struct ProcessStat {
    char state = 0;
    pid_t parent = 0;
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
    fields >> s.state >> s.parent;
    std::string skipped;
    for (int field = 3; field < 20; ++field) fields >> skipped;
    fields >> s.start;
    if (!fields) return std::nullopt;
    return s;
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
