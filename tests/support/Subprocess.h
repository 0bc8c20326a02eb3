// Running code or the real binary in a child process and capturing what it prints.
//
// Every child runs in a process group of its own, with a deadline: the test's own (testDeadline)
// unless the run gives one. A child still running at its deadline is killed with every process it
// started (its group), and the run throws OutOfTime, which fails the test with that message and
// ends it there: a table of runs stops at its first run out of time. A child that ends in time
// takes with it whatever it left running in its group.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// How long one test may run its programs: below the ten minutes in which a test whose program
// never ends is to fail, and below ctest's timeout, so that such a test fails with its own
// message and leaves nothing running.
inline constexpr std::chrono::minutes kTestTime{9};

// Starts the running test's clock; TestMain calls it as each test starts.
void startTestClock();

// kTestTime after the running test started.
std::chrono::steady_clock::time_point testDeadline();

// A child that had not ended by its deadline; it and its group have been killed.
struct OutOfTime : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1; // exit status, or 128 + signal number
};

// Runs fn in a forked child; the child exits with 0 when fn returns. `deadline`, when given,
// counts from now instead of the test's.
ProcessResult runInChild(const std::function<void()>& fn,
                         std::optional<std::chrono::seconds> deadline = std::nullopt);

// Changes to a child's environment: a value sets the variable, no value removes it.
using EnvChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs the program with the given arguments (argv[0] is added) in directory cwd, with the
// test's environment changed as given.
ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd = ".", const EnvChanges& env = {});

// Is told, each time the terminal has got more, the program's process ID and all the terminal
// has got so far.
using TerminalWatch = std::function<void(pid_t program, const std::string& written)>;

// Runs the program as runProgram does, with its standard output and error both on one terminal
// of its own, as a player's are: out holds everything the terminal got from either stream, in
// the order it came, and err stays empty. The terminal passes "\n" on as it is (a player's
// turns it into "\r\n"), so that out is the program's own bytes; screenOf (TerminalScreen.h)
// shows what a player would see. `watch`, when given, sees the terminal while the program runs.
// `deadline`, when given, counts from now instead of the test's. Throws std::system_error when no
// terminal can be opened.
ProcessResult runProgramOnTerminal(const std::string& program, const std::vector<std::string>& args,
                                   const std::string& cwd = ".",
                                   const TerminalWatch& watch = nullptr,
                                   std::optional<std::chrono::seconds> deadline = std::nullopt);

// A program started in the background, its standard output and error going to files of their
// own; `what` names it in a failure.
struct StartedProgram {
    pid_t pid;
    int outFd, errFd;
    std::string what;
    std::chrono::steady_clock::time_point at; // when it started
};

// Starts the program as runProgram does, without waiting for it.
StartedProgram startProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& cwd = ".");

// Waits for a program started in the background to end, and what it printed.
ProcessResult finishProgram(const StartedProgram& started);

// Runs the program once for each list of arguments, all at the same time, in directory cwd;
// the results come in the order of the runs. When one is out of time, all are ended first.
std::vector<ProcessResult> runProgramsAtOnce(const std::string& program,
                                             const std::vector<std::vector<std::string>>& runs,
                                             const std::string& cwd = ".");

// A process as a test follows it: its ID and when it started, so that a later process given the
// same ID is not taken for it.
struct ProcessTag {
    pid_t pid = 0;
    unsigned long long start = 0; // in clock ticks after boot
};

// The processes whose parent is pid.
std::vector<ProcessTag> childrenOf(pid_t pid);

// Whether that very process is still running (not gone, and not ended waiting for its parent).
bool stillRuns(const ProcessTag& process);

// Whether the process is suspended (stopped by SIGSTOP or the like).
bool suspended(pid_t pid);

// Whether the process has ended (gone, or waiting for its parent to hear of it).
bool ended(pid_t pid);

// Waits for the condition for a minute at most by the clock, checking it every 10 ms; whether it
// came.
bool within(const std::function<bool()>& condition);

// Writes text to dir/name and returns the full path.
std::string writeFile(const std::string& dir, const std::string& name, const std::string& text);

// The whole content of a file, or an empty text when it cannot be read.
std::string readFile(const std::string& path);
