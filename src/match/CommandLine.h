// The game's command line: options in pairs, then one or four team files.
#pragma once

#include "entities/Board.h"

#include <array>
#include <cstdint>
#include <string>

// What a command line asks of the game.
enum class CommandLineRequest {
    Match,
    Help,       // the usage text
    UsageError, // a command line the game does not understand
};

// What a command line sets; whatever it leaves out keeps the value it had.
struct CommandLineSettings {
    uint16_t screenWidth = 1920;
    uint16_t screenHeight = 1080;
    int32_t debugLevel = 0;
    std::string zombieFile = "default.zom";
    std::array<std::string, kTeams> teamFiles{"default.qtm", "default.qtm", "default.qtm",
                                              "default.qtm"};
};

// Why a command line is a usage error: for the tools that pass words on to the game and say
// which of them the game would refuse. The game itself prints its usage line alone.
struct CommandLineRefusal {
    int word = 0;       // the index in argv of the word refused, or 0 when no one word is
    std::string reason; // one sentence, naming the word or words
};

// Reads a command line the way the game does, and what it asks for: the settings are read as
// far as the words go before help or an error is found, and on an error `refusal`, when given,
// says why. Prints nothing and ends nothing, so the tools that pass words on to the game can
// tell beforehand what the game would do with them.
CommandLineRequest readCommandLine(int argc, char** argv, CommandLineSettings& settings,
                                   CommandLineRefusal* refusal = nullptr);
