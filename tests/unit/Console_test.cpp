// Console output: fatal errors and their exit codes, the configuration dump, lower-casing.
#include "CompileHarness.h"

#include <cstring>

namespace {

using harness::fatalText;

// One call of fatalError: the code it gets, the text it may name, and the message expected between
// the leading blank line and the exit line on stderr.
struct FatalCase {
    uint32_t code;
    const char* text;
    std::string message;
};

TEST(Console, FatalErrorPrintsMessageAndExitsWithCode) {
    // Code 1 prints its usage line whatever the text. Codes 0 and 51 fall outside the table and
    // print the same "undefined error", yet the process still exits with that very code.
    const FatalCase cases[] = {
        {1, "ignored",
         "Usage: quorvine [-W <n>] [-H <n>] [-D <n>] [-Z <file>] <file1> [<file2> <file3> "
         "<file4>]\n"},
        {2, "x", "Error: initSDL failed: x\n"},
        {3, "sprites/a.png", "Error: sprites/a.png texture file not found\n"},
        {4, "t.qtm", "Error: t.qtm player file not found\n"},
        {5, "w.zom", "Error: w.zom zombie file not found\n"},
        {6, "x", "Error: x texture file is invalid\n"},
        {7, "teams/a.qtm", "Error: teams/a.qtm player file is invalid\n"},
        {8, "w.zom", "Error: w.zom zombie file is invalid\n"},
        {9, "x", "Error: x audio file is invalid\n"},
        {10, "audio/sfx/a.ogg", "Error: audio problem in audio/sfx/a.ogg\n"},
        {20, "alpha", "Error: team alpha is over budget\n"},
        {50, "team->name", "Error: memory allocation problem in team->name\n"},
        // Without a text the message names the program.
        {50, nullptr, "Error: memory allocation problem in quorvine\n"},
        {0, "x", "Error: undefined error\n"},
        {51, "x", "Error: undefined error\n"},
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.code);
        // fatalError ends the process that calls it, so each case runs in its own child. "before"
        // has no newline, so it reaches r.out only if stdout is flushed before the exit.
        const ProcessResult r = runInChild([&] {
            std::printf("before");
            fatalError(c.code, c.text);
        });
        EXPECT_EQ(r.out, "before"); // stdout is written out before the process ends
        // The expected stderr is built with the same fatalText helper, so its exit line must name
        // the code that is also the exit status.
        EXPECT_EQ(r.err, fatalText(c.message, static_cast<int>(c.code)));
        EXPECT_EQ(r.status, static_cast<int>(c.code));
    }
}

TEST(Console, ExitHookRunsInsteadOfExitAndTheProcessStillEnds) {
    const ProcessResult r = runInChild([] {
        // The hook only prints and returns. The test still expects status 7, so fatalError ends
        // the process with the code after the hook returns.
        fatalExitHook = [](uint32_t code) {
            std::printf("hook %u\n", code);
            std::fflush(stdout);
        };
        fatalError(ErrorCode::PlayerFileInvalid, "t.qtm");
    });
    EXPECT_EQ(r.out, "hook 7\n");
    EXPECT_EQ(r.status, 7);
}

// One scratch directory serves all three runs. The empty t.qtm fills slot 0 and default.qtm fills
// the three unnamed team slots, hence three default banners. The zombie file places two zombies,
// hence "Number of zombies: 2".
TEST(Console, ConfigurationIsPrintedFromDebugLevelSix) {
    harness::Scratch s;
    s.write("w.zom", "budget 500\nselect zombie 3\nplace 1, 0\nplace 2, 0\n");
    s.write("t.qtm", "");
    s.write("default.qtm", "");
    // Level 5 prints the compile banners but not the configuration block.
    const ProcessResult five = harness::startUp(s.dir, {"-D", "5", "-Z", "w.zom", "t.qtm"});
    EXPECT_EQ(five.out, "Compiling zombie file w.zom\n"
                        "Compiling team file t.qtm\n"
                        "Compiling team file default.qtm\n"
                        "Compiling team file default.qtm\n"
                        "Compiling team file default.qtm\n");
    EXPECT_EQ(five.status, 0);

    const ProcessResult six =
        harness::startUp(s.dir, {"-D", "6", "-W", "800", "-Z", "w.zom", "t.qtm"});
    // Only -W is given, so the height line shows 1080, and the team file names are right-aligned
    // to one column.
    EXPECT_EQ(six.out, "Compiling zombie file w.zom\n"
                       "Compiling team file t.qtm\n"
                       "Compiling team file default.qtm\n"
                       "Compiling team file default.qtm\n"
                       "Compiling team file default.qtm\n"
                       "\n"
                       "Current configuration information:\n"
                       "\tDebug level:           6\n"
                       "\tScreen pixel width:  800\n"
                       "\tScreen pixel height: 1080\n"
                       "\tTeam 0 file name:            t.qtm\n"
                       "\tTeam 1 file name:      default.qtm\n"
                       "\tTeam 2 file name:      default.qtm\n"
                       "\tTeam 3 file name:      default.qtm\n"
                       "\tZombie file name:            w.zom\n"
                       "\tNumber of zombies: 2\n"
                       "\n");
    // The configuration dump goes to stdout alone.
    EXPECT_EQ(six.err, "");
    EXPECT_EQ(six.status, 0);

    // Debug level 1 prints no banners; 2 does (shown above).
    const ProcessResult one = harness::startUp(s.dir, {"-D", "1", "-Z", "w.zom", "t.qtm"});
    EXPECT_EQ(one.out, "");
}

TEST(Console, ToLowerCaseChangesOnlyAsciiCapitals) {
    // '@', '[', '`' and '{' sit just outside the ASCII letter ranges and must stay. So must the
    // bytes above 0x7F. Only A, Z and the last Q change.
    char text[] = "AbZ az09 @[`{ _-:,.\t\xC3\x84\xFF\x80Q";
    toLowerCase(text);
    EXPECT_STREQ(text, "abz az09 @[`{ _-:,.\t\xC3\x84\xFF\x80q");
    // An empty string must be left as it is, with the function stopping at the terminator.
    char empty[] = "";
    toLowerCase(empty);
    EXPECT_STREQ(empty, "");
}

} // namespace
