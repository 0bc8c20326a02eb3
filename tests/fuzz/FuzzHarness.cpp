#include "FuzzHarness.h"

#include "match/Console.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace fuzz {

namespace {

struct CompileFailed {};

[[noreturn]] void leaveCompile(uint32_t) {
    throw CompileFailed{};
}

} // namespace

Game& setUp(int* argc, char*** argv, const std::string& teamFile, const std::string& zombieFile,
            const char* maxLen) {
    // The compilers' messages and fatal reports are expected output, not findings: both
    // streams of the target are closed (libFuzzer keeps its own copy of stderr).
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1,
                {const_cast<char*>("-close_fd_mask=3"), const_cast<char*>(maxLen)});
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();

    setenv("ALSOFT_DRIVERS", "null", 1);
    static std::string names[] = {"quorvine", "-Z", zombieFile, teamFile};
    static char* gameArgs[] = {names[0].data(), names[1].data(), names[2].data(), names[3].data(),
                               nullptr};
    static Game* game = new Game(4, gameArgs);
    theGame = game;
    fatalExitHook = leaveCompile;
    return *game;
}

std::string scratchName(const char* suffix) {
    // Every input is written to it: in memory where the machine offers that.
    static std::string name;
    const char* tmp = std::getenv("TMPDIR");
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp && *tmp ? tmp : "/tmp";
    name = std::string(dir) + "/quorvine-fuzz-" + std::to_string(getpid()) + suffix;
    std::atexit([] { unlink(name.c_str()); });
    return name;
}

void writeInput(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

void runCompile(void (*compile)(Game&), Game& game) {
    try {
        compile(game);
    } catch (const CompileFailed&) {
    }
}

} // namespace fuzz
