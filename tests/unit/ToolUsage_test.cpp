// The headless runner and the title sweep take their own options first, then the game's words,
// and print their help where the game would print its own.
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    // key is taken from the title's first frame on), and words the game would refuse, are
    // refused before anything is played: the reason and the runner's usage line, with the
    // game's status for a usage error.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } refused[] = {
        {{"--title-frames", "0", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
        {{"--title-frames", "-1", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
        {{"--restart", "--title-frames", "two", "edge.qtm"},
         "--title-frames takes a whole number from 1 to"},
        {{"--title-frames", "7x", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
        {{"--title-frames"}, "--title-frames needs a number\n"},
        {{}, "The game takes its options in pairs, then one or four team files.\n"},
        {{"--restart"}, "The game takes its options in pairs, then one or four team files.\n"},
        // A help word the game does not take for one: it stands where a team file must.
        {{"edge.qtm", "-h", "default.qtm"},
         "The game takes its options in pairs, then one or four team files.\n"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(commandOf(c.args));
        const ProcessResult r = runProgram(QUORVINE_HEADLESS, c.args, setUp.dir());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.reason, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("\nUsage: quorvine_headless [--title-frames <n>]"), std::string::npos)
            << r.err;
    }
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
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frames", "0", "edge.qtm"}, {"--jobs"}}) {
        SCOPED_TRACE(commandOf(args));
        const ProcessResult r = runProgram(QUORVINE_TITLE_SWEEP, args, setUp.dir());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(args[0] + " takes a whole number from 1 to ", 0), 0u) << r.err;
    }
}

} // namespace
