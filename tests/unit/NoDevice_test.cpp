// The real binary on a machine without a sound device: whatever ends the program before the
// match prints the game's own text and nothing else.
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kWave = "budget 100\nselect zombie 1\nplace 2, 500\n";
const char* const kTeam = "select p1.peashooter\nstart: if never, fire p1\n";
const char* const kBadTeam = "select p1.peashooter\nstart: frobnicate\n";

std::string scratchDir() {
    const std::string dir = makeTempDir();
    writeFile(dir, "wave.zom", kWave);
    writeFile(dir, "team.qtm", kTeam);
    writeFile(dir, "bad.qtm", kBadTeam);
    // The sound library's ALSA back end aimed at a device that does not exist: it fails loudly,
    // through the ALSA library's own messages and its own log line.
    writeFile(dir, "alsoft.conf", "[alsa]\ndevice = nosuchdevice\n");
    return dir;
}

TEST(NoAudioDevice, EarlyEndsPrintOnlyTheGamesText) {
    const std::string dir = scratchDir();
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

} // namespace
