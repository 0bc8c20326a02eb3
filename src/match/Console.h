// Console output: fatal errors, the usage text and the lower-casing used by both compilers.
#pragma once

#include <cstdint>

enum class ErrorCode : uint32_t {
    Usage = 1,
    InitFailed = 2,
    TextureNotFound = 3,
    PlayerFileNotFound = 4,
    ZombieFileNotFound = 5,
    TextureInvalid = 6,
    PlayerFileInvalid = 7,
    ZombieFileInvalid = 8,
    AudioFileInvalid = 9,
    AudioProblem = 10,
    OverBudget = 20,
    OutOfMemory = 50,
};

// Prints the code's message (with text in place of %s) and the exit line on stderr, then
// ends the process with the code as its exit status.
[[noreturn]] void fatalError(ErrorCode code, const char* text = nullptr);
[[noreturn]] void fatalError(uint32_t code, const char* text = nullptr);

// Null in the game. When set, fatalError calls it with the code after printing, in place of
// ending the process; the fuzz harness jumps back out of the failed compile through it. Should
// it return, the process ends as usual.
using FatalExitHook = void (*)(uint32_t code);
extern FatalExitHook fatalExitHook;

// Null in the game. When set, fatalError calls it before it prints: a tool that keeps a
// progress line on the terminal takes the line away there, so that no progress text stays on the
// screen above the message.
using FatalMessageHook = void (*)();
extern FatalMessageHook fatalMessageHook;

// Prints the usage text on stdout and ends the process with status 0.
[[noreturn]] void printUsage();
// The usage text's lines of options and files, on stdout.
void printOptions();

// Lower-cases the ASCII letters of a zero-terminated string in place.
void toLowerCase(char* text);
