// Which match key S starts, after each title frame it can be pressed on:
//
//   quorvine_title_sweep [--frames <n>] [--every] [--jobs <n>] [--sorts <n>] [game options]
//                        <team files>
//
// The title screen sorts each board's zombie and plant lists now and then and counts its sorts
// (Game::titleSorts). A zombie compares by its crowd spot while it stands in the crowd and by its
// lane otherwise, whichever zombie it is compared with, so one sort after another can reorder
// zombies that wait at the same spot of the entry edge. They keep that order into the match,
// where a chomper at the entry edge bites the first of its row. The match after S depends on the
// lists the last sort before it left.
//
// The sweep reads and compiles the files and runs the game's first title frame (gameOnTheTitle).
// Then, for the frames from 1 to --frames, it goes through six phases, each in functions of its
// own:
// 1. The camera (countSorts): for each frame, the sorts before the match that S after it starts
//    (TitleCamera).
// 2. The sorts (TitleOrders::learn): a copy of the game follows the title's lists sort by sort.
// 3. The ranges (planMatches): the frames grouped into ranges (Range), and those whose matches
//    are played.
// 4. The matches (playMatches): the game runs its title on, and a forked copy plays the match
//    after each frame to be played (playCopy), --jobs copies at once.
// 5. Past the frames swept (lookBeyond): where the lists repeat, and whether the frames swept
//    reach every list the title can leave.
// 6. Printed (tableOf, printTable, printMispredictions, printSummary): a row per run of frames
//    (Row), the copies that did not start their match as predicted, and a summary.
//
// Where the time goes: the matches take nearly all of it, each a whole match (0.5-0.7 s on the
// default wave), shared among the jobs. The title runs while they play, a few hundredths of a
// millisecond a frame on the default wave. The camera, before them, takes about a tenth of a
// microsecond a frame, and the sorts next to nothing. The progress shows on standard error
// (Progress). For what a stop signal or a failed copy does, see GameCopies.
#include "GameCopies.h"
#include "Progress.h"
#include "TitleCamera.h"
#include "ToolCommandLine.h"
#include "match/Console.h"
#include "match/Game.h"

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kUsageLine =
    "Usage: quorvine_title_sweep [--frames <n>] [--every] [--jobs <n>] [--sorts <n>] [game "
    "options] <file1> [<file2> <file3> <file4>]";
const std::string kToolName = tool::nameIn(kUsageLine);
constexpr unsigned long kFramesPerSecond = 60;

using Scores = std::array<int16_t, kTeams>;
// Every list of every board, in order: zombies by identity, plants by ID, a 0 after each list.
using Lists = std::vector<uint32_t>;

[[noreturn]] void printHelp() {
    std::printf("%s\n\n", kUsageLine);
    std::puts("For each title frame, the match that key S pressed after it starts: the frames");
    std::puts("are grouped by the lists of zombies and plants at the match's start, and the");
    std::puts("match of each group is played to its final table.\n");
    std::puts("Sweep options, before the game's, in any order:");
    std::puts("--frames <n>                       Sweep title frames 1 to n (default 36000)");
    std::puts("--every                            Play the match of every frame, not only the");
    std::puts("                                   first and last frame of each group");
    std::puts("--jobs <n>                         Matches played at once (default: processors)");
    std::puts("--sorts <n>                        Follow the title's lists sort by sort until");
    std::puts("                                   they repeat, for at most n sorts, or for as");
    std::puts("                                   many as the frames swept need when that is");
    std::puts("                                   more (default 1000)");
    std::puts("\nGame options:");
    printOptions();
    std::exit(0);
}

struct Options {
    unsigned long frames = 36000; // ten minutes at 60 frames a second
    bool every = false;
    unsigned long jobs =
        std::clamp<unsigned long>(std::thread::hardware_concurrency(), 1, GameCopies::kMost);
    unsigned long sorts = 1000;
    std::vector<char*> gameArgs;

    // How many sorts to follow the title's lists for, at most, when the frames swept need
    // `needed`: --sorts, or `needed` when that is more.
    uint32_t sortsToFollow(uint32_t needed) const {
        return std::max(needed, static_cast<uint32_t>(sorts));
    }
};

Options parseOptions(int argc, char** argv) {
    tool::CommandLine words(argc, argv);
    Options o;
    const auto number = [&](const char* option, unsigned long most) {
        return words.number(1, most,
                            std::string(option) + " takes a whole number from 1 to " +
                                std::to_string(most));
    };
    for (;;) {
        if (words.takes("--frames"))
            o.frames = number("--frames", 10000000);
        else if (words.takes("--every"))
            o.every = true;
        else if (words.takes("--jobs"))
            o.jobs = number("--jobs", GameCopies::kMost);
        else if (words.takes("--sorts"))
            o.sorts = number("--sorts", 1000000);
        else
            break;
    }
    o.gameArgs =
        words.gameArguments(kUsageLine, printHelp, {"--frames", "--every", "--jobs", "--sorts"});
    return o;
}

// "1 sort", "2 sorts"; "1 match", "2 matches".
std::string count(size_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : noun.ends_with("ch") ? "es" : "s");
}

Lists listsOf(const Game& game) {
    Lists lists;
    for (int t = 0; t < kTeams; ++t) {
        for (const Zombie& z : game.zombies[t]) lists.push_back(z.uid);
        lists.push_back(0);
        for (const Plant& p : game.plants[t]) lists.push_back(p.id);
        lists.push_back(0);
    }
    return lists;
}

// The game with its files, compiled, after its first title frame: the title has put the crowd
// on show and sorted for the first time. A file error ends the sweep here, before any long work,
// as it ends the game.
std::unique_ptr<Game> gameOnTheTitle(std::vector<char*>& gameArgs) {
    auto game = std::make_unique<Game>(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    theGame = game.get();
    game->reset();
    game->step();
    return game;
}

// 1. For each frame from 1 to `frames`, the sorts before the match that S after it starts
// (index 0 unused).
std::vector<uint32_t> countSorts(TitleCamera& camera, unsigned long frames, Progress& progress) {
    std::vector<uint32_t> sortsAfter(frames + 1);
    for (unsigned long n = 1; n <= frames; ++n) {
        sortsAfter[n] = camera.sortsBeforeMatch(n);
        progress.show("Counting the sorts before each match: frame %lu of %lu", n, frames);
    }
    return sortsAfter;
}

// 2. The lists the title leaves after each of its sorts, each different one numbered in the
// order it first comes (from 0), and whether they repeat.
class TitleOrders {
  public:
    // The lists after a sort follow from those before it alone (Game::sortTitleBoard), so from
    // the earlier sort on they go round for good, every period() sorts.
    struct Repeat {
        uint32_t sort;    // the sort whose lists are those of an earlier one
        uint32_t earlier; // that earlier sort
        uint32_t period() const { return sort - earlier; }
    };

    // Learns them from the game as gameOnTheTitle leaves it: a copy of it reports the lists after
    // the title's first sort, then sorts on with the title's own sort (Game::sortTitleBoard)
    // and reports the lists after sort 2, 3, ... up to the first that repeat earlier ones, or up
    // to sort `last` (Options::sortsToFollow).
    void learn(Game& game, uint32_t last, GameCopies& copies, Progress& progress) {
        copies.start("the sorting of the title's lists", 0, [&](int report) {
            std::map<Lists, uint32_t> seen;
            for (uint32_t sort = 1;; ++sort) {
                if (sort > 1)
                    for (int t = 0; t < kTeams; ++t) game.sortTitleBoard(t);
                Lists lists = listsOf(game);
                const uint32_t next = static_cast<uint32_t>(seen.size());
                const auto [it, fresh] = seen.try_emplace(std::move(lists), next);
                send(report, &it->second, sizeof it->second);
                if (fresh) {
                    const uint64_t size = it->first.size();
                    send(report, &size, sizeof size);
                    send(report, it->first.data(), size * sizeof(uint32_t));
                }
                if (!fresh || sort == last) return;
            }
        });
        copies.collect([&](int report, unsigned long) {
            for (uint32_t order; receive(report, &order, sizeof order);) {
                if (order > lists_.size()) return false;
                if (order == lists_.size()) {
                    uint64_t size = 0;
                    if (!receive(report, &size, sizeof size)) return false;
                    Lists lists(size);
                    if (!receive(report, lists.data(), size * sizeof(uint32_t))) return false;
                    lists_.push_back(std::move(lists));
                }
                afterSort_.push_back(order);
                progress.show("Sorting the title's lists: sort %zu", afterSort_.size());
            }
            return !afterSort_.empty();
        });
        const uint32_t sorts = static_cast<uint32_t>(afterSort_.size());
        const auto first = std::find(afterSort_.begin(), afterSort_.end(), afterSort_.back());
        if (first != afterSort_.end() - 1)
            repeat_ = Repeat{sorts, static_cast<uint32_t>(first - afterSort_.begin()) + 1};
    }

    const std::optional<Repeat>& repeat() const { return repeat_; }

    // The number of the lists after sort k (from 1); none when k lies beyond the sorts learnt
    // and no repeat is known.
    std::optional<uint32_t> orderAfter(uint32_t k) const {
        if (k >= 1 && k <= afterSort_.size()) return afterSort_[k - 1];
        if (!repeat_ || k < repeat_->earlier) return std::nullopt;
        return afterSort_[repeat_->earlier - 1 + (k - repeat_->earlier) % repeat_->period()];
    }

    const Lists& lists(uint32_t order) const { return lists_[order]; }
    // The number of different lists seen: all the title can leave once repeat() is known (Repeat).
    size_t orders() const { return lists_.size(); }
    size_t sortsLearnt() const { return afterSort_.size(); }

  private:
    std::vector<Lists> lists_;        // by number
    std::vector<uint32_t> afterSort_; // the number of the lists after sort 1, 2, ...
    std::optional<Repeat> repeat_;
};

// Frames in a row whose match starts from the same lists.
struct Range {
    unsigned long first = 0, last = 0;
};

// 3. Which lists each frame's match starts from, the ranges, and the frames whose matches are
// played.
struct Plan {
    unsigned long frames = 0;      // swept, from 1
    std::vector<uint32_t> orderOf; // by frame, from 1
    std::vector<Range> ranges;
    std::vector<bool> play; // by frame, from 1
    size_t toPlay = 0;
};

// The frames played are the first and the last of each range (one frame for a range of one), or
// every frame with `every`.
Plan planMatches(const TitleOrders& title, const std::vector<uint32_t>& sortsAfter, bool every) {
    Plan plan;
    plan.frames = sortsAfter.size() - 1;
    plan.orderOf.resize(plan.frames + 1);
    for (unsigned long n = 1; n <= plan.frames; ++n) {
        plan.orderOf[n] = *title.orderAfter(sortsAfter[n]);
        if (!plan.ranges.empty() && plan.orderOf[n] == plan.orderOf[n - 1])
            plan.ranges.back().last = n;
        else
            plan.ranges.push_back({n, n});
    }
    plan.play.assign(plan.frames + 1, every);
    plan.play[0] = false;
    for (const Range& r : plan.ranges) plan.play[r.first] = plan.play[r.last] = true;
    plan.toPlay = static_cast<size_t>(std::count(plan.play.begin(), plan.play.end(), true));
    return plan;
}

// What a copy reported: its match's start and its end.
struct Played {
    uint32_t sorts = 0;
    bool predictedLists = false; // the lists at the match's start were the predicted ones
    Scores scores{};
};

// The copy's side: S, the zoom and the match to its final table, then its report (readPlayed):
// the sorts and the lists at the match's start, and the scores. The game prints its final table
// on standard output, which the copy sends to /dev/null: the sweep prints its own.
void playCopy(Game& game, int report) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) {
        std::fprintf(stderr, "%s: /dev/null: %s\n", kToolName.c_str(), std::strerror(errno));
        std::_Exit(kCopyFailed);
    }
    close(null);
    game.handleKey(sf::Keyboard::S);
    while (game.state != GameState::Running) game.step();
    const uint32_t sorts = game.titleSorts;
    const Lists lists = listsOf(game);
    while (!game.scoresPrinted) game.step();
    const uint64_t size = lists.size();
    send(report, &sorts, sizeof sorts);
    send(report, &size, sizeof size);
    send(report, lists.data(), lists.size() * sizeof(uint32_t));
    send(report, game.scores.data(), sizeof(Scores));
}

// Reads a copy's report, comparing its lists with those predicted for its frame.
bool readPlayed(int report, const Lists& predicted, Played& p) {
    uint64_t size = 0;
    if (!receive(report, &p.sorts, sizeof p.sorts) || !receive(report, &size, sizeof size))
        return false;
    Lists lists(size);
    if (!receive(report, lists.data(), size * sizeof(uint32_t)) ||
        !receive(report, p.scores.data(), sizeof p.scores))
        return false;
    p.predictedLists = lists == predicted;
    return true;
}

// 4. The game runs its title on, frame by frame, and a copy of it plays the match after each
// frame the plan plays. The copies are collected as the title runs: one when a copy must wait for
// a place, and those that have ended whenever the progress line is due; after the title, every
// one left (GameCopies::collectAll).
std::map<unsigned long, Played> playMatches(Game& game, const Plan& plan, const TitleOrders& title,
                                            GameCopies& copies, Progress& progress) {
    std::map<unsigned long, Played> played;
    const auto read = [&](int report, unsigned long frame) {
        return readPlayed(report, title.lists(plan.orderOf[frame]), played[frame]);
    };
    for (unsigned long n = 1; n <= plan.frames; ++n) {
        if (n > 1) game.step();
        if (plan.play[n]) {
            while (copies.full()) copies.collect(read);
            copies.start("the match after frame " + std::to_string(n), n,
                         [&](int report) { playCopy(game, report); });
        }
        if (progress.due()) {
            copies.collectEnded(read);
            progress.show("Title frame %lu of %lu; matches: %zu played, %zu playing, %zu to come",
                          n, plan.frames, played.size(), copies.running(),
                          plan.toPlay - played.size() - copies.running());
        }
    }
    copies.collectAll(read, [&] {
        progress.show("Matches: %zu played, %zu playing", played.size(), copies.running());
    });
    return played;
}

// How the title's lists go on past the frames swept, once they repeat.
struct Beyond {
    unsigned long repeatFrame = 0; // the frame of the sort that repeats earlier lists
    size_t reachedBySweep = 0;     // how many different lists the frames swept start from
    // The fewest frames from 1 whose matches between them start from every list the title can
    // leave (the --frames that reaches them all), when the frames swept are fewer.
    std::optional<unsigned long> reachingEvery;
};

// 5. Past the frames swept, when the title's lists repeat; none when they were not seen to.
std::optional<Beyond> lookBeyond(const TitleOrders& title, const Plan& plan, TitleCamera& camera,
                                 std::vector<char*>& gameArgs, Progress& progress) {
    if (!title.repeat()) return std::nullopt;
    Beyond beyond;
    beyond.repeatFrame = frameOfTitleSort(gameArgs, title.repeat()->sort);
    std::set<uint32_t> reached(plan.orderOf.begin() + 1, plan.orderOf.end());
    beyond.reachedBySweep = reached.size();
    if (reached.size() == title.orders()) return beyond;
    // Every count of sorts comes after some frame, the zoom being far shorter than the frames
    // between two sorts (kTitleSortPeriod), so the frames reach every list by the repeating sort's.
    unsigned long n = plan.frames;
    while (reached.size() < title.orders()) {
        reached.insert(*title.orderAfter(camera.sortsBeforeMatch(++n)));
        progress.show("Counting the sorts before each match: frame %lu", n);
    }
    beyond.reachingEvery = n;
    return beyond;
}

// A run of frames and the final table they led to: each frame played, or in a range whose
// played frames all led to that table. Or, with no table, frames not played in a range whose
// played frames led to more than one ("not played").
struct Row {
    unsigned long first, last;
    std::optional<Scores> scores;
};

// 6. The table: the rows of the ranges, and how many ranges had played frames that led to more
// than one final table.
struct Table {
    std::vector<Row> rows;
    size_t differingRanges = 0;
};

Table tableOf(const std::vector<Range>& ranges, const std::map<unsigned long, Played>& played) {
    std::vector<Row> rows;
    size_t differing = 0;
    for (const Range& r : ranges) {
        const auto begin = played.lower_bound(r.first), end = played.upper_bound(r.last);
        const bool oneTable = std::all_of(
            begin, end, [&](const auto& p) { return p.second.scores == begin->second.scores; });
        const bool everyFrame =
            std::distance(begin, end) == static_cast<long>(r.last - r.first + 1);
        if (oneTable) {
            rows.push_back({r.first, r.last, begin->second.scores});
            continue;
        }
        ++differing;
        unsigned long next = r.first;
        for (auto it = begin; it != end; ++it) {
            if (it->first > next && !everyFrame)
                rows.push_back({next, it->first - 1, std::nullopt});
            rows.push_back({it->first, it->first, it->second.scores});
            next = it->first + 1;
        }
    }
    // Neighbouring rows of one table make one row.
    Table table{{}, differing};
    for (const Row& row : rows) {
        if (!table.rows.empty() && table.rows.back().scores &&
            table.rows.back().scores == row.scores)
            table.rows.back().last = row.last;
        else
            table.rows.push_back(row);
    }
    return table;
}

// The text right-aligned in a column of the width, after the two blanks between columns.
std::string cell(const std::string& text, size_t width) {
    return std::string(2 + width - std::min(width, text.size()), ' ') + text;
}

// When title frame n shows, at 60 frames a second, in minutes and seconds to the nearest tenth.
std::string timeOf(unsigned long frame) {
    const unsigned long tenths = (frame * 10 + kFramesPerSecond / 2) / kFramesPerSecond;
    return std::to_string(tenths / 600) + ":" + (tenths % 600 < 100 ? "0" : "") +
           std::to_string(tenths % 600 / 10) + "." + std::to_string(tenths % 10);
}

// "a" alone, or "a-b".
std::string span(const std::string& a, const std::string& b) {
    return a == b ? a : a + "-" + b;
}

// Every count of sorts the frames of a row have, as runs: "1-6", or "2, 4-5".
std::string sortsOf(const Row& row, const std::vector<uint32_t>& sortsAfter) {
    const std::set<uint32_t> counts(sortsAfter.begin() + static_cast<long>(row.first),
                                    sortsAfter.begin() + static_cast<long>(row.last) + 1);
    std::string text;
    for (auto it = counts.begin(); it != counts.end();) {
        const uint32_t from = *it;
        uint32_t to = from;
        while (++it != counts.end() && *it == to + 1) ++to;
        text += (text.empty() ? "" : ", ") + span(std::to_string(from), std::to_string(to));
    }
    return text;
}

// The table: the frames left-aligned, the other columns right-aligned, each column as wide as
// its widest cell or heading; a score column at least as wide as the widest score, -32768.
void printTable(const Game& game, const Table& table, const std::vector<uint32_t>& sortsAfter) {
    constexpr size_t kScoreWidth = sizeof "-32768" - 1;
    using Leading = std::array<std::string, 3>;
    const Leading headings{"S after frame", "at 60 fps", "sorts"};
    std::array<size_t, 3> widths{};
    std::vector<Leading> cells;
    for (const Row& row : table.rows)
        cells.push_back({span(std::to_string(row.first), std::to_string(row.last)),
                         span(timeOf(row.first), timeOf(row.last)), sortsOf(row, sortsAfter)});
    for (size_t c = 0; c < widths.size(); ++c) {
        widths[c] = headings[c].size();
        for (const Leading& texts : cells) widths[c] = std::max(widths[c], texts[c].size());
    }
    const auto leading = [&](const Leading& texts) {
        return texts[0] + std::string(widths[0] - texts[0].size(), ' ') +
               cell(texts[1], widths[1]) + cell(texts[2], widths[2]);
    };
    std::array<size_t, kTeams> teamWidths{};
    std::string heading = leading(headings);
    for (int t = 0; t < kTeams; ++t) {
        const std::string& name = game.teams[t].name;
        teamWidths[t] = std::max(kScoreWidth, name.size());
        heading += cell(name, teamWidths[t]);
    }
    std::printf("%s\n", heading.c_str());
    for (size_t r = 0; r < table.rows.size(); ++r) {
        std::string line = leading(cells[r]);
        if (const std::optional<Scores>& scores = table.rows[r].scores)
            for (int t = 0; t < kTeams; ++t)
                line += cell(std::to_string((*scores)[t]), teamWidths[t]);
        else
            line += "  not played";
        std::printf("%s\n", line.c_str());
    }
}

// The copies that did not start as predicted, a line each; how many did.
size_t printMispredictions(const std::map<unsigned long, Played>& played,
                           const std::vector<uint32_t>& sortsAfter) {
    size_t asPredicted = 0;
    for (const auto& [frame, p] : played) {
        if (p.sorts == sortsAfter[frame] && p.predictedLists)
            ++asPredicted;
        else
            std::printf("After frame %lu the match started after %u sorts (predicted: %u), from %s "
                        "lists.\n",
                        frame, p.sorts, sortsAfter[frame],
                        p.predictedLists ? "the predicted" : "other");
    }
    return asPredicted;
}

// How the title's lists go on: their repeat and whether the frames swept reach every list, or
// else how far they were followed.
std::string howTheListsGoOn(const TitleOrders& title, const std::optional<Beyond>& beyond) {
    if (!beyond)
        return "The title's lists took a new order at each of the " +
               count(title.sortsLearnt(), "sort") +
               " followed: later sorts may leave new ones (--sorts above " +
               std::to_string(title.sortsLearnt()) + " follows them).";
    const TitleOrders::Repeat& repeat = *title.repeat();
    const std::string from = std::to_string(repeat.earlier);
    const std::string goingOn = repeat.period() == 1
                                    ? "every sort leaves them as they are"
                                    : "they repeat every " + count(repeat.period(), "sort");
    const bool one = title.orders() == 1;
    const std::string lists =
        one ? "one list" : std::to_string(title.orders()) + " different lists";
    std::string text = "The title's lists after sort " + std::to_string(repeat.sort) + " (frame " +
                       std::to_string(beyond->repeatFrame) + ") are those after sort " + from +
                       ": from sort " + from + " on " + goingOn + ", so the title leaves " + lists +
                       " in all, however long it shows.\n";
    if (beyond->reachingEvery)
        return text + "The frames swept reach " + std::to_string(beyond->reachedBySweep) +
               " of them; --frames " + std::to_string(*beyond->reachingEvery) + " reaches all " +
               std::to_string(title.orders()) + ".";
    return text + "The frames swept reach " + (one ? "it" : "all of them") +
           ": S after any later frame starts from the lists of one of the rows above.";
}

void printSummary(const Plan& plan, const std::map<unsigned long, Played>& played,
                  size_t asPredicted, const Table& table, bool every, const std::string& goingOn) {
    std::printf("\n%s of frames: S after any frame of a range starts the match from the same "
                "lists of zombies and plants.\n",
                count(plan.ranges.size(), "range").c_str());
    std::printf("Played %s, after %s.\n", count(played.size(), "match").c_str(),
                every ? "every frame" : "the first and the last frame of each range");
    std::printf("%zu of %zu started as predicted: after the sorts counted for their frame, from "
                "the lists that many sorts leave.\n",
                asPredicted, played.size());
    if (table.differingRanges == 0)
        std::printf("Each range led to one final table.\n");
    else
        std::printf("%s led to more than one final table; the frames of those ranges that were "
                    "not played show as \"not played\".\n",
                    count(table.differingRanges, "range").c_str());
    std::printf("%s\n", goingOn.c_str());
}

} // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    std::unique_ptr<Game> game = gameOnTheTitle(options.gameArgs);
    Progress progress;
    GameCopies copies(kToolName, options.jobs, progress);
    TitleCamera camera(options.gameArgs);

    const std::vector<uint32_t> sortsAfter = countSorts(camera, options.frames, progress);
    TitleOrders title;
    title.learn(*game,
                options.sortsToFollow(*std::max_element(sortsAfter.begin(), sortsAfter.end())),
                copies, progress);
    const Plan plan = planMatches(title, sortsAfter, options.every);
    const std::map<unsigned long, Played> played =
        playMatches(*game, plan, title, copies, progress);
    const std::optional<Beyond> beyond =
        lookBeyond(title, plan, camera, options.gameArgs, progress);
    progress.clear();

    const Table table = tableOf(plan.ranges, played);
    printTable(*game, table, sortsAfter);
    const size_t asPredicted = printMispredictions(played, sortsAfter);
    printSummary(plan, played, asPredicted, table, options.every, howTheListsGoOn(title, beyond));
    game.reset();
    theGame = nullptr;
    return 0;
}
