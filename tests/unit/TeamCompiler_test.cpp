// The team-file compiler: selection, initial placement, statements, post-pass checks, the
// program table, and every error with its exact output and exit status.
#include "CompileHarness.h"

#include "match/Vocabulary.h"

#include <cstring>

namespace {

using harness::fatalText;

std::string portals(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += "select p" + std::to_string(i) + ".portal\n";
    return out;
}

// One failing compile: `team` is the only team file handed to the compiler, and `zombies` goes
// into w.zom. The expected stdout starts with the line number, and each detail line after it is
// indented by two spaces.
struct ErrorCase {
    const char* name;
    std::string team;     // the text of t.qtm
    std::string expected; // stdout after "Error compiling t.qtm, line "
    // Most cases keep a budget of 1000. A case that sets its own budget tests where the limit
    // sits. For example, budget 600 with two portals that cost 1000 still reports the duplicate
    // ID, which shows the duplicate check comes before the budget check.
    std::string zombies = "budget 1000\n";
};

const std::string kTwo = "select p1.peashooter\nselect p2.wallnut\n";

// A 300-character line: a selection padded to 255 characters, then 45 more.
const std::string kLongLine = "select p1.pea" + std::string(242, ' ') + std::string(44, 'z') + "\n";

// In the "before Start:" cases the echoed command keeps its own line end, so the expected text
// ends in "\n\n". The case whose last line has no line end is the one exception: there the
// expected text ends in a single "\n".
const ErrorCase kErrorCases[] = {
    // Selection.
    {"selection after a placement", "select p1.pea\nplace p1 2, 2\nselect p2.pea\n",
     "3\n  cannot select plants at run-time\n"},
    {"selection after the start line", "select p1.pea\nstart: fire p1\nbuy p2.pea\n",
     "3\n  cannot select plants at run-time\n"},
    // Labelled, it is a statement: a select statement is written like a place.
    {"labelled selection after the start line", "select p1.pea\nstart: fire p1\nx: buy p2.pea\n",
     "3\n  invalid command options of buy p2.pea\n"},
    {"unknown plant type", "select p1.potato\n", "1\n  invalid plant type\n"},
    {"plant type word over 15 characters", "select p1.peashooterpeashooter\n",
     "1\n  invalid plant type\n"},
    {"duplicate plant id", "select p1.pea\nuse p1.snow\n",
     "2\n  duplicate plant ID - p1 was already selected\n"},
    {"duplicate plant id over budget reports the duplicate", "select p1.portal\nuse p1.portal\n",
     "2\n  duplicate plant ID - p1 was already selected\n", "budget 600\n"},
    {"over budget", "select p1.portal\nselect p2.portal\nselect p3.pea\n",
     "3\n  team is over budget\n  budget limit is 1000\n"},
    // 131 portals cost 65500; one more would wrap a 16-bit sum to 464.
    {"sum past 16 bits is over budget", portals(132),
     "132\n  team is over budget\n  budget limit is 65535\n", "budget 65535\n"},
    // Initial placement.
    {"indented comment before start", "select p1.pea\n # note\n",
     "2\n  before Start:, all commands must be place/move\n  command was  # note\n\n"},
    {"line of blanks", "   \n",
     "1\n  before Start:, all commands must be place/move\n"
     "  command was    \n\n"},
    {"selection without dot", "select p1 peashooter\n",
     "1\n  before Start:, all commands must be place/move\n"
     "  command was select p1 peashooter\n\n"},
    {"start line without statement", "select p1.pea\nstart:\n",
     "2\n  before Start:, all commands must be place/move\n  command was start:\n\n"},
    {"last line without line end", "select p1.pea\nplace p1 9",
     "2\n  before Start:, all commands must be place/move\n  command was place p1 9\n"},
    {"number past 16 bits", "select p1.pea\nplace p1 2, 70000\n",
     "2\n  before Start:, all commands must be place/move\n  command was place p1 2, 70000\n\n"},
    // A minus sign on an unsigned number: zero reads as 0, anything else is malformed.
    {"row minus zero", "select p1.pea\nplace p1 -0, 2\n",
     "2\n  place command [0, 2] out of range\n"},
    {"negative row", "select p1.pea\nplace p1 -1, 2\n",
     "2\n  before Start:, all commands must be place/move\n  command was place p1 -1, 2\n\n"},
    {"sign apart from its digits", "select p1.pea\nplace p1 - 0, 2\n",
     "2\n  before Start:, all commands must be place/move\n  command was place p1 - 0, 2\n\n"},
    {"budget minus zero", "select p1.pea\n", "1\n  team is over budget\n  budget limit is 0\n",
     "budget -0\n"},
    {"fire before start", kTwo + "fire p1\n",
     "3\n  before Start:, all commands must be place/move\n  command was fire p1\n\n"},
    {"placing an unselected plant", "select p1.pea\nplace p2 2, 2\n",
     "2\n  attempt to place non-existent plant\n"},
    {"reserved cell", "select p1.pea\nmove p1 1, 1\n", "2\n  place command [1, 1] is reserved\n"},
    {"row out of range", "select p1.pea\nshift p1 6, 2\n",
     "2\n  place command [6, 2] out of range\n"},
    {"row 0", "select p1.pea\nplace p1 0, 2\n", "2\n  place command [0, 2] out of range\n"},
    {"column out of range", "select p1.pea\nplace p1 2, 13\n",
     "2\n  place command [2, 13] out of range\n"},
    {"cell taken", kTwo + "place p1 2, 2\nplace p2 2, 2\n",
     "4\n  plant already placed at [2, 2]\n"},
    // Statements.
    {"blank before the condition's comma", "start: if ready , fire p1\n",
     "1\n  invalid condition of ready \n"},
    {"unknown condition", "select p1.pea\nstart: fire p1\nif not p1.sleepy, fire p1\n",
     "3\n  invalid condition of sleepy\n"},
    {"indented comment after start", "start: fire p1\n# c\n\n  # indented\n",
     "4\n  invalid command of # indented\n"},
    {"label alone", "start: fire p1\nmain:\n", "2\n  invalid command of main:\n"},
    {"label alone that begins with a keyword", "start: fire p1\nloop:\n",
     "2\n  invalid command options of loop:\n"},
    {"blank line after start", "start: fire p1\n \n", "2\n  invalid command of \n"},
    {"tab ends the statement", "start: fire\tp1\n", "1\n  invalid command options of fire\n"},
    {"plant glued to the command", "start: firep1\n", "1\n  invalid command options of firep1\n"},
    {"command word over 15 characters", "start: firefirefirefirefire p1\n",
     "1\n  invalid command options of firefirefirefirefire p1\n"},
    {"command word of 16 characters", "select p1.pea\nstart: fireeeeeeeeeeeee p1\n",
     "2\n  invalid command options of fireeeeeeeeeeeee p1\n"},
    {"place without column", "start: place p1 2\n", "1\n  invalid command options of place p1 2\n"},
    {"goto without label", "start: goto\n", "1\n  invalid command options of goto\n"},
    // Post-pass, in program order.
    {"condition plant missing", "select p1.pea\nstart: fire p1\nif p2.ready, fire p1\n",
     "3\n  command predicate plant target of p2 not found\n"},
    {"goto target missing", "start: goto nowhere\n", "1\n  goto target of nowhere not found\n"},
    {"goto label is one word", "select p1.pea\nstart: fire p1\nloop : fire p1\ngoto loop\n",
     "4\n  goto target of loop not found\n"},
    {"goto label printed to 16 characters", "start: goto abcdefghijklmnopqrstuvwxyz\n",
     "1\n  goto target of abcdefghijklmnop not found\n"},
    {"command plant missing", "select p1.pea\nstart: fire p1\nshoot p3\n",
     "3\n  plant target of p3 not found\n"},
    {"run-time place beyond column 10", "select p1.pea\nstart: place p1 2, 11\n",
     "2\n  place target of p1 (2, 11) is invalid\n"
     "  valid range for placement is ([1-5], [1-10]), and (1, 1) is also not allowed\n"},
    {"run-time place to column minus zero", "select p1.pea\nstart: place p1 2, -00\n",
     "2\n  place target of p1 (2, 0) is invalid\n"
     "  valid range for placement is ([1-5], [1-10]), and (1, 1) is also not allowed\n"},
    {"run-time place at the reserved cell", "select p1.pea\nstart: move p1 1, 1\n",
     "2\n  place target of p1 (1, 1) is invalid\n"
     "  valid range for placement is ([1-5], [1-10]), and (1, 1) is also not allowed\n"},
    {"second start line", "select p1.pea\nstart: fire p1\nstart: fire p1\n",
     "3\n  duplicate command label of start\n"},
    {"first duplicate pair by the earlier label",
     "start: goto a\na: goto b\nb: goto a\nb: goto a\na: goto a\n",
     "5\n  duplicate command label of a\n"},
    {"a label used three times is reported at its second use",
     "start: goto a\na: goto a\nb: goto a\na: goto a\na: goto b\n",
     "4\n  duplicate command label of a\n"},
    {"plant errors come before duplicate labels", "start: goto start\nstart: fire p9\n",
     "2\n  plant target of p9 not found\n"},
    // Reading.
    {"skipped lines are counted", "# a\n# b\n\nselect p1.nothing\n", "4\n  invalid plant type\n"},
    {"long line continues as the next line", kLongLine,
     "2\n  before Start:, all commands must be place/move\n  command was " + std::string(44, 'z') +
         "\n\n"},
    {"upper case is lower-cased in messages", "Start: Fire P1 NOW\n",
     "1\n  plant target of p1 not found\n"},
};

// Every compile that fails ends with an exit status, so these runs go through harness::startUp in
// the scratch directory. Its ProcessResult returns stdout, stderr and the status to be compared.
ProcessResult compileInChild(const harness::Scratch& s, const std::vector<std::string>& args) {
    return harness::startUp(s.dir, args);
}

// A fresh Scratch for each case keeps one case's files out of the next. The stderr text and the
// status 7 are the same for every case, so only stdout tells the cases apart.
TEST(TeamCompiler, ErrorsPrintLineAndDetailAndExitWith7) {
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        harness::Scratch s;
        s.write("w.zom", c.zombies);
        s.write("t.qtm", c.team);
        // Only one team file follows -Z here, so the error under test is the first one this single
        // file produces.
        const ProcessResult r = compileInChild(s, {"-Z", "w.zom", "t.qtm"});
        EXPECT_EQ(r.out, "Error compiling t.qtm, line " + c.expected);
        EXPECT_EQ(r.err, fatalText("Error: t.qtm player file is invalid\n", 7));
        EXPECT_EQ(r.status, 7);
    }
}

// a.qtm and b.qtm compile, and then c.qtm fails in the post-pass. The error names c.qtm rather
// than the first file. Without -D, nothing about the files that compiled earlier reaches stdout.
TEST(TeamCompiler, LaterTeamsReportTheirOwnFile) {
    harness::Scratch s;
    s.write("w.zom", "budget 1000\n");
    s.write("a.qtm", "");
    s.write("b.qtm", "select p1.pea\n");
    s.write("c.qtm", "start: goto x\n");
    const ProcessResult r = compileInChild(s, {"-Z", "w.zom", "a.qtm", "b.qtm", "c.qtm", "a.qtm"});
    EXPECT_EQ(r.out, "Error compiling c.qtm, line 1\n  goto target of x not found\n");
    EXPECT_EQ(r.err, fatalText("Error: c.qtm player file is invalid\n", 7));
    EXPECT_EQ(r.status, 7);
}

// A FIFO without a writer is refused at once, never waited for.
TEST(TeamCompiler, MissingFileDirectoryFifoOrSocketIsNotFound) {
    // With -D 2 the compiler announces each file, which shows the two a.qtm files compiled before
    // the failing third file. The run then stops: the fourth a.qtm is never announced. A missing
    // file exits with 4, while a file that exists but is invalid exits with 7.
    harness::Scratch s;
    s.write("w.zom", "budget 1000\n");
    s.write("a.qtm", "");
    // A directory carries the .qtm name, so only the file type decides the outcome, not the name.
    mkdir(s.path("teams.qtm").c_str(), 0755);
    s.fifo("pipe.qtm");
    s.socket("socket.qtm");
    for (const char* name : {"missing.qtm", "teams.qtm", "pipe.qtm", "socket.qtm"}) {
        SCOPED_TRACE(name);
        const ProcessResult r =
            compileInChild(s, {"-D", "2", "-Z", "w.zom", "a.qtm", "a.qtm", name, "a.qtm"});
        EXPECT_EQ(r.out, std::string("Compiling zombie file w.zom\nCompiling team file a.qtm\n"
                                     "Compiling team file a.qtm\nCompiling team file ") +
                             name + "\n");
        EXPECT_EQ(r.err, fatalText(std::string("Error: ") + name + " player file not found\n", 4));
        EXPECT_EQ(r.status, 4);
    }
}

// A character device is read like a file: /dev/null is an empty team file.
TEST(TeamCompiler, DevNullIsAnEmptyTeamFile) {
    // harness::compile builds the Game inside the test process and returns it, so the test can
    // check team fields directly instead of parsing output.
    harness::Scratch s;
    s.write("w.zom", "budget 1000\n");
    auto game = harness::compile(
        {"-Z", s.path("w.zom"), "/dev/null", "/dev/null", "/dev/null", "/dev/null"});
    ASSERT_TRUE(game);
    // The team name is the path with its last four characters dropped. "/dev/null" has nine
    // characters, so it becomes "/dev/".
    EXPECT_EQ(game->teams[0].name, "/dev/");
    EXPECT_TRUE(game->teams[0].program.empty());
    EXPECT_TRUE(game->plants[0].empty());
}

// Reading /proc/self/mem from offset 0 fails: a read error that is neither a line nor the end.
TEST(TeamCompiler, ReadErrorEndsTheCompile) {
    harness::Scratch s;
    s.write("w.zom", "budget 1000\n");
    const ProcessResult r = compileInChild(s, {"-Z", "w.zom", "/proc/self/mem"});
    EXPECT_EQ(r.out, "Error compiling /proc/self/mem, line 1\n  read error\n");
    EXPECT_EQ(r.err, fatalText("Error: /proc/self/mem player file is invalid\n", 7));
    EXPECT_EQ(r.status, 7);
}

// In-process compiles of team 0's file; the other three teams get an empty file.
struct Compiled {
    // Owns the files for as long as the Game built from them is in use.
    harness::Scratch s;
    // Null when the compile fails, so each test asserts it before calling program() or plant().
    std::unique_ptr<Game> game;

    // Team 0 reads `team` from a file named `name`, and teams 1 to 3 all share the empty e.qtm. A
    // failing team 0 therefore shows up as a null game.
    explicit Compiled(const std::string& team, const std::string& zombies = "budget 1000\n",
                      const std::string& name = "t.qtm") {
        s.write("w.zom", zombies);
        s.write("e.qtm", "");
        s.write(name, team);
        game = harness::compile({"-Z", s.path("w.zom"), s.path(name), s.path("e.qtm"),
                                 s.path("e.qtm"), s.path("e.qtm")});
    }
    // Dereferences game without a check.
    const std::vector<Instruction>& program() const { return game->teams[0].program; }
    // Uses at(), so an index past team 0's plants throws instead of reading beyond the vector.
    const Plant& plant(size_t i) const { return game->plants[0].at(i); }
};

// A label fills a fixed array of kLabelSize bytes and has no terminator when it uses all of them.
// strnlen stops at the first zero byte or at kLabelSize, whichever comes first.
std::string labelText(const Label& label) {
    return std::string(label.data(), strnlen(label.data(), kLabelSize));
}

TEST(TeamCompiler, CompilesTheSmallExample) {
    Compiled c("select p1.peashooter\nuse p2.snowpea\nplace p1 3, 2\n"
               "start: if p1.ready, fire p1\nif p2.free, shoot p2\ngoto start\n");
    ASSERT_TRUE(c.game);
    const Game& g = *c.game;
    EXPECT_EQ(g.teams[0].spent, 275);
    ASSERT_EQ(g.plants[0].size(), 2u);
    EXPECT_EQ(c.plant(0).type, PlantType::Peashooter);
    EXPECT_EQ(c.plant(0).id, 1);
    EXPECT_EQ(c.plant(0).state, PlantState::Placed);
    // An initial placement is stored zero-based: "place p1 3, 2" becomes row 2, column 1.
    EXPECT_EQ(c.plant(0).row, 2);
    EXPECT_EQ(c.plant(0).column, 1);
    EXPECT_EQ(c.plant(1).type, PlantType::SnowPea);
    EXPECT_EQ(c.plant(1).state, PlantState::Selected);
    EXPECT_EQ(c.plant(1).row, kRowUnplaced);
    // The total over every cell of team 0's board must be 1. The snow pea was selected but never
    // placed, so it marks no cell.
    int marked = 0;
    for (auto& row : g.board[0])
        for (uint8_t cell : row) marked += cell;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(g.board[0][2][1], 1);

    ASSERT_EQ(c.program().size(), 3u);
    const Instruction& s0 = c.program()[0];
    EXPECT_TRUE(s0.hasLabel);
    EXPECT_EQ(labelText(s0.label), "start");
    EXPECT_TRUE(s0.hasCondition);
    EXPECT_TRUE(s0.conditionOnPlant);
    EXPECT_FALSE(s0.negated);
    EXPECT_EQ(s0.conditionPlantId, 1);
    EXPECT_EQ(s0.condition, Condition::Ready);
    EXPECT_EQ(s0.command, CommandKind::Fire);
    EXPECT_EQ(s0.plantId, 1);
    EXPECT_EQ(s0.line, 4u);
    const Instruction& s1 = c.program()[1];
    EXPECT_FALSE(s1.hasLabel);
    EXPECT_EQ(s1.condition, Condition::Ready); // "free" is found in row Ready first
    EXPECT_EQ(s1.plantId, 2);
    const Instruction& s2 = c.program()[2];
    EXPECT_EQ(s2.command, CommandKind::Goto);
    EXPECT_FALSE(s2.hasCondition);
    EXPECT_EQ(labelText(s2.gotoLabel), "start");
    // A goto stores the index of the labelled statement. "start" is statement 0.
    EXPECT_EQ(s2.opts[0], 0);
    EXPECT_EQ(s2.line, 6u);
}

// Reserves the whole length first, because this is used to build texts of tens of thousands of
// lines.
std::string repeated(const std::string& line, int count) {
    std::string text;
    text.reserve(line.size() * count);
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

// 2000 labels l1 .. l2000 on statements 1 .. 2000; statement i jumps to l((7i mod 2000) + 1).
std::string manyLabels() {
    // This is statement 0, and label li sits on statement i, so a goto to li compiles to opts[0]
    // == i.
    std::string text = "start: goto l2000\n";
    for (int i = 1; i <= 2000; ++i)
        text += "l" + std::to_string(i) + ": goto l" + std::to_string(i * 7 % 2000 + 1) + "\n";
    return text;
}

TEST(TeamCompiler, GotosFindTheirLabelsInLongPrograms) {
    Compiled c(manyLabels());
    ASSERT_TRUE(c.game);
    ASSERT_EQ(c.program().size(), 2001u);
    // Worked examples: statement 0 goes to l2000, giving 2000. For i = 1, 7 % 2000 + 1 gives 8.
    // For i = 286, 2002 % 2000 + 1 gives 3. For i = 2000, 14000 % 2000 + 1 gives 1.
    EXPECT_EQ(c.program()[0].opts[0], 2000);
    EXPECT_EQ(c.program()[1].opts[0], 8);
    EXPECT_EQ(c.program()[286].opts[0], 3);
    EXPECT_EQ(c.program()[2000].opts[0], 1);
    for (int i = 1; i <= 2000; ++i) ASSERT_EQ(c.program()[i].opts[0], i * 7 % 2000 + 1) << i;

    // Of two repeated labels the earlier-declared one is reported, at its second use.
    harness::Scratch s;
    s.write("w.zom", "budget 1000\n");
    s.write("t.qtm", manyLabels() + "l1500: goto start\nl40: goto start\nl1500: goto start\n");
    const ProcessResult r = compileInChild(s, {"-Z", "w.zom", "t.qtm"});
    EXPECT_EQ(r.out, "Error compiling t.qtm, line 2003\n  duplicate command label of l40\n");
    EXPECT_EQ(r.status, 7);
}

// The 16-bit program counter names statements 0 to 65534 and, with 65535, the end of the
// program: 65535 statements compile, the next one is refused at its line.
TEST(TeamCompiler, ProgramHoldsAtMost65535Statements) {
    Compiled full("start: goto last\n" + repeated("goto start\n", 65533) + "last: goto start\n");
    ASSERT_TRUE(full.game);
    ASSERT_EQ(full.program().size(), 65535u);
    EXPECT_EQ(full.program()[0].opts[0], 65534);
    EXPECT_EQ(full.program()[65534].line, 65535u);

    harness::Scratch s;
    s.write("w.zom", "budget 1000\n");
    s.write("t.qtm",
            "select p1.pea\nstart: goto far\n" + repeated("fire p1\n", 65540) + "far: goto far\n");
    const ProcessResult r = compileInChild(s, {"-Z", "w.zom", "t.qtm"});
    EXPECT_EQ(r.out, "Error compiling t.qtm, line 65537\n"
                     "  too many commands - a team program holds at most 65535\n");
    EXPECT_EQ(r.err, fatalText("Error: t.qtm player file is invalid\n", 7));
    EXPECT_EQ(r.status, 7);
}

// A budget of 1 with empty team files, so only the names are under test.
TEST(TeamCompiler, TeamNameIsTheFileNameWithoutExtension) {
    harness::Scratch s;
    s.write("w.zom", "budget 1\n");
    for (const char* name : {"default.qtm", "Alpha.QTM", "ab.q", "AB"}) s.write(name, "");
    mkdir(s.path("Teams").c_str(), 0755);
    s.write("Teams/Alpha.qtm", "");
    // Runs on the compiled Game inside the started process. Its printf output is captured in `out`
    // along with the compiler's own output.
    auto names = [](Game& g) {
        for (const Team& team : g.teams) std::printf("%s|", team.name.c_str());
    };
    // A name of four characters or fewer has no extension to drop and is kept whole.
    EXPECT_EQ(
        harness::startUp(s.dir, {"-Z", "w.zom", "default.qtm", "Alpha.QTM", "ab.q", "AB"}, names)
            .out,
        "default|alpha|ab.q|ab|");
    // Only one team file is given. The other three teams are named "default", and the directory
    // part of the path stays in the lower-cased name.
    EXPECT_EQ(harness::startUp(s.dir, {"-Z", "w.zom", "Teams/Alpha.qtm"}, names).out,
              "teams/alpha|default|default|default|");
}

// Two portals cost exactly the budget of 1000 and still compile. An empty team compiles even with
// a budget of 0. Compare the "budget minus zero" error case, where a single pea is over a budget
// of 0.
TEST(TeamCompiler, BudgetIsInclusive) {
    Compiled exact("select p1.portal\nselect p2.portal\n");
    ASSERT_TRUE(exact.game);
    EXPECT_EQ(exact.game->teams[0].spent, 1000);
    Compiled empty("", "budget 0\n");
    ASSERT_TRUE(empty.game);
    EXPECT_EQ(empty.game->teams[0].spent, 0);
}

TEST(TeamCompiler, PortalVariantsPickThePartnerBoard) {
    harness::Scratch s;
    // At 500 per portal, four portals cost 2000, so the budget must be 2000 for this team to
    // compile.
    s.write("w.zom", "budget 2000\n");
    s.write("p.qtm",
            "select p1.portal\nselect p2.h_portal\nselect p3.v_portal\nselect p4.d_portal\n");
    const std::string p = s.path("p.qtm");
    auto game = harness::compile({"-Z", s.path("w.zom"), p, p, p, p});
    ASSERT_TRUE(game);
    // One row per team, in the order portal, h_portal, v_portal, d_portal. Checked row by row:
    // portal and h_portal pair team t with (t + 2) mod 4, v_portal with t xor 1, and d_portal with
    // 3 − t.
    const int expected[kTeams][4] = {{2, 2, 1, 3}, {3, 3, 0, 2}, {0, 0, 3, 1}, {1, 1, 2, 0}};
    for (int t = 0; t < kTeams; ++t) {
        ASSERT_EQ(game->plants[t].size(), 4u) << "team " << t;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(game->plants[t][i].type, PlantType::Portal);
            EXPECT_EQ(game->plants[t][i].partnerTeam, expected[t][i])
                << "team " << t << " p" << i + 1;
        }
    }
}

// This covers several spellings. "ifready" needs no space after "if", and "not" may be joined to
// the condition. Upper case and runs of blanks are accepted, and a tab may come before a label and
// after its colon. A statement with no "if" gets Always.
TEST(TeamCompiler, ConditionForms) {
    Compiled c(
        "select p1.pea\nstart: if not p1.hit, fire p1\n"
        "ifready, fire p1\nif notready, fire p1\nif alive, fire p1\n"
        "if p1.eaten, fire p1\nIF NOT P1.Free,   Shoot P1\n\tx:\tif never,fire p1\nfire p1\n");
    ASSERT_TRUE(c.game);
    struct Expect {
        bool hasCondition, negated, onPlant;
        Condition condition;
    };
    const Expect expect[] = {
        {true, true, true, Condition::Hit},     {true, false, false, Condition::Ready},
        {true, true, false, Condition::Ready},  {true, false, false, Condition::Alive},
        {true, false, true, Condition::Eaten},  {true, true, true, Condition::Ready},
        {true, false, false, Condition::Never}, {false, false, false, Condition::Always},
    };
    ASSERT_EQ(c.program().size(), std::size(expect));
    for (size_t i = 0; i < std::size(expect); ++i) {
        SCOPED_TRACE(i);
        const Instruction& s = c.program()[i];
        EXPECT_EQ(s.hasCondition, expect[i].hasCondition);
        EXPECT_EQ(s.negated, expect[i].negated);
        EXPECT_EQ(s.conditionOnPlant, expect[i].onPlant);
        // A condition not tied to a plant keeps plant ID 0.
        EXPECT_EQ(s.conditionPlantId, expect[i].onPlant ? 1 : 0);
        EXPECT_EQ(s.condition, expect[i].condition);
        EXPECT_EQ(s.command, CommandKind::Fire);
    }
}

// Every command is picked by a keyword at the start of its word. "fires", "shooting" and "bite"
// become Fire, "useful" becomes Select, "moved" becomes Place, and "loop" and "jump" become Goto.
// Any words after the plant are ignored.
TEST(TeamCompiler, CommandsMatchByKeywordPrefix) {
    // The last command word has 15 characters, the most a word may have.
    Compiled c("select p1.pea\nstart: fires p1\nshooting p1\nbite p1 now\nuseful p1 9, 99\n"
               "moved p1 5, 10\nloop start\njump later\nlater: goto start\nfireeeeeeeeeeee p1\n");
    ASSERT_TRUE(c.game);
    const CommandKind kinds[] = {CommandKind::Fire,   CommandKind::Fire,  CommandKind::Fire,
                                 CommandKind::Select, CommandKind::Place, CommandKind::Goto,
                                 CommandKind::Goto,   CommandKind::Goto,  CommandKind::Fire};
    ASSERT_EQ(c.program().size(), std::size(kinds));
    for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(c.program()[i].command, kinds[i]) << i;
    // A Select statement keeps its options unchecked; a Place keeps them as written.
    EXPECT_EQ(c.program()[3].opts, (std::array<uint16_t, 2>{9, 99}));
    // A run-time Place keeps its numbers as written, one-based, unlike the initial placement,
    // which stores them zero-based.
    EXPECT_EQ(c.program()[4].opts, (std::array<uint16_t, 2>{5, 10}));
    // Goto targets, forward references included.
    EXPECT_EQ(c.program()[5].opts[0], 0);
    // "jump later" refers to a label declared on a later line, statement 7, and it still resolves.
    EXPECT_EQ(c.program()[6].opts[0], 7);
    EXPECT_EQ(c.program()[7].opts[0], 0);
    // A goto names no plant, so its plant ID stays 0.
    EXPECT_EQ(c.program()[7].plantId, 0);
}

TEST(TeamCompiler, LabelsKeepSixteenCharacters) {
    // Only the first 16 characters of a label are kept. "abcdefghijklmnopXYZ" and
    // "abcdefghijklmnopQRS" therefore match, and the goto resolves to statement 1.
    Compiled ok("select p1.pea\nstart: goto abcdefghijklmnopXYZ\nabcdefghijklmnopQRS: goto start\n"
                "  spaced label : fire p1\n");
    ASSERT_TRUE(ok.game);
    ASSERT_EQ(ok.program().size(), 3u);
    EXPECT_EQ(ok.program()[0].opts[0], 1);
    // Compares the full array: the 16 characters fill it with no terminator.
    EXPECT_EQ(std::string(ok.program()[1].label.data(), kLabelSize), "abcdefghijklmnop");
    // The leading blanks are dropped, but the blank before the colon stays in the label. That is
    // why "loop : ..." cannot be reached by "goto loop" in the error cases.
    EXPECT_EQ(labelText(ok.program()[2].label), "spaced label ");
}

TEST(TeamCompiler, InitialPlacementRules) {
    // Placing a plant again moves it and frees its old cell. Column 12 is accepted at initial
    // placement, whereas a run-time place is refused past column 10.
    Compiled c(kTwo + "place p1 2, 2\nplace p1 3, 4\nplace p2 2, 12\nplace p2 5, 1\n");
    ASSERT_TRUE(c.game);
    const Game& g = *c.game;
    EXPECT_EQ(g.board[0][1][1], 0); // freed by the second placement of p1
    EXPECT_EQ(g.board[0][2][3], 1);
    // p2 was first placed at column 12, then moved to row 5, column 1, so its first cell is free
    // again.
    EXPECT_EQ(g.board[0][1][11], 0);
    EXPECT_EQ(g.board[0][4][0], 1);
    EXPECT_EQ(c.plant(0).row, 2);
    EXPECT_EQ(c.plant(0).column, 3);
    EXPECT_EQ(c.plant(1).row, 4);
    EXPECT_EQ(c.plant(1).column, 0);
    EXPECT_TRUE(c.program().empty()); // no start line, no program
}

TEST(TeamCompiler, LineEndsCaseAndHighBytes) {
    // Non-ASCII bytes are kept in a label and match the goto that names it. The stray bytes after
    // "fire p1" are ignored.
    const std::string lf = "Select P1.PeaShooter\nplace p1 2, 3\nstart: if p1.ready, fire p1\n"
                           "\xC3\xA9t\xC3\xA9: fire p1 \xFF\xFE\ngoto \xC3\xA9t\xC3\xA9\n";
    std::string crlf;
    // Builds the same text with CRLF line ends. Each statement must compile the same way as with
    // LF, including its line number.
    for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    Compiled a(lf), b(crlf);
    ASSERT_TRUE(a.game);
    ASSERT_TRUE(b.game);
    ASSERT_EQ(a.program().size(), 3u);
    ASSERT_EQ(b.program().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Instruction &x = a.program()[i], &y = b.program()[i];
        EXPECT_EQ(x.label, y.label);
        EXPECT_EQ(x.gotoLabel, y.gotoLabel);
        EXPECT_EQ(x.command, y.command);
        EXPECT_EQ(x.condition, y.condition);
        EXPECT_EQ(x.plantId, y.plantId);
        EXPECT_EQ(x.opts, y.opts);
        EXPECT_EQ(x.line, y.line);
    }
    EXPECT_EQ(a.program()[2].opts[0], 1);
}

TEST(TeamCompiler, SamePlantIdOnDifferentTeams) {
    // A budget of 100 is exactly one pea, so every team's spend must equal it.
    harness::Scratch s;
    s.write("w.zom", "budget 100\n");
    s.write("a.qtm", "select p1.pea\nplace p1 2, 2\n");
    const std::string a = s.path("a.qtm");
    // All four teams read the same file. Each team gets its own plant list, board and spend, and
    // p1 on one team does not clash with p1 on another.
    auto game = harness::compile({"-Z", s.path("w.zom"), a, a, a, a});
    ASSERT_TRUE(game);
    for (int t = 0; t < kTeams; ++t) {
        ASSERT_EQ(game->plants[t].size(), 1u);
        EXPECT_EQ(game->plants[t][0].team, t);
        EXPECT_EQ(game->board[t][1][1], 1);
        EXPECT_EQ(game->teams[t].spent, 100);
    }
}

TEST(TeamCompiler, ProgramTableAboveDebug50) {
    harness::Scratch s;
    s.write("w.zom", "budget 1000\n");
    s.write("e.qtm", "");
    s.write("t.qtm", "select p1.pea\nselect p2.chomper\nselect p12.nut\n"
                     "start: if not p12.ready, fire p1\nif winning, bite p2\n"
                     "abcdefghijklmnopqrst: move p1 3, 4\nif not dead, useful p2 5, 6\n"
                     "x: if p2.passed, goto start\ngoto abcdefghijklmnopzzz\n");
    // Any debug level above 50 prints a table of the compiled program after each team file, and
    // prints the configuration at the end.
    const ProcessResult r =
        harness::startUp(s.dir, {"-D", "51", "-Z", "w.zom", "t.qtm", "e.qtm", "e.qtm", "e.qtm"});
    // In the IF? column, a condition on a plant shows that plant's ID (12 and 2 below), while
    // other statements show yes or no. Labels longer than 16 characters are cut to 16.
    const std::string header =
        "\nCommands are as follows: \n"
        "   ID    | LINE |   LABEL   | IF? | NOT? |   PRED   |   CMD   | PLNT | OPTS  \n";
    // A team file with no statements prints the header followed by just a blank line.
    const std::string empty = "Compiling team file e.qtm\n" + header + "\n";
    // The zombie table prints its header with no rows, since w.zom sets only a budget, and the
    // configuration reports 0 zombies. In cmd-005, "goto abcdefghijklmnopzzz" resolves to
    // statement 2 through the shared first 16 characters.
    EXPECT_EQ(
        r.out,
        "Compiling zombie file w.zom\n"
        "\nCommands are as follows: \n"
        "   ID    |   TYPE  | LANE  |  DELAY |  \n"
        "\n"
        "Compiling team file t.qtm\n" +
            header +
            "cmd-000: |    4 |     start |  12 |  yes |    ready |    fire |    1 | [0, 0]\n"
            "cmd-001: |    5 |      none | yes |   no |  winning |    fire |    2 | [0, 0]\n"
            "cmd-002: |    6 | abcdefghijklmnop |  no |   no |   always |   place |    1 | [3, 4]\n"
            "cmd-003: |    7 |      none | yes |  yes |     dead |  select |    2 | [5, 6]\n"
            "cmd-004: |    8 |         x |   2 |   no |   passed |    goto |    0 | [0, 0]\n"
            "cmd-005: |    9 |      none |  no |   no |   always |    goto |    0 | [2, 0]\n"
            "\n" +
            empty + empty + empty +
            "\nCurrent configuration information:\n"
            "\tDebug level:           51\n"
            "\tScreen pixel width:  1920\n"
            "\tScreen pixel height: 1080\n"
            "\tTeam 0 file name:            t.qtm\n"
            "\tTeam 1 file name:            e.qtm\n"
            "\tTeam 2 file name:            e.qtm\n"
            "\tTeam 3 file name:            e.qtm\n"
            "\tZombie file name:            w.zom\n"
            "\tNumber of zombies: 0\n\n");
    // A compile that succeeds exits with status 0, even when the table is printed.
    EXPECT_EQ(r.status, 0);
}

} // namespace
