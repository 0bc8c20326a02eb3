// The command line: options in pairs, then one or four team files.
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

[[noreturn]] void usageError() {
    fatalError(ErrorCode::Usage);
}

} // namespace

void Game::parseCommandLine(int argc, char** argv) {
    const int n = argc - 1;
    if (n <= 0) usageError();
    const char* last = argv[n];
    if (beginsWith(last, "-h") || beginsWith(last, "--help")) printUsage();
    if (last[0] == '-') usageError();

    int teamCount = 1;
    if (n >= 2 && argv[n - 1][0] != '-' && argv[n - 2][0] != '-') {
        if (n < 4 || argv[n - 3][0] == '-') usageError();
        teamCount = 4;
    }
    if (n - teamCount > kMaxOptionWords) usageError();

    for (int p = 1; p <= n - teamCount; p += 2) {
        const char* word = argv[p];
        const char* value = argv[p + 1];
        if (word[0] != '-' || std::strlen(word) < 2) usageError();
        if (word[1] == '-') {
            if (beginsWith(word, "--height")) {
                scan(value, "%hu", {&screenHeight});
            } else if (beginsWith(word, "--width")) {
                scan(value, "%hu", {&screenWidth});
            } else if (beginsWith(word, "--debug")) {
                scan(value, "%d", {&debugLevel});
            } else if (beginsWith(word, "--zom")) {
                zombieFile = value;
            } else if (beginsWith(word, "--help")) {
                printUsage();
            } else {
                usageError();
            }
            continue;
        }
        if (std::strlen(word) != 2) usageError();
        switch (word[1]) {
        case 'D':
            scan(value, "%d", {&debugLevel});
            break;
        case 'H':
            scan(value, "%hu", {&screenHeight});
            break;
        case 'W':
            scan(value, "%hu", {&screenWidth});
            break;
        case 'M':
        case 'Z':
            zombieFile = value;
            break;
        case 'h':
            printUsage();
        default:
            usageError();
        }
    }

    for (int t = 0; t < teamCount; ++t) teamFiles[t] = argv[n - teamCount + 1 + t];
}
