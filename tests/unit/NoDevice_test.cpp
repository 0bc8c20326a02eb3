// The real binary on a machine without a sound device or without a display: whatever ends the
// program before the match prints the game's own text and nothing else, and output already
// printed survives a missing display. The headless runner prints what the game prints before
// its window, then the match's final table.
#include "support/Subprocess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kWave = "budget 100\nselect zombie 1\nplace 2, 500\n";
const char* const kTeam = "select p1.peashooter\nstart: if never, fire p1\n";
const char* const kBadTeam = "select p1.peashooter\nstart: frobnicate\n";

// What -D 6 prints for kWave and four kTeam files before the window opens.
const char* const kBannersAndConfiguration = "Compiling zombie file wave.zom\n"
                                             "Compiling team file team.qtm\n"
                                             "Compiling team file team.qtm\n"
                                             "Compiling team file team.qtm\n"
                                             "Compiling team file team.qtm\n"
                                             "\n"
                                             "Current configuration information:\n"
                                             "\tDebug level:           6\n"
                                             "\tScreen pixel width:  1920\n"
                                             "\tScreen pixel height: 1080\n"
                                             "\tTeam 0 file name:         team.qtm\n"
                                             "\tTeam 1 file name:         team.qtm\n"
                                             "\tTeam 2 file name:         team.qtm\n"
                                             "\tTeam 3 file name:         team.qtm\n"
                                             "\tZombie file name:         wave.zom\n"
                                             "\tNumber of zombies: 1\n"
                                             "\n";

// The final table of kWave against four kTeam files: the walker gets into every house.
const char* const kTable = "\n\n---------------------------------\n"
                           "-- Final quorvine scores\n"
                           "-- \tTeam team         -   -10\n"
                           "-- \tTeam team         -   -10\n"
                           "-- \tTeam team         -   -10\n"
                           "-- \tTeam team         -   -10\n"
                           "---------------------------------\n\n";

const char* const kNoDisplay = "\nError: initSDL failed: no display (DISPLAY is not set)\n"
                               "quorvine exited with error code 2\n";

TempDir scratchDir() {
    TempDir scratch;
    const std::string& dir = scratch.path();
    writeFile(dir, "wave.zom", kWave);
    writeFile(dir, "team.qtm", kTeam);
    writeFile(dir, "bad.qtm", kBadTeam);
    // The sound library's ALSA back end aimed at a device that does not exist: it fails loudly,
    // through the ALSA library's own messages and its own log line.
    writeFile(dir, "alsoft.conf", "[alsa]\ndevice = nosuchdevice\n");
    return scratch;
}

TEST(NoAudioDevice, EarlyEndsPrintOnlyTheGamesText) {
    const TempDir scratch = scratchDir();
    const std::string& dir = scratch.path();
    struct Audio {
        const char* name;
        EnvChanges env;
    };
    const Audio audios[] = {
        {"no back end", {{"ALSOFT_DRIVERS", "none"}}},
        {"missing ALSA device",
         {{"ALSOFT_DRIVERS", "alsa"}, {"ALSOFT_CONF", dir + "/alsoft.conf"}}},
        {"the machine's default", {{"ALSOFT_DRIVERS", std::nullopt}}},
    };
    struct Run {
        const char* name;
        std::vector<std::string> args;
        std::string out; // the whole of standard output, or with `part` a piece of it
        bool part;
        std::string err;
        int status;
    };
    const Run runs[] = {
        {"help",
         {"-h"},
         "Usage: quorvine [options] <file1> [<files> ...]\n\nMain options:\n"
         "-W <value>, --width <value>        Screen pixel width (default is 1920)\n"
         "-H <value>, --height <value>       Screen pixel height (default is 1080)\n"
         "-D <value>, --debug <value>        Debug level (default is 0)\n"
         "-Z <file>, --zom <file>            Zombie file (default is default.zom)\n"
         "-h, --help                         Print this message\n"
         "<file1> <file2> <file3> <file4>    Team files (default is default.qtm)\n",
         false,
         "",
         0},
        {"usage error",
         {"-Q", "team.qtm"},
         "",
         false,
         "\nUsage: quorvine [-W <n>] [-H <n>] [-D <n>] [-Z <file>] <file1> [<file2> <file3> "
         "<file4>]\nquorvine exited with error code 1\n",
         1},
        {"compile error",
         {"-Z", "wave.zom", "team.qtm", "team.qtm", "bad.qtm", "team.qtm"},
         "Error compiling bad.qtm, line 2\n  invalid command of frobnicate\n",
         false,
         "\nError: bad.qtm player file is invalid\nquorvine exited with error code 7\n",
         7},
        // The compile tables, then the window: there is no display here.
        {"compile tables",
         {"-D", "60", "-Z", "wave.zom", "team.qtm", "team.qtm", "team.qtm", "team.qtm"},
         "cmd-000: |    2 |     start | yes |   no |    never |    fire |    1 | [0, 0]\n",
         true,
         kNoDisplay,
         2},
    };
    for (const Audio& audio : audios) {
        EnvChanges env = audio.env;
        env.emplace_back("DISPLAY", std::nullopt);
        for (const Run& run : runs) {
            SCOPED_TRACE(std::string(audio.name) + ", " + run.name);
            const ProcessResult r = runProgram(QUORVINE_BINARY, run.args, dir, env);
            EXPECT_EQ(r.err, run.err);
            EXPECT_EQ(r.status, run.status);
            if (run.part)
                EXPECT_NE(r.out.find(run.out), std::string::npos) << r.out;
            else
                EXPECT_EQ(r.out, run.out);
        }
    }
}

TEST(NoDisplay, EndsWithInitFailedAndKeepsWhatWasPrinted) {
    const TempDir scratch = scratchDir();
    const std::string& dir = scratch.path();
    const std::vector<std::string> args{"-D",       "6",        "-Z",       "wave.zom",
                                        "team.qtm", "team.qtm", "team.qtm", "team.qtm"};
    // Standard output goes to a file, where nothing printed is written until it is flushed.
    ProcessResult r = runProgram(QUORVINE_BINARY, args, dir, {{"DISPLAY", std::nullopt}});
    EXPECT_EQ(r.out, kBannersAndConfiguration);
    EXPECT_EQ(r.err, kNoDisplay);
    EXPECT_EQ(r.status, 2);

    // A display that is named but not there (nothing listens on display 9999).
    r = runProgram(QUORVINE_BINARY, args, dir, {{"DISPLAY", ":9999"}});
    EXPECT_EQ(r.out, kBannersAndConfiguration);
    EXPECT_EQ(r.err, "\nError: initSDL failed: cannot open display :9999\n"
                     "quorvine exited with error code 2\n");
    EXPECT_EQ(r.status, 2);
}

TEST(HeadlessMatch, PrintsWhatTheGamePrintsBeforeItsWindowOnceThenTheTable) {
    const TempDir scratch = scratchDir();
    const std::string& dir = scratch.path();
    // 2: the compile banners; 6: and the configuration; 60: and the program and wave tables.
    for (const char* level : {"0", "2", "6", "60"}) {
        SCOPED_TRACE(std::string("debug level ") + level);
        const std::vector<std::string> args{"-D",       level,      "-Z",       "wave.zom",
                                            "team.qtm", "team.qtm", "team.qtm", "team.qtm"};
        // Without a display the game ends where its window would open.
        const ProcessResult game = runProgram(QUORVINE_BINARY, args, dir, {{"DISPLAY", {}}});
        ASSERT_EQ(game.status, 2) << game.err;
        const ProcessResult headless = runProgram(QUORVINE_HEADLESS, args, dir);
        EXPECT_EQ(headless.status, 0) << headless.err;
        EXPECT_EQ(headless.out, game.out + kTable);
    }
}

} // namespace
