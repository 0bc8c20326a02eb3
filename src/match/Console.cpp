// Fatal errors, the usage text, the configuration dump and lower-casing.
#include "match/Console.h"

#include "match/Game.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The name printed in both usage texts and the exit line, and in place of a missing text.
constexpr const char* kProgramName = "quorvine";

// Each message holds one %s for fatalError's text; code 1 and any code not listed give null, so
// Usage is printed apart and any other code as an undefined error.
const char* messageOf(uint32_t code) {
    switch (code) {
    case 2:
        return "Error: initSDL failed: %s\n";
    case 3:
        return "Error: %s texture file not found\n";
    case 4:
        return "Error: %s player file not found\n";
    case 5:
        return "Error: %s zombie file not found\n";
    case 6:
        return "Error: %s texture file is invalid\n";
    case 7:
        return "Error: %s player file is invalid\n";
    case 8:
        return "Error: %s zombie file is invalid\n";
    case 9:
        return "Error: %s audio file is invalid\n";
    case 10:
        return "Error: audio problem in %s\n";
    case 20:
        return "Error: team %s is over budget\n";
    case 50:
        return "Error: memory allocation problem in %s\n";
    default:
        return nullptr;
    }
}

} // namespace

FatalExitHook fatalExitHook = nullptr;
FatalMessageHook fatalMessageHook = nullptr;

void fatalError(uint32_t code, const char* text) {
    // Flushed first so that whatever the program wrote on stdout shows before the error on stderr.
    std::fflush(stdout);
    if (fatalMessageHook) fatalMessageHook();
    std::fputc('\n', stderr);
    if (code == static_cast<uint32_t>(ErrorCode::Usage)) {
        std::fprintf(stderr, "Usage: %s [-W <n>] [-H <n>] [-D <n>] ", kProgramName);
        std::fputs("[-Z <file>] <file1> [<file2> <file3> <file4>]\n", stderr);
    } else if (const char* message = messageOf(code)) {
        // A message without its text (an allocation that failed outside any file) names
        // the program instead.
        std::fprintf(stderr, message, text ? text : kProgramName);
    } else {
        std::fputs("Error: undefined error\n", stderr);
    }
    // Printed for every code, after the message or the usage line.
    std::fprintf(stderr, "%s exited with error code %d\n", kProgramName, static_cast<int>(code));
    // std::_Exit neither flushes stdio buffers nor runs exit handlers, so stderr is flushed here
    // by hand.
    std::fflush(stderr);
    if (fatalExitHook) fatalExitHook(code);
    std::_Exit(static_cast<int>(code));
}

void fatalError(ErrorCode code, const char* text) {
    fatalError(static_cast<uint32_t>(code), text);
}

void printUsage() {
    std::printf("Usage: %s [options] <file1> [<files> ...]\n\n", kProgramName);
    std::puts("Main options:");
    printOptions();
    // Flushed by hand because _Exit would drop what the buffer still holds.
    std::fflush(stdout);
    std::_Exit(0);
}

void printOptions() {
    std::printf("-W <value>, --width <value>        Screen pixel width ");
    // The defaults are written out here rather than read from CommandLineSettings, so a default
    // changed there needs changing here too.
    std::printf("(default is %d)\n", 1920);
    std::printf("-H <value>, --height <value>       Screen pixel height ");
    std::printf("(default is %d)\n", 1080);
    std::printf("-D <value>, --debug <value>        Debug level ");
    std::printf("(default is %d)\n", 0);
    std::printf("-Z <file>, --zom <file>            Zombie file ");
    std::printf("(default is %s)\n", "default.zom");
    std::puts("-h, --help                         Print this message");
    std::printf("<file1> <file2> <file3> <file4>    Team files ");
    std::printf("(default is %s)\n", "default.qtm");
}

void toLowerCase(char* text) {
    for (; *text; ++text) {
        // Only A to Z change; every other byte, those above 127 included, stays as it is, whatever
        // the locale.
        if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
    }
}

void Game::printConfiguration() const {
    // Prints only at debug level 6 or more.
    if (debugLevel <= 5) return;
    std::puts("\nCurrent configuration information:");
    std::printf("\tDebug level:           %d\n", debugLevel);
    std::printf("\tScreen pixel width:  %d\n", screenWidth);
    std::printf("\tScreen pixel height: %d\n", screenHeight);
    for (int t = 0; t < kTeams; ++t)
        std::printf("\tTeam %d file name: %16s\n", t, teamFiles[t].c_str());
    std::printf("\tZombie file name: %16s\n", zombieFile.c_str());
    // Counts the zombies of the first team only.
    std::printf("\tNumber of zombies: %d\n", static_cast<int>(zombies[0].size()));
    std::printf("\n");
}
