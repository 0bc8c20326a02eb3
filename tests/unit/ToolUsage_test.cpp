// The headless runner and the title sweep take their own options first, then the game's words,
// and print their help where the game would print its own.
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Refused {
    std::vector<std::string> args;
    const char* reason; // how standard error begins
};

// Each command line is refused before anything is played: the reason, then the tool's usage
// line, with the game's status for a usage error.
void expectRefused(const char* program, const std::string& usagePrefix,
                   const std::vector<Refused>& cases, const std::string& dir) {
    for (const Refused& c : cases) {
        SCOPED_TRACE(commandOf(c.args));
        const ProcessResult r = runProgram(program, c.args, dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.reason, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("\n" + usagePrefix), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    }
}

TEST(HeadlessMatch, HelpAndUsageErrors) {
    const EdgeSetUp setUp;
    // Help where the game takes it: a last word that begins with -h or --help, or -h or a word
    // that begins with --help where an option may stand. The runner's usage, its options, then
    // the game's; help wins over a runner option it refuses.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-h"},
                                                 {"--restart", "--help"},
                                                 {"edge.qtm", "-h"},
                                                 {"edge.qtm", "-hx"},
                                                 {"edge.qtm", "-help"},
                                                 {"--restart", "-W", "800", "--helpme", "edge.qtm"},
                                                 {"--title-frames", "0", "edge.qtm", "-h"}}) {
        SCOPED_TRACE(commandOf(args));
        const ProcessResult r = runProgram(QUORVINE_HEADLESS, args, setUp.dir());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind("Usage: quorvine_headless [--title-frames <n>] [--restart] [game "
                              "options] <file1>",
                              0),
                  0u)
            << r.out;
        for (const char* line : {"\n--title-frames <n> ", "\n--restart ",
                                 "\n-Z <file>, --zom <file>            Zombie file"})
            EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }

    // A runner option without its number, or with one that is not a whole number from 1 up (the
    // key is taken from the title's first frame on), comes first; then the words the game would
    // refuse, with its reason, or the runner option misplaced among them.
    expectRefused(
        QUORVINE_HEADLESS, "Usage: quorvine_headless [--title-frames <n>]",
        {
            {{"--title-frames", "0", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
            {{"--title-frames", "-1", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
            {{"--restart", "--title-frames", "two", "edge.qtm"},
             "--title-frames takes a whole number from 1 to"},
            {{"--title-frames", "7x", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
            {{"--title-frames"}, "--title-frames needs a number\n"},
            {{"--title-frames", "0", "edge.qtm", "--restart"},
             "--title-frames takes a whole number from 1 to"},
            {{}, "The game takes one team file or four, and there is none.\n"},
            {{"--restart"}, "The game takes one team file or four, and there is none.\n"},
            // -h where the game takes an option's value is no help: the game stops before it,
            // at edge.qtm, where the option must stand.
            {{"edge.qtm", "-h", "default.qtm"},
             "edge.qtm stands where the game needs an option, and does not begin with -.\n"},
            {{"edge.qtm", "--restart"},
             "--restart is an option of quorvine_headless: put it before the game's options and "
             "team files.\n"},
            {{"-W", "800", "--title-frames", "2", "edge.qtm"},
             "--title-frames is an option of quorvine_headless: put it before the game's options "
             "and team files.\n"},
            // After the team file, a runner option and its number stand where the game would
            // read an option and a team file.
            {{"edge.qtm", "--title-frames", "5"},
             "--title-frames is an option of quorvine_headless: put it before the game's options "
             "and team files.\n"},
            // Of several, the first is named, even when the game refuses a later one; a name
            // that stands as a game option's value is the game's.
            {{"edge.qtm", "--restart", "--title-frames", "5"},
             "--restart is an option of quorvine_headless: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "--title-frames", "5", "--restart"},
             "--title-frames is an option of quorvine_headless: put it before the game's options "
             "and team files.\n"},
            {{"-Z", "--restart", "edge.qtm", "--title-frames", "5"},
             "--title-frames is an option of quorvine_headless: put it before the game's options "
             "and team files.\n"},
        },
        setUp.dir());
}

TEST(TitleSweep, HelpAndUsageErrors) {
    const EdgeSetUp setUp;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frames", "2", "edge.qtm", "-help"}, {"--every", "-h"}}) {
        SCOPED_TRACE(commandOf(args));
        const ProcessResult r = runProgram(QUORVINE_TITLE_SWEEP, args, setUp.dir());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind("Usage: quorvine_title_sweep [--frames <n>]", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("\n--jobs <n> "), std::string::npos) << r.out;
        // --sorts sets how far the lists are followed past what the frames swept need.
        EXPECT_NE(r.out.find("\n--sorts <n>                        Follow the title's lists sort "
                             "by sort until\n"
                             "                                   they repeat, for at most n sorts, "
                             "or for as\n"
                             "                                   many as the frames swept need "
                             "when that is\n"
                             "                                   more (default 1000)\n"),
                  std::string::npos)
            << r.out;
    }
    expectRefused(
        QUORVINE_TITLE_SWEEP, "Usage: quorvine_title_sweep [--frames <n>]",
        {
            {{"--frames", "0", "edge.qtm", "-x"}, "--frames takes a whole number from 1 to "},
            {{"--jobs"}, "--jobs takes a whole number from 1 to "},
            {{"-x", "1", "edge.qtm"}, "The game has no option -x.\n"},
            {{"--bogus", "edge.qtm"}, "The game has no option --bogus.\n"},
            {{"--every", "edge.qtm", "-D"},
             "The last word, -D, must be a team file, and a team file cannot begin with -.\n"},
            {{"--every", "-Z", "x", "a", "b"},
             "The game reads x a b as three team files, and takes one or four.\n"},
            {{"edge.qtm", "--every"},
             "--every is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"-D", "1", "--jobs", "2", "edge.qtm"},
             "--jobs is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "--frames", "2"},
             "--frames is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"--every", "edge.qtm", "--jobs", "2"},
             "--jobs is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "--sorts", "3"},
             "--sorts is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            // Of several, the first is named, even when the game refuses a later one, or the words
            // without any of them (as in the last here: edge.qtm -D 1).
            {{"edge.qtm", "--frames", "2", "--jobs", "3"},
             "--frames is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "--every", "--frames", "2"},
             "--every is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "--frames", "10", "--every"},
             "--frames is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "--every", "--frames"},
             "--every is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"-D", "1", "--jobs", "2", "edge.qtm", "--sorts", "3"},
             "--jobs is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "--jobs", "2", "-D", "1", "--frames", "10", "--every"},
             "--jobs is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            // A name that stands as a game option's value, whatever either is, is the game's: the
            // next one is named, or, with none, the game's reason stands.
            {{"-Z", "--every", "edge.qtm", "--jobs", "3"},
             "--jobs is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "-D", "--every", "--frames", "2"},
             "--frames is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"-Z", "--every", "edge.qtm", "-D"},
             "The last word, -D, must be a team file, and a team file cannot begin with -.\n"},
            // The word the game refuses is no value.
            {{"-Z", "--every"},
             "--every is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
            {{"edge.qtm", "-D", "--every"},
             "--every is an option of quorvine_title_sweep: put it before the game's options and "
             "team files.\n"},
        },
        setUp.dir());

    // A sweep option's name where the game takes a value is the game's: here the zombie file,
    // which is missing.
    const ProcessResult r = runProgram(QUORVINE_TITLE_SWEEP,
                                       {"--frames", "1", "-Z", "--every", "edge.qtm"}, setUp.dir());
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.err.find("Error: --every zombie file not found\n"), std::string::npos) << r.err;
}

} // namespace
