// The command line: options in pairs, one or four team files, usage errors and help.
#include "CompileHarness.h"
#include "match/CommandLine.h"

#include <cstdio>

namespace {

using harness::fatalText;

// Printed to stderr through fatalText with exit status 1 whenever the command line is refused; it
// lists the four options with their short forms only.
const std::string kUsageLine =
    "Usage: quorvine [-W <n>] [-H <n>] [-D <n>] [-Z <file>] <file1> [<file2> <file3> <file4>]\n";

// Printed to stdout with status 0 when help is asked for; unlike kUsageLine, it spells out the
// long options and the defaults.
const std::string kUsageText =
    "Usage: quorvine [options] <file1> [<files> ...]\n"
    "\n"
    "Main options:\n"
    "-W <value>, --width <value>        Screen pixel width (default is 1920)\n"
    "-H <value>, --height <value>       Screen pixel height (default is 1080)\n"
    "-D <value>, --debug <value>        Debug level (default is 0)\n"
    "-Z <file>, --zom <file>            Zombie file (default is default.zom)\n"
    "-h, --help                         Print this message\n"
    "<file1> <file2> <file3> <file4>    Team files (default is default.qtm)\n";

// A command line that ends the program by itself, checked against the real binary rather than a
// Game built in the test.
struct EndCase {
    const char* name;
    std::vector<std::string> args;
    bool help; // usage text and status 0; otherwise a usage error
};

// Command lines that end the program before anything is compiled: the real binary runs them.
const EndCase kEndCases[] = {
    {"nothing", {}, false},
    {"two team files", {"a", "b"}, false},
    {"three team files", {"a", "b", "c"}, false},
    {"option before two files", {"-D", "5", "a", "b"}, false},
    {"last word is an option", {"a", "-D"}, false},
    {"short option too long", {"-Wx", "640", "a"}, false},
    {"unknown short option", {"-q", "a"}, false},
    {"unknown long option", {"--foo", "1", "a"}, false},
    {"option word without dash", {"x", "-D", "1", "a"}, false},
    {"lone dash", {"-", "1", "a"}, false},
    {"help last", {"a", "-h"}, true},
    {"help by prefix", {"a", "-hx"}, true},
    {"long help last", {"a", "--helpme"}, true},
    {"help among options", {"-h", "a"}, true},
    {"long help among options", {"-W", "800", "--help", "x"}, true},
    {"help with nothing else", {"--help"}, true},
};

// Every case ends one of two ways: help leaves stderr empty, and a usage error leaves stdout
// empty.
TEST(CommandLine, EndsWithUsageErrorOrHelp) {
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.name);
        // The binary runs with the case's words only; the program's own name is not part of
        // c.args.
        const ProcessResult r = runProgram(QUORVINE_BINARY, c.args, "/");
        if (c.help) {
            EXPECT_EQ(r.out, kUsageText);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.status, 0);
        } else {
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, fatalText(kUsageLine, 1));
            EXPECT_EQ(r.status, 1);
        }
    }
}

// A command line that starts a match, checked by the settings the Game ends up with.
struct SettingsCase {
    const char* name;
    std::vector<std::string> args;
    const char* settings; // width height debug | zombie file | four team files
};

// The expected strings show how values are read. In "-W 800 -H 600 a b c", 600 is the height and
// also the first of four team files. "-D team" leaves the debug level at 0 and makes team the team
// file. "-00x" reads as 0 despite the trailing letter. 70000, -5 and a value below 32 bits leave
// the setting unchanged. The "last repeated option wins" case shows -M also setting the zombie
// file.
const SettingsCase kSettingsCases[] = {
    {"one team file", {"x"}, "1920 1080 0 | default.zom | x default.qtm default.qtm default.qtm"},
    {"four team files", {"-W", "800", "a", "b", "c", "d"}, "800 1080 0 | default.zom | a b c d"},
    {"value that does not convert is the team file",
     {"-D", "team"},
     "1920 1080 0 | default.zom | team default.qtm default.qtm default.qtm"},
    {"a value is also the first team file",
     {"-W", "800", "-H", "600", "a", "b", "c"},
     "800 600 0 | default.zom | 600 a b c"},
    {"long options are prefixes",
     {"--widthX", "640", "--heightless", "480", "--debugging", "3", "--zombies", "w.zom", "a"},
     "640 480 3 | w.zom | a default.qtm default.qtm default.qtm"},
    {"last repeated option wins",
     {"-D", "1", "-D", "7", "-Z", "x.zom", "-M", "y.zom", "a"},
     "1920 1080 7 | y.zom | a default.qtm default.qtm default.qtm"},
    {"numbers out of range keep the setting",
     {"-W", "70000", "-H", "-5", "-D", "99999999999", "a"},
     "1920 1080 0 | default.zom | a default.qtm default.qtm default.qtm"},
    {"minus zero is zero",
     {"-W", "-0", "--height", "-00x", "a"},
     "0 0 0 | default.zom | a default.qtm default.qtm default.qtm"},
    {"negative debug level",
     {"-D", "-3", "a"},
     "1920 1080 -3 | default.zom | a default.qtm default.qtm default.qtm"},
    {"smallest debug level",
     {"-D", "-2147483648", "a"},
     "1920 1080 -2147483648 | default.zom | a default.qtm default.qtm default.qtm"},
    {"debug level below 32 bits keeps the setting",
     {"-D", "4", "-D", "-2147483649", "a"},
     "1920 1080 4 | default.zom | a default.qtm default.qtm default.qtm"},
};

// Lays out the Game's settings in the format of SettingsCase::settings, so one string comparison
// checks all of them; anything beyond 511 characters is cut off.
std::string settingsOf(const Game& g) {
    char text[512];
    std::snprintf(text, sizeof text, "%u %u %d | %s | %s %s %s %s", g.screenWidth, g.screenHeight,
                  g.debugLevel, g.zombieFile.c_str(), g.teamFiles[0].c_str(),
                  g.teamFiles[1].c_str(), g.teamFiles[2].c_str(), g.teamFiles[3].c_str());
    return text;
}

// Each Game is built in a child process, and only that child's stdout, stderr and status are
// compared.
TEST(CommandLine, SetsOptionsAndTeamFiles) {
    for (const SettingsCase& c : kSettingsCases) {
        SCOPED_TRACE(c.name);
        // The child prints the settings without a trailing newline, so c.settings carries none
        // either.
        const ProcessResult r =
            runInChild([&] { std::printf("%s", settingsOf(*harness::makeGame(c.args)).c_str()); });
        EXPECT_EQ(r.out, c.settings);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

// The option scan keeps its place in a signed byte: at most 126 words before the team files.
TEST(CommandLine, RefusesMoreThan126OptionWords) {
    std::vector<std::string> args;
    // 63 pairs make exactly 126 words before the team file "a", the largest accepted count; the
    // last pair sets the debug level to 62.
    for (int i = 0; i < 63; ++i) args.insert(args.end(), {"-D", std::to_string(i)});
    args.push_back("a");
    const ProcessResult ok =
        runInChild([&] { std::printf("%d", harness::makeGame(args)->debugLevel); });
    EXPECT_EQ(ok.out, "62");
    EXPECT_EQ(ok.status, 0);

    // Two more words in front make 128 option words, so the binary must stop with the usage error.
    args.insert(args.begin(), {"-D", "63"});
    const ProcessResult tooMany = runProgram(QUORVINE_BINARY, args, "/");
    EXPECT_EQ(tooMany.err, fatalText(kUsageLine, 1));
    EXPECT_EQ(tooMany.status, 1);
}

// A refused command line, with the word readCommandLine reports and the sentence it gives.
struct RefusalCase {
    const char* name;
    std::vector<std::string> args;
    int word; // the index of the word refused, counting the program's name as 0
    const char* reason;
};

// 63 pairs of -D and a number, then -D, whose value is also the team file: 127 words before it.
std::vector<std::string> tooManyOptionWords() {
    std::vector<std::string> args;
    for (int i = 0; i < 63; ++i) args.insert(args.end(), {"-D", std::to_string(i)});
    // The final "a" is read as -D's value and also as the single team file, so 127 words stand
    // before it.
    args.insert(args.end(), {"-D", "a"});
    return args;
}

// Word indices count "quorvine" as 0. In "-W 800 a b c d e", -W is 1, 800 is 2 and a is 3. Five
// words remain where one or four are allowed, so the scan needs an option at a. Cases about the
// count of team files report word 0, because the refusal is about the whole line rather than one
// word.
const RefusalCase kRefusalCases[] = {
    {"nothing", {}, 0, "The game takes one team file or four, and there is none."},
    {"last word is an option",
     {"a", "-D"},
     2,
     "The last word, -D, must be a team file, and a team file cannot begin with -."},
    {"two team files",
     {"a", "b"},
     0,
     "The game reads a b as two team files, and takes one or four."},
    {"three team files",
     {"a", "b", "c"},
     0,
     "The game reads a b c as three team files, and takes one or four."},
    {"an option's value makes three team files",
     {"-Z", "x", "a", "b"},
     0,
     "The game reads x a b as three team files, and takes one or four."},
    {"empty word",
     {"", "a", "b"},
     0,
     "The game reads \"\" a b as three team files, and takes one or four."},
    {"more than 126 words before the team files", tooManyOptionWords(), 0,
     "The game takes at most 126 words before its team files, and there are 127."},
    {"option word without dash",
     {"x", "-D", "1", "a"},
     1,
     "x stands where the game needs an option, and does not begin with -."},
    {"help word where a team file must stand",
     {"edge.qtm", "-h", "default.qtm"},
     1,
     "edge.qtm stands where the game needs an option, and does not begin with -."},
    {"five team files",
     {"-W", "800", "a", "b", "c", "d", "e"},
     3,
     "a stands where the game needs an option, and does not begin with -."},
    {"lone dash",
     {"-", "1", "a"},
     1,
     "- stands where the game needs an option, and a lone - is none."},
    {"unknown long option", {"--bogus", "edge.qtm"}, 1, "The game has no option --bogus."},
    {"short option too long",
     {"-Wx", "640", "a"},
     1,
     "The game has no option -Wx: a short option is - and one letter."},
    {"unknown short option after a known one",
     {"-W", "800", "-q", "1", "a"},
     3,
     "The game has no option -q."},
};

// Why a command line is refused, for the tools that pass words on to the game: the word the
// game stops at, named in a sentence of what the game does with it.
TEST(CommandLine, SaysWhichWordItRefusesAndWhy) {
    // Unlike the binary runs above, these cases call readCommandLine directly, so the refusal's
    // word and reason can be inspected.
    for (const RefusalCase& c : kRefusalCases) {
        SCOPED_TRACE(c.name);
        // The program's name comes first, as in a real argv, so refusal.word counts from it.
        std::vector<std::string> words{"quorvine"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // argv points into the strings in words, so words must stay unchanged and alive until
        // readCommandLine returns.
        for (std::string& w : words) argv.push_back(w.data());
        // The null entry ends argv the way the C runtime ends a real one; the count passed
        // excludes it.
        argv.push_back(nullptr);
        CommandLineSettings settings;
        CommandLineRefusal refusal;
        // Every case here must be a usage error; help is never a refusal, even when written where
        // a team file belongs.
        EXPECT_EQ(readCommandLine(static_cast<int>(words.size()), argv.data(), settings, &refusal),
                  CommandLineRequest::UsageError);
        EXPECT_EQ(refusal.word, c.word);
        EXPECT_EQ(refusal.reason, c.reason);
    }
}

} // namespace
