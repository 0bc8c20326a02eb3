// The final score tables quoted in the team author's reference are the ones the game prints.
//
// Convention: a ```text block of docs/reference.md whose first line begins with "$ ./quorvine "
// quotes a match. The rest of that line is the command line (the words after the program
// name); the other lines of the block are the final score table exactly as the game prints
// it, from its first dashed line to its last. Each quoted match is played here without a
// window from the examples directory (readers play it from build/ with the example files
// copied there, which gives the same team names), and its table must equal the quoted one
// line for line.
#include "CompileHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kExamples = QUORVINE_EXAMPLES;
const std::string kReference = kExamples + "/../docs/reference.md";

const std::string kPrompt = "$ ./quorvine ";
const std::string kDashes = "---------------------------------";

struct QuotedMatch {
    int line = 0; // the line of the command in the reference
    std::vector<std::string> words;
    std::vector<std::string> table;
};

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<QuotedMatch> quotedMatches(const std::string& path) {
    std::ifstream in(path);
    std::vector<QuotedMatch> matches;
    enum { Outside, Opened, Quote, Other } at = Outside;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (at == Outside) {
            if (line == "```text") at = Opened;
        } else if (line.starts_with("```")) {
            at = Outside;
        } else if (at == Opened && line.starts_with(kPrompt)) {
            matches.push_back({number, splitWords(line.substr(kPrompt.size())), {}});
            at = Quote;
        } else if (at == Opened) {
            at = Other;
        } else if (at == Quote) {
            matches.back().table.push_back(line);
        }
    }
    return matches;
}

// Plays the match as the game does after key R and returns what it printed.
ProcessResult playMatch(const std::vector<std::string>& words) {
    return runInChild([&] {
        if (chdir(kExamples.c_str()) != 0) _exit(126);
        std::unique_ptr<Game> game = harness::makeGame(words);
        game->reset();
        game->restart();
        while (!game->scoresPrinted) game->step();
        game.reset();
        theGame = nullptr;
    });
}

// The final table in the output: its first dashed line up to the next one.
std::vector<std::string> finalTable(const std::string& out) {
    std::istringstream in(out);
    std::vector<std::string> table;
    for (std::string line; std::getline(in, line);) {
        if (table.empty() && line != kDashes) continue;
        table.push_back(line);
        if (table.size() > 1 && line == kDashes) break;
    }
    return table;
}

TEST(DocScores, EveryQuotedMatchEndsWithTheQuotedTable) {
    const std::vector<QuotedMatch> matches = quotedMatches(kReference);
    // The worked examples quote at least three matches.
    ASSERT_GE(matches.size(), 3u) << kReference;
    for (const QuotedMatch& m : matches) {
        SCOPED_TRACE("reference.md line " + std::to_string(m.line));
        const ProcessResult r = playMatch(m.words);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(finalTable(r.out), m.table);
    }
}

} // namespace
