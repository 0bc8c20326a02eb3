// What the team author's reference quotes of the game's console is what the game prints.
//
// Convention: a ```text block of docs/reference.md whose first line begins with "$ ./quorvine "
// quotes a run of the game. The rest of that line is the command line (the words after the
// program name); the other lines of the block are lines the game prints, exactly, in runs
// that follow one another: a line "..." stands for any number of lines left out. Each quoted
// run is played here by the headless runner from the examples directory (readers play it from
// build/ with the example files copied there, which gives the same team names): what the game
// prints before its window, then the match as key S starts it, then the final table.
// Blanks at the ends of lines are not compared.
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kExamples = QUORVINE_EXAMPLES;
const std::string kReference = kExamples + "/../docs/reference.md";

const std::string kPrompt = "$ ./quorvine ";
const std::string kLeftOut = "...";

struct QuotedMatch {
    int line = 0; // the line of the command in the reference
    std::vector<std::string> words;
    std::vector<std::string> quoted;
};

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string trimmedEnd(const std::string& line) {
    return line.substr(0, line.find_last_not_of(" \t") + 1);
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
            matches.back().quoted.push_back(trimmedEnd(line));
        }
    }
    return matches;
}

// Plays the match with the headless runner, which prints what the game prints.
ProcessResult playMatch(const std::vector<std::string>& words) {
    return runProgram(QUORVINE_HEADLESS, words, kExamples);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(trimmedEnd(line));
    return lines;
}

// Whether the quoted lines stand in the printed ones: each run between "..." lines as
// consecutive lines, the runs in order. Returns "" or what went wrong.
std::string findQuote(const std::vector<std::string>& printed,
                      const std::vector<std::string>& quoted) {
    if (quoted.empty()) return "the quote holds no line";
    auto from = printed.begin();
    for (auto run = quoted.begin(); run != quoted.end();) {
        auto runEnd = std::find(run, quoted.end(), kLeftOut);
        if (run != runEnd) {
            const auto found = std::search(from, printed.end(), run, runEnd);
            if (found == printed.end())
                return "not printed (after the lines before it): \"" + *run + "\" ...";
            from = found + (runEnd - run);
        }
        run = runEnd == quoted.end() ? runEnd : runEnd + 1;
    }
    return "";
}

TEST(DocScores, QuotesAreFoundInRunsInOrder) {
    const std::vector<std::string> printed{"a", "b", "c", "d", "e"};
    struct Case {
        const char* name;
        std::vector<std::string> quoted;
        bool found;
    };
    const Case cases[] = {
        {"everything", {"a", "b", "c", "d", "e"}, true},
        {"a run in the middle", {"b", "c", "d"}, true},
        {"runs with lines left out", {"a", "...", "c", "...", "e"}, true},
        {"a gap without its mark", {"a", "c"}, false},
        {"runs out of order", {"d", "...", "b"}, false},
        {"a line printed only once, quoted twice", {"c", "...", "c"}, false},
        {"a line never printed", {"a", "...", "x"}, false},
        {"nothing quoted", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(findQuote(printed, c.quoted).empty(), c.found) << c.name;
}

TEST(DocScores, EveryQuotedRunPrintsTheQuotedLines) {
    const std::vector<QuotedMatch> matches = quotedMatches(kReference);
    // The worked examples quote at least three matches.
    ASSERT_GE(matches.size(), 3u) << kReference;
    int tables = 0;
    for (const QuotedMatch& m : matches) {
        SCOPED_TRACE("reference.md line " + std::to_string(m.line));
        const ProcessResult r = playMatch(m.words);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(findQuote(linesOf(r.out), m.quoted), "") << r.out;
        if (std::find(m.quoted.begin(), m.quoted.end(), "-- Final quorvine scores") !=
            m.quoted.end())
            ++tables;
    }
    EXPECT_GE(tables, 3) << "the worked examples quote fewer than three final tables";
}

} // namespace
