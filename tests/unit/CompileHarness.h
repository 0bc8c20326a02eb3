// Helpers shared by the compiler tests: scratch directories of script files, the game's
// start-up in a child process (for exact output and exit status), and in-process compiles
// whose unexpected failure becomes a test failure instead of the end of the test process.
#pragma once

#include "match/Console.h"
#include "match/Game.h"
#include "support/Subprocess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace harness {

// The stderr text of a fatal error: a blank line, the message, the exit line.
inline std::string fatalText(const std::string& message, int code) {
    return "\n" + message + "quorvine exited with error code " + std::to_string(code) + "\n";
}

// Files are written into one fresh directory per Scratch, removed when the Scratch goes.
struct Scratch {
    TempDir owner;
    std::string dir = owner.path();
    std::string write(const std::string& name, const std::string& text) const {
        return writeFile(dir, name, text);
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // A FIFO that no process writes to.
    void fifo(const std::string& name) const { mkfifo(path(name).c_str(), 0644); }
    // A Unix socket's file: bound, then closed; the file stays.
    void socket(const std::string& name) const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path(name).copy(address.sun_path, sizeof address.sun_path - 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        close(fd);
    }
};

inline std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// Constructs the game from the arguments (the program name is added) and publishes it.
inline std::unique_ptr<Game> makeGame(std::vector<std::string> args) {
    args.insert(args.begin(), "quorvine");
    std::vector<char*> argv = argvOf(args);
    auto game = std::make_unique<Game>(static_cast<int>(args.size()), argv.data());
    theGame = game.get();
    return game;
}

// A child's start-up that blocks is ended by SIGALRM after this many seconds (exit status
// 128 + 14): the test then fails instead of hanging.
constexpr unsigned kStartUpDeadline = 60;

// Start-up as main does it up to the configuration dump, in a child process whose working
// directory is dir; then `after` may print what the test wants to see.
inline ProcessResult startUp(const std::string& dir, const std::vector<std::string>& args,
                             const std::function<void(Game&)>& after = {}) {
    return runInChild([&] {
        alarm(kStartUpDeadline);
        if (chdir(dir.c_str()) != 0) std::_Exit(126);
        std::unique_ptr<Game> game = makeGame(args);
        game->reset();
        game->printConfiguration();
        if (after) after(*game);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

struct FatalExit {
    uint32_t code;
};

// Compiles in this process. A fatal error throws FatalExit (caught by the caller) instead
// of ending the test run.
inline std::unique_ptr<Game> compile(const std::vector<std::string>& args) {
    fatalExitHook = [](uint32_t code) { throw FatalExit{code}; };
    std::unique_ptr<Game> game = makeGame(args);
    try {
        game->reset();
    } catch (const FatalExit& e) {
        fatalExitHook = nullptr;
        ADD_FAILURE() << "compile ended with error code " << e.code;
        return nullptr;
    }
    fatalExitHook = nullptr;
    return game;
}

} // namespace harness
