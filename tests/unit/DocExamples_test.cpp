// The team-file and zombie-file examples of README.md and docs/ compile as written with the
// real compilers, and the reference names every word of the script vocabulary.
//
// An example is a fenced code block with the info string qtm (a team file) or zom (a zombie
// file). One whose first line is "# error <code> ..." shows a mistake on purpose and must end
// with that exit status, and with "# error <code> at line <n> ..." its compile error must name
// that line; every other one must compile. Every code block carries an info string, so that
// an example cannot slip past as an indented block or a bare fence.
#include "CompileHarness.h"

#include "match/Vocabulary.h"

#include <dirent.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

const std::string kSourceDir = QUORVINE_SOURCE_DIR;
const std::string kExamples = QUORVINE_EXAMPLES;

enum class Kind { Team, Zombie };

struct Block {
    std::string where; // file:line of the opening fence
    Kind kind;
    std::string text;
};

struct Scan {
    std::vector<Block> blocks;
    std::vector<std::string> problems;
};

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// The fence (a run of three or more backticks or tildes after at most three blanks) that opens
// or closes a fenced block, or "" when the line is none.
std::string fenceOf(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || start > 3) return "";
    const char c = line[start];
    if (c != '`' && c != '~') return "";
    const size_t end = line.find_first_not_of(c, start);
    const size_t length = (end == std::string::npos ? line.size() : end) - start;
    return length >= 3 ? std::string(length, c) : "";
}

// The first word after the opening fence.
std::string infoWord(const std::string& line, const std::string& fence) {
    std::istringstream rest(line.substr(line.find(fence) + fence.size()));
    std::string word;
    rest >> word;
    return word;
}

Scan scanMarkdown(const std::string& name, const std::string& markdown) {
    Scan scan;
    std::istringstream in(markdown);
    std::string line;
    std::string fence; // the open fence, "" outside fenced blocks
    std::optional<Block> block;
    bool previousBlank = true;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = name + ":" + std::to_string(number);
        if (fence.empty()) {
            fence = fenceOf(line);
            if (!fence.empty()) {
                const std::string info = infoWord(line, fence);
                if (info.empty())
                    scan.problems.push_back(where + ": a code block without an info string");
                else if (info == "qtm" || info == "zom")
                    block = Block{where, info == "qtm" ? Kind::Team : Kind::Zombie, ""};
            } else if (previousBlank && !isBlank(line) &&
                       (line.starts_with("    ") || line.starts_with("\t"))) {
                scan.problems.push_back(where + ": an indented code block; fence it with an info "
                                                "string (qtm, zom, sh ...)");
            }
        } else if (const std::string close = fenceOf(line);
                   !close.empty() && close[0] == fence[0] && close.size() >= fence.size() &&
                   isBlank(line.substr(line.find(close) + close.size()))) {
            if (block) scan.blocks.push_back(*block);
            block.reset();
            fence.clear();
        } else if (block) {
            block->text += line + "\n";
        }
        previousBlank = isBlank(line);
    }
    if (!fence.empty()) scan.problems.push_back(name + ": a code block that is never closed");
    return scan;
}

// What a block's first line "# error <code> [at line <n>] ..." asks for: the exit status (0
// without a marker, -1 for a marker without a code) and the line that the compile error
// names (0 when the marker names none).
struct Expected {
    int status = 0;
    long line = 0;
};

Expected expectedEnd(const std::string& text) {
    const std::string marker = "# error";
    if (!text.starts_with(marker)) return {};
    const char* digits = text.c_str() + marker.size();
    char* end = nullptr;
    const long code = std::strtol(digits, &end, 10);
    if (end == digits || code <= 0) return {-1};
    const std::string atLine = " at line ";
    long line = 0;
    if (std::string_view(end).starts_with(atLine))
        line = std::strtol(end + atLine.size(), nullptr, 10);
    return {static_cast<int>(code), line};
}

// A plant a team fires does nothing unless it stands on the board: after the compile, a line
// for each plant the first team fires that is neither placed before the match nor by a
// statement of its program.
const std::string kNeverPlaced = "which it never places";

void printPlantsFiredButNeverPlaced(Game& game) {
    const std::vector<Instruction>& program = game.teams[0].program;
    const auto placed = [&](uint16_t id) {
        const bool before =
            std::any_of(game.plants[0].begin(), game.plants[0].end(), [&](const Plant& p) {
                return p.id == id && p.state != PlantState::Selected;
            });
        return before || std::any_of(program.begin(), program.end(), [&](const Instruction& i) {
                   return i.command == CommandKind::Place && i.plantId == id;
               });
    };
    std::vector<uint16_t> named;
    for (const Instruction& i : program) {
        if (i.command != CommandKind::Fire || placed(i.plantId) ||
            std::find(named.begin(), named.end(), i.plantId) != named.end())
            continue;
        named.push_back(i.plantId);
        std::printf("fires p%u, %s\n", static_cast<unsigned>(i.plantId), kNeverPlaced.c_str());
    }
}

// Compiles the block with the game's start-up in a child process: a team example as all four
// teams against the default wave, a zombie example against the default team.
ProcessResult compileBlock(const Block& block) {
    harness::Scratch s;
    s.write("default.qtm", readFile(kExamples + "/default.qtm"));
    s.write("default.zom", readFile(kExamples + "/default.zom"));
    if (block.kind == Kind::Team) {
        s.write("example.qtm", block.text);
        return harness::startUp(
            s.dir,
            {"-Z", "default.zom", "example.qtm", "example.qtm", "example.qtm", "example.qtm"},
            printPlantsFiredButNeverPlaced);
    }
    s.write("example.zom", block.text);
    return harness::startUp(s.dir, {"-Z", "example.zom", "default.qtm"});
}

// What is wrong with the examples of one markdown file, one entry per fault, each beginning
// with the file and line.
std::vector<std::string> checkMarkdown(const std::string& name, const std::string& markdown,
                                       Scan* scanned = nullptr) {
    Scan scan = scanMarkdown(name, markdown);
    std::vector<std::string> problems = scan.problems;
    for (const Block& block : scan.blocks) {
        const char* kind = block.kind == Kind::Team ? "team" : "zombie";
        const auto [expected, line] = expectedEnd(block.text);
        if (expected < 0) {
            problems.push_back(block.where + ": " + kind +
                               " example marked as an error without an exit code");
            continue;
        }
        const ProcessResult r = compileBlock(block);
        const std::string output = "\n" + r.out + r.err;
        if (r.status != expected)
            problems.push_back(block.where + ": " + kind + " example ends with exit status " +
                               std::to_string(r.status) + ", expected " + std::to_string(expected) +
                               output);
        else if ((expected == 7 || expected == 8) &&
                 r.out.find("Error compiling") == std::string::npos)
            problems.push_back(block.where + ": " + kind +
                               " example fails without a compile error" + output);
        else if (line > 0 &&
                 r.out.find(", line " + std::to_string(line) + "\n") == std::string::npos)
            problems.push_back(block.where + ": " + kind + " example fails at another line than " +
                               std::to_string(line) + output);
        for (size_t at = r.out.find(kNeverPlaced); expected == 0 && at != std::string::npos;
             at = r.out.find(kNeverPlaced, at + 1)) {
            const size_t start = r.out.rfind('\n', at) + 1;
            problems.push_back(block.where + ": " + kind + " example " +
                               r.out.substr(start, at + kNeverPlaced.size() - start));
        }
    }
    if (scanned) *scanned = std::move(scan);
    return problems;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(DocExamples, CheckerReportsEachFaultAtItsLine) {
    struct Case {
        const char* name;
        std::string markdown;
        std::vector<std::string> problems; // each the start of a reported fault, in order
    };
    const Case cases[] = {
        {"team file with a colon in a trailing comment",
         "Text.\n\n```qtm\nselect p1.peashooter\nstart: if p1.ready, fire p1\n"
         "if p1.dead, shoot p1   # conditions: always never\ngoto start\n```\n",
         {"x.md:3: team example ends with exit status 7, expected 0\n"
          "Error compiling example.qtm, line 3\n"
          "  invalid command of always never\n"}},
        {"zombie file with an indented comment",
         "```zom\nbudget 2000\nselect cone 1\nplace 2, 3000   # lane\n                # "
         "delay\n```\n",
         {"x.md:1: zombie example ends with exit status 8, expected 0\n"
          "Error compiling example.zom, line 4\n"}},
        {"trailing text without a colon is ignored",
         "```qtm\nselect p1.pea   # a pea\nplace p1 3, 2   # row 3\nstart: fire p1   # fire\n"
         "goto start   # again\n```\n"
         "```zom\nbudget 2000   # money\nselect cone 1   # one\nplace 2, 0   # now\n```\n",
         {}},
        {"an error shown on purpose",
         "```qtm\n# error 7: the comment does not start the line\nselect p1.pea\n  # note\n```\n",
         {}},
        {"an error example that compiles",
         "```zom\n# error 8\nbudget 2000\n```\n",
         {"x.md:1: zombie example ends with exit status 0, expected 8\n"}},
        {"an error example with another exit status",
         "```zom\n# error 7\nbudget 2000 x\nday\n```\n",
         {"x.md:1: zombie example ends with exit status 8, expected 7\n"}},
        {"an error at the line it names",
         "```qtm\n# error 7 at line 3: the comment does not start the line\nselect p1.pea\n"
         "  # note\n```\n",
         {}},
        {"an error at another line than the one named",
         "```qtm\n# error 7 at line 2: the comment does not start the line\nselect p1.pea\n"
         "  # note\n```\n",
         {"x.md:1: team example fails at another line than 2\nError compiling example.qtm, line "
          "3\n"}},
        {"an error marker without a code",
         "```qtm\n# error: no code\n```\n",
         {"x.md:1: team example marked as an error without an exit code"}},
        {"other code blocks are not compiled",
         "```sh\ntools/play.sh\n```\n~~~text\nplace\n~~~\n",
         {}},
        {"a bare fence and an indented block",
         "Play:\n\n    select p1.pea\n    start: fire p1\n\n```\nbudget 5\n```\n",
         {"x.md:3: an indented code block", "x.md:6: a code block without an info string"}},
        {"an indented line inside a fence is the block's text",
         "````qtm\nselect p1.pea\n\n    # indented, and not a comment\n````\n",
         {"x.md:1: team example ends with exit status 7, expected 0\n"}},
        {"plants fired but never placed",
         "```qtm\nselect p1.peashooter\nselect p2.snowpea\nselect p3.repeater\n"
         "select p4.chomper\nplace p1 3, 2\nstart: fire p1\nfire p2\nshoot p2\nbite p4\n"
         "place p4 2, 5\nfire p3\ngoto start\n```\n",
         {"x.md:1: team example fires p2, which it never places",
          "x.md:1: team example fires p3, which it never places"}},
        {"a fence that is never closed",
         "```qtm\nselect p1.pea\n",
         {"x.md: a code block that is never closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = checkMarkdown("x.md", c.markdown);
        ASSERT_EQ(problems.size(), c.problems.size()) << joined(problems);
        for (size_t i = 0; i < problems.size(); ++i)
            EXPECT_TRUE(problems[i].starts_with(c.problems[i])) << problems[i];
    }
}

std::vector<std::string> docsFiles() {
    std::vector<std::string> names;
    if (DIR* dir = opendir((kSourceDir + "/docs").c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 3 && name.ends_with(".md")) names.push_back("docs/" + name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DocExamples, ReadmeAndDocsExamplesCompileAsWritten) {
    std::vector<std::string> problems;
    // Team and zombie examples of README.md, then of docs/: none may be missing, so that a
    // renamed fence cannot leave the check with nothing to do.
    int counts[2][2] = {};
    std::vector<std::string> files = docsFiles();
    files.insert(files.begin(), "README.md");
    for (const std::string& file : files) {
        Scan scan;
        const std::vector<std::string> found =
            checkMarkdown(file, readFile(kSourceDir + "/" + file), &scan);
        problems.insert(problems.end(), found.begin(), found.end());
        for (const Block& block : scan.blocks)
            ++counts[file == "README.md" ? 0 : 1][block.kind == Kind::Team ? 0 : 1];
    }
    EXPECT_EQ(joined(problems), "");
    EXPECT_GE(counts[0][0], 1) << "README.md holds no ```qtm example";
    EXPECT_GE(counts[0][1], 1) << "README.md holds no ```zom example";
    EXPECT_GE(counts[1][0], 1) << "docs/ holds no ```qtm example";
    EXPECT_GE(counts[1][1], 1) << "docs/ holds no ```zom example";
}

TEST(DocVocabulary, ReferenceNamesEveryWordOfTheLanguages) {
    const std::string path = kSourceDir + "/docs/reference.md";
    const std::string reference = readFile(path);
    ASSERT_FALSE(reference.empty()) << path << " is missing or empty";
    std::vector<std::string> missing;
    auto check = [&](const char* word) {
        if (reference.find("`" + std::string(word) + "`") == std::string::npos &&
            std::find(missing.begin(), missing.end(), word) == missing.end())
            missing.push_back(word);
    };
    for (const auto& row : kPlantNames)
        for (const char* word : row) check(word);
    for (const auto& row : kCommandKeywords)
        for (const char* word : row) check(word);
    for (const auto& row : kConditionKeywords)
        for (const char* word : row) check(word);
    for (const auto& row : kZombieNames)
        for (const char* word : row) check(word);
    // A word of each table by name, should a table ever come up empty.
    for (const char* word : {"peeshooter", "d_portal", "shift", "loop", "trailing", "bigfoot"})
        check(word);
    EXPECT_EQ(joined(missing), "") << "words not written as `word` in docs/reference.md";
}

} // namespace
