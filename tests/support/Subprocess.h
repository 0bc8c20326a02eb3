// Running code or the real binary in a child process and capturing what it prints.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1; // exit status, or 128 + signal number
};

// Runs fn in a forked child; the child exits with 0 when fn returns.
ProcessResult runInChild(const std::function<void()>& fn);

// Runs the program with the given arguments (argv[0] is added) in directory cwd.
ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd = ".");

// A fresh empty directory under the system's temporary directory.
std::string makeTempDir();

// Writes text to dir/name and returns the full path.
std::string writeFile(const std::string& dir, const std::string& name, const std::string& text);
