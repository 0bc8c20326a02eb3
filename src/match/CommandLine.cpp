// The command line: options in pairs, then one or four team files.
#include "match/CommandLine.h"
#include "match/Console.h"
#include "match/Game.h"
#include "match/Scan.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Words before the team files are scanned with a position that fits in a signed byte.
constexpr int kMaxOptionWords = 126;

// Compares only the prefix's length, so any word that starts with the prefix matches: "--zombie"
// takes the --zom branch and "-help" counts as -h.
bool beginsWith(const char* word, std::string_view prefix) {
    return std::strncmp(word, prefix.data(), prefix.size()) == 0;
}

// A word as a reason names it: in quotes when it is empty or holds a space.
std::string named(const char* word) {
    const std::string text = word;
    if (text.empty() || text.find(' ') != std::string::npos) return '"' + text + '"';
    return text;
}

} // namespace

CommandLineRequest readCommandLine(int argc, char** argv, CommandLineSettings& settings,
                                   CommandLineRefusal* refusal) {
    constexpr CommandLineRequest kHelp = CommandLineRequest::Help;
    // Fills refusal only when the caller passed one; every refusal returns UsageError, so a caller
    // that wants no reason passes nothing and still learns the outcome.
    const auto refuse = [refusal](int word, const std::string& reason) {
        if (refusal) *refusal = {word, reason};
        return CommandLineRequest::UsageError;
    };
    const int n = argc - 1;
    // n counts the words after the program's name, so argv[n] is the last word.
    if (n <= 0) return refuse(0, "The game takes one team file or four, and there is none.");
    const char* last = argv[n];
    // Help is looked for in the last word before any other check, so it wins over an error in the
    // words before it; "-h" is no prefix of "--help", hence both tests.
    if (beginsWith(last, "-h") || beginsWith(last, "--help")) return kHelp;
    if (last[0] == '-')
        return refuse(n, "The last word, " + named(last) +
                             ", must be a team file, and a team file cannot begin with -.");

    // When the two words before the last are no options either, the team files are the last
    // four words: there must be a fourth, and no option. With two words, the program's name
    // is the second before the last.
    int teamCount = 1;
    // For prog -D 3 a, argv[n - 2] is -D, so there is one team file; for prog -W 800 a b c d, none
    // of a, b and c begins with -, so the team files are the last four.
    if (n >= 2 && argv[n - 1][0] != '-' && argv[n - 2][0] != '-') {
        if (n < 4 || argv[n - 3][0] == '-') {
            // With n == 2 the second before the last is argv[0], the program's name, so the files
            // named start at argv[1]; otherwise they are the last three words.
            const int first = n == 2 ? 1 : n - 2;
            std::string files;
            for (int w = first; w <= n; ++w) files += (w > first ? " " : "") + named(argv[w]);
            return refuse(0, "The game reads " + files + " as " + (n == 2 ? "two" : "three") +
                                 " team files, and takes one or four.");
        }
        teamCount = 4;
    }
    // For example, 130 words with four team files leave 126 words before them, the most taken; 131
    // are refused.
    if (n - teamCount > kMaxOptionWords)
        return refuse(0, "The game takes at most " + std::to_string(kMaxOptionWords) +
                             " words before its team files, and there are " +
                             std::to_string(n - teamCount) + ".");

    // Options come in pairs, an option and then its value, so p steps by two from argv[1] up to
    // the word before the first team file.
    for (int p = 1; p <= n - teamCount; p += 2) {
        const char* word = argv[p];
        const char* value = argv[p + 1];
        if (word[0] != '-')
            return refuse(p, named(word) +
                                 " stands where the game needs an option, and does not begin "
                                 "with -.");
        if (word[1] == '\0')
            return refuse(p, "- stands where the game needs an option, and a lone - is none.");
        // A long option is matched by its prefix and takes the next word whole as its value.
        if (word[1] == '-') {
            if (beginsWith(word, "--height")) {
                scan(value, "%hu", {&settings.screenHeight});
            } else if (beginsWith(word, "--width")) {
                scan(value, "%hu", {&settings.screenWidth});
            } else if (beginsWith(word, "--debug")) {
                scan(value, "%d", {&settings.debugLevel});
            } else if (beginsWith(word, "--zom")) {
                settings.zombieFile = value;
            } else if (beginsWith(word, "--help")) {
                return kHelp;
            } else {
                return refuse(p, "The game has no option " + named(word) + ".");
            }
            // The pair is done; the short-option checks below are for words with one -.
            continue;
        }
        // A short option is exactly two characters, so "-W800" is refused rather than read as -W
        // with 800.
        if (std::strlen(word) != 2)
            return refuse(p, "The game has no option " + named(word) +
                                 ": a short option is - and one letter.");
        switch (word[1]) {
        case 'D':
            scan(value, "%d", {&settings.debugLevel});
            break;
        case 'H':
            scan(value, "%hu", {&settings.screenHeight});
            break;
        case 'W':
            scan(value, "%hu", {&settings.screenWidth});
            break;
        case 'M':
        case 'Z':
            settings.zombieFile = value;
            break;
        case 'h':
            return kHelp;
        default:
            return refuse(p, "The game has no option " + named(word) + ".");
        }
    }

    // The team files are the last teamCount words in order; with one file only teamFiles[0] is
    // set, and the other three keep what settings held.
    for (int t = 0; t < teamCount; ++t) settings.teamFiles[t] = argv[n - teamCount + 1 + t];
    return CommandLineRequest::Match;
}

void Game::parseCommandLine(int argc, char** argv) {
    CommandLineSettings settings;
    // No refusal is asked for: printUsage ends the process with status 0, so Help never goes on to
    // the next case, and fatalError with Usage prints the short usage line and ends with 1.
    switch (readCommandLine(argc, argv, settings)) {
    case CommandLineRequest::Help:
        printUsage();
    case CommandLineRequest::UsageError:
        fatalError(ErrorCode::Usage);
    case CommandLineRequest::Match:
        break;
    }
    // Only a Match request gets here, so the game's fields take the settings only from a command
    // line that was read in full.
    screenWidth = settings.screenWidth;
    screenHeight = settings.screenHeight;
    debugLevel = settings.debugLevel;
    zombieFile = settings.zombieFile;
    teamFiles = settings.teamFiles;
}
