// The command line: options in pairs, then one or four team files.
#include "match/CommandLine.h"
#include "match/Console.h"
#include "match/Game.h"
#include "match/Scan.h"

#include <cstring>
#include <string_view>

namespace {

// Words before the team files are scanned with a position that fits in a signed byte.
constexpr int kMaxOptionWords = 126;

bool beginsWith(const char* word, std::string_view prefix) {
    return std::strncmp(word, prefix.data(), prefix.size()) == 0;
}

} // namespace

CommandLineRequest readCommandLine(int argc, char** argv, CommandLineSettings& settings) {
    constexpr CommandLineRequest kHelp = CommandLineRequest::Help;
    constexpr CommandLineRequest kUsageError = CommandLineRequest::UsageError;
    const int n = argc - 1;
    if (n <= 0) return kUsageError;
    const char* last = argv[n];
    if (beginsWith(last, "-h") || beginsWith(last, "--help")) return kHelp;
    if (last[0] == '-') return kUsageError;

    int teamCount = 1;
    if (n >= 2 && argv[n - 1][0] != '-' && argv[n - 2][0] != '-') {
        if (n < 4 || argv[n - 3][0] == '-') return kUsageError;
        teamCount = 4;
    }
    if (n - teamCount > kMaxOptionWords) return kUsageError;

    for (int p = 1; p <= n - teamCount; p += 2) {
        const char* word = argv[p];
        const char* value = argv[p + 1];
        if (word[0] != '-' || std::strlen(word) < 2) return kUsageError;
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
                return kUsageError;
            }
            continue;
        }
        if (std::strlen(word) != 2) return kUsageError;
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
            return kUsageError;
        }
    }

    for (int t = 0; t < teamCount; ++t) settings.teamFiles[t] = argv[n - teamCount + 1 + t];
    return CommandLineRequest::Match;
}

void Game::parseCommandLine(int argc, char** argv) {
    CommandLineSettings settings;
    switch (readCommandLine(argc, argv, settings)) {
    case CommandLineRequest::Help:
        printUsage();
    case CommandLineRequest::UsageError:
        fatalError(ErrorCode::Usage);
    case CommandLineRequest::Match:
        break;
    }
    screenWidth = settings.screenWidth;
    screenHeight = settings.screenHeight;
    debugLevel = settings.debugLevel;
    zombieFile = settings.zombieFile;
    teamFiles = settings.teamFiles;
}
