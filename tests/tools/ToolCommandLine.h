// The command line shared by the tools that play the game without a window: the tool's own
// options first, in any order, then the game's options and team files, passed on unchanged.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tool {

// Ends the process with the game's status for a usage error, after the reason and the usage line.
[[noreturn]] inline void usageError(const char* usageLine, const char* reason) {
    std::fprintf(stderr, "%s\n%s\n", reason, usageLine);
    std::exit(1);
}

// True when the word asks for help wherever it stands: the game would print its own help, which
// names none of the tool's options.
inline bool asksForHelp(const char* word) {
    return std::strcmp(word, "-h") == 0 || std::strcmp(word, "--help") == 0;
}

// The whole number the text writes in decimal digits, when it lies from `least` (at least 1) to
// `most`; 0 for any other text.
inline unsigned long wholeNumber(const char* text, unsigned long least, unsigned long most) {
    if (text[0] < '0' || text[0] > '9') return 0;
    char* end = nullptr;
    const unsigned long n = std::strtoul(text, &end, 10);
    if (*end != '\0' || n < least || n > most) return 0;
    return n;
}

// The game's command line: the program name and the words from `first` on, null-terminated as
// main's argv is.
inline std::vector<char*> gameArguments(char** argv, int argc, int first) {
    std::vector<char*> words{argv[0]};
    for (int i = first; i < argc; ++i) words.push_back(argv[i]);
    words.push_back(nullptr);
    return words;
}

} // namespace tool
