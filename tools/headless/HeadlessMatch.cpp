// Plays a match without a window and prints the final score table:
//
//   quorvine_headless [--title-frames <n>] [--restart] [game options] <team files>
//
// Before the match it prints what the game prints before its window opens (the compile banners
// and tables, and the configuration, by the debug level), each once. Then it goes the way a
// player goes: the title screen runs for n frames (1 unless given), a key is pressed, and the
// game's own steps play the match to the final table. Nothing is drawn. Every title frame is
// played, so the time grows with n; while they play, standard error shows how far the title has
// got (Progress). A stop signal ends it as StopSignals says.
//
// The key is S, which zooms back from the title into the match, or R with --restart, which
// compiles the files again and starts the match at once (printing what the game prints then).
// The match R starts is the same after any number of frames. The match S starts can depend on the
// title's sorts before it (TitleSweep.cpp tells why, and quorvine_title_sweep shows which frames
// lead to which match): one frame, the earliest moment S is taken, plays the match of every S
// whose match starts before the title's second sort.
#include "Progress.h"
#include "StopSignals.h"
#include "ToolCommandLine.h"
#include "match/Console.h"
#include "match/Game.h"

#include <SFML/Window/Keyboard.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsageLine =
    "Usage: quorvine_headless [--title-frames <n>] [--restart] [game options] <file1> [<file2> "
    "<file3> <file4>]";
constexpr unsigned long kMostTitleFrames = 100000000;

[[noreturn]] void printHelp() {
    std::printf("%s\n\n", kUsageLine);
    std::puts("Plays the match without a window and prints what the game prints, the final score");
    std::puts("table last.\n");
    std::puts("Runner options, before the game's, in any order:");
    std::puts("--title-frames <n>                 Press the key after n title frames (default 1)");
    std::puts("--restart                          Start the match with key R instead of S");
    std::puts("\nGame options:");
    printOptions();
    std::exit(0);
}

struct Options {
    unsigned long titleFrames = 1;
    sf::Keyboard::Key key = sf::Keyboard::S;
    std::vector<char*> gameArgs;
};

Options parseOptions(int argc, char** argv) {
    tool::CommandLine words(argc, argv);
    Options o;
    for (;;) {
        if (words.takes("--title-frames"))
            o.titleFrames = words.number(1, kMostTitleFrames,
                                         "--title-frames takes a whole number from 1 to " +
                                             std::to_string(kMostTitleFrames) +
                                             ": the key is taken from the first frame on",
                                         "--title-frames needs a number");
        else if (words.takes("--restart"))
            o.key = sf::Keyboard::R;
        else
            break;
    }
    o.gameArgs = words.gameArguments(kUsageLine, printHelp, {"--title-frames", "--restart"});
    return o;
}

} // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    std::vector<char*>& gameArgs = options.gameArgs;
    const StopSignals stopSignals;
    auto game = std::make_unique<Game>(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    theGame = game.get();
    game->reset();
    game->printConfiguration();
    {
        Progress progress;
        for (unsigned long frame = 1; frame <= options.titleFrames; ++frame) {
            game->step();
            progress.show("Title frame %lu of %lu", frame, options.titleFrames);
        }
    }
    game->handleKey(options.key);
    while (!game->scoresPrinted) game->step();
    game.reset();
    theGame = nullptr;
    return 0;
}
