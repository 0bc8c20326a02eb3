// Which match key S starts, after each title frame it can be pressed on:
//
//   quorvine_title_sweep [--frames <n>] [--every] [--jobs <n>] [--sorts <n>] [game options]
//                        <team files>
//
// The title screen sorts each board's zombie and plant lists now and then, the frames of the
// zoom back to the centre after S included, and counts its sorts (Game::titleSorts). A zombie
// compares by its crowd spot while it stands in the crowd and by its lane otherwise, whichever
// zombie it is compared with, so one sort after another can reorder zombies that wait at the
// same spot of the entry edge. They keep that order into the match, where a chomper at the entry
// edge bites the first of its row. The match after S depends on the lists the last sort before
// it left.
//
// The sweep, for the frames from 1 to --frames (36000 unless given: ten minutes at 60 frames a
// second):
// 1. The camera. A game without files runs the title and counts, for each frame, the sorts
//    before the match that S after it starts (TitleCamera).
// 2. The sorts. The game with its files runs its first title frame, which puts the crowd on show
//    and sorts for the first time. A copy of it sorts on, with the game's own sort
//    (Game::sortTitleBoard), and reports the lists after each sort, up to the first that repeat
//    earlier ones and at most as many sorts as the frames swept need or --sorts asks for (1000
//    unless given), whichever is more. From a repeat on, the lists go round for good.
// 3. The ranges. Frames in a row whose match starts from the same lists make a range.
// 4. The matches. The game runs its title on; after the first and the last frame of each range
//    (--every: after every frame) a forked copy presses S, zooms, reports the sorts and lists at
//    the match's start and plays the match to its final table, --jobs copies at once (one per
//    processor unless given).
// 5. Printed: one line per run of frames with one final table: the frames, their time at 60
//    frames a second, the sorts before the match (every count its frames have), the scores.
//    Then the ranges and matches, whether every copy started its match as predicted, how the
//    title's lists go on, and whether the frames swept reach every list the title can leave (or
//    how many frames would).
//
// Where the time goes: the matches take nearly all of it, each a whole match (0.5-0.7 s on the
// default wave), two a range (or one a frame, with --every), shared among the jobs. The camera
// and the title take time in proportion to the frames swept, the title about 0.04 ms a frame on
// the default wave, while the matches play; the sorts take next to nothing. While it works the
// sweep shows its progress on standard error, when that is a terminal. SIGTERM, SIGINT and
// SIGHUP stop it and every copy of the game it runs; a copy that fails ends it with status 3,
// the others stopped (GameCopies).
#include "GameCopies.h"
#include "Progress.h"
#include "TitleCamera.h"
#include "ToolCommandLine.h"
#include "match/Console.h"
#include "match/Game.h"

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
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
    std::puts("--sorts <n>                        Follow the title's lists for at most n sorts");
    std::puts("                                   (default 1000)");
    std::puts("\nGame options:");
    printOptions();
    std::exit(0);
}

struct Options {
    unsigned long frames = 36000;
    bool every = false;
    unsigned long jobs = std::max(1u, std::thread::hardware_concurrency());
    unsigned long sorts = 1000;
    std::vector<char*> gameArgs;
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

// The lists the title leaves after each of its sorts, each different one numbered in the order
// it first comes (from 0), and whether they repeat.
class TitleOrders {
  public:
    // Learns them from the game, which has run its first title frame and so its first sort: a
    // copy of it sorts on and reports the lists after sort 1, 2, ... up to `needed` sorts and
    // then on to the first repeat, `most` sorts at most (or `needed`, if that is more).
    void learn(Game& game, uint32_t needed, uint32_t most, GameCopies& copies, Progress& progress) {
        const uint32_t last = std::max(needed, most);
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

    // The number of the lists after sort k (from 1); none when k lies beyond the sorts learnt
    // and no repeat is known.
    std::optional<uint32_t> orderAfter(uint32_t k) const {
        if (k >= 1 && k <= afterSort_.size()) return afterSort_[k - 1];
        if (!repeat_ || k < repeat_->earlier) return std::nullopt;
        const uint32_t period = repeat_->sort - repeat_->earlier;
        return afterSort_[repeat_->earlier - 1 + (k - repeat_->earlier) % period];
    }

    const Lists& lists(uint32_t order) const { return lists_[order]; }
    // The number of different lists seen, which is all the title can leave once a repeat is known.
    size_t orders() const { return lists_.size(); }
    size_t sortsLearnt() const { return afterSort_.size(); }

    struct Repeat {
        uint32_t sort;    // the sort whose lists are those of an earlier one
        uint32_t earlier; // that earlier sort
    };
    const std::optional<Repeat>& repeat() const { return repeat_; }

  private:
    std::vector<Lists> lists_;        // by number
    std::vector<uint32_t> afterSort_; // the number of the lists after sort 1, 2, ...
    std::optional<Repeat> repeat_;
};

// Frames in a row whose match starts from the same lists.
struct Range {
    unsigned long first = 0, last = 0;
};

std::vector<Range> rangesOf(const std::vector<uint32_t>& orderOf) {
    std::vector<Range> ranges;
    for (unsigned long n = 1; n < orderOf.size(); ++n) {
        if (!ranges.empty() && orderOf[n] == orderOf[ranges.back().last])
            ranges.back().last = n;
        else
            ranges.push_back({n, n});
    }
    return ranges;
}

// What a copy reported: its match's start and its end.
struct Played {
    uint32_t sorts = 0;
    bool predictedLists = false; // the lists at the match's start were the predicted ones
    Scores scores{};
};

// The copy's side: S, the zoom, the match. The game prints its final table on standard
// output, which the copy sends to /dev/null: the sweep prints its own.
void playCopy(Game& game, int report) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) {
        std::perror("quorvine_title_sweep: /dev/null");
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

// A run of frames that led to one final table, each frame played or in a range whose played
// frames all led to it.
struct Row {
    unsigned long first, last;
    std::optional<Scores> scores; // none: frames not played in a range of differing tables
};

// The rows of the ranges; the number of ranges whose played frames led to more than one table.
size_t rowsOf(const std::vector<Range>& ranges, const std::map<unsigned long, Played>& played,
              std::vector<Row>& rows) {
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
    std::vector<Row> merged;
    for (const Row& row : rows) {
        if (!merged.empty() && merged.back().scores && merged.back().scores == row.scores)
            merged.back().last = row.last;
        else
            merged.push_back(row);
    }
    rows = std::move(merged);
    return differing;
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

void printRows(const Game& game, const std::vector<Row>& rows,
               const std::vector<uint32_t>& sortsAfter) {
    // Each row's first three cells, each column as wide as its widest cell or heading.
    const std::array<std::string, 3> headings{"S after frame", "at 60 fps", "sorts"};
    std::array<size_t, 3> widths{headings[0].size(), headings[1].size(), 7};
    std::vector<std::array<std::string, 3>> cells;
    for (const Row& row : rows) {
        cells.push_back({span(std::to_string(row.first), std::to_string(row.last)),
                         span(timeOf(row.first), timeOf(row.last)), sortsOf(row, sortsAfter)});
        for (size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(widths[c], cells.back()[c].size());
    }
    const auto leading = [&](const std::array<std::string, 3>& texts) {
        return texts[0] + std::string(widths[0] - texts[0].size(), ' ') +
               cell(texts[1], widths[1]) + cell(texts[2], widths[2]);
    };
    std::vector<size_t> teamWidths;
    std::string heading = leading(headings);
    for (int t = 0; t < kTeams; ++t) {
        const std::string& name = game.teams[t].name;
        teamWidths.push_back(std::max<size_t>(6, name.size()));
        heading += cell(name, teamWidths.back());
    }
    std::printf("%s\n", heading.c_str());
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string line = leading(cells[r]);
        if (rows[r].scores)
            for (int t = 0; t < kTeams; ++t)
                line += cell(std::to_string((*rows[r].scores)[t]), teamWidths[t]);
        else
            line += "  not played";
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    std::vector<char*>& gameArgs = options.gameArgs;
    Progress progress;
    GameCopies copies(options.jobs, progress);

    // 1. The sorts before the match of each frame.
    TitleCamera camera(gameArgs);
    std::vector<uint32_t> sortsAfter(options.frames + 1);
    for (unsigned long n = 1; n <= options.frames; ++n) {
        sortsAfter[n] = camera.sortsBeforeMatch(n);
        progress.show("Counting the sorts before each match: frame %lu of %lu", n, options.frames);
    }
    const uint32_t mostSortsSwept = *std::max_element(sortsAfter.begin(), sortsAfter.end());

    // 2. The lists after each sort.
    auto game = std::make_unique<Game>(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    theGame = game.get();
    game->reset();
    game->step();
    TitleOrders title;
    title.learn(*game, mostSortsSwept, static_cast<uint32_t>(options.sorts), copies, progress);

    // 3. The ranges, and the frames whose matches are played.
    std::vector<uint32_t> orderOf(options.frames + 1);
    for (unsigned long n = 1; n <= options.frames; ++n)
        orderOf[n] = *title.orderAfter(sortsAfter[n]);
    const std::vector<Range> ranges = rangesOf(orderOf);
    std::vector<bool> play(options.frames + 1, options.every);
    for (const Range& r : ranges) play[r.first] = play[r.last] = true;
    const size_t toPlay = static_cast<size_t>(std::count(play.begin(), play.end(), true));

    // 4. The matches.
    std::map<unsigned long, Played> played;
    const auto collect = [&] {
        copies.collect([&](int report, unsigned long frame) {
            return readPlayed(report, title.lists(orderOf[frame]), played[frame]);
        });
    };
    for (unsigned long n = 1; n <= options.frames; ++n) {
        if (n > 1) game->step();
        if (play[n]) {
            while (copies.running() >= options.jobs) collect();
            copies.start("the match after frame " + std::to_string(n), n,
                         [&](int report) { playCopy(*game, report); });
        }
        progress.show("Title frame %lu of %lu; matches: %zu played, %zu playing, %zu to come", n,
                      options.frames, played.size(), copies.running(),
                      toPlay - played.size() - copies.running());
    }
    while (copies.running() > 0) {
        collect();
        progress.show("Matches: %zu played, %zu playing", played.size(), copies.running());
    }

    // The first frame after which S has started from every list the title can leave.
    std::optional<unsigned long> reachingEvery;
    std::set<uint32_t> reached(orderOf.begin() + 1, orderOf.end());
    const size_t reachedBySweep = reached.size();
    if (title.repeat() && reached.size() < title.orders()) {
        unsigned long n = options.frames;
        while (reached.size() < title.orders()) {
            reached.insert(*title.orderAfter(camera.sortsBeforeMatch(++n)));
            progress.show("Counting the sorts before each match: frame %lu", n);
        }
        reachingEvery = n;
    }
    std::optional<unsigned long> repeatFrame;
    if (title.repeat()) repeatFrame = frameOfTitleSort(gameArgs, title.repeat()->sort);
    progress.clear();

    // 5. What the sweep found.
    std::vector<Row> rows;
    const size_t differing = rowsOf(ranges, played, rows);
    printRows(*game, rows, sortsAfter);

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
    std::printf(
        "\n%s: S after any frame of a range starts the match from the same lists of zombies "
        "and plants.\n",
        (count(ranges.size(), "range") + " of frames").c_str());
    std::printf("Played %s, after %s.\n", count(played.size(), "match").c_str(),
                options.every ? "every frame" : "the first and the last frame of each range");
    std::printf("%zu of %zu started as predicted: after the sorts counted for their frame, from "
                "the lists that many sorts leave.\n",
                asPredicted, played.size());
    if (differing == 0)
        std::printf("Each range led to one final table.\n");
    else
        std::printf("%s led to more than one final table; the frames of those ranges that were "
                    "not played show as \"not played\".\n",
                    count(differing, "range").c_str());
    if (const auto& repeat = title.repeat()) {
        const uint32_t period = repeat->sort - repeat->earlier;
        std::printf("The title's lists after sort %u (frame %lu) are those after sort %u: from "
                    "sort %u on %s, so the title leaves %s in all, however long it shows.\n",
                    repeat->sort, *repeatFrame, repeat->earlier, repeat->earlier,
                    period == 1 ? "every sort leaves them as they are"
                                : ("they repeat every " + count(period, "sort")).c_str(),
                    title.orders() == 1
                        ? "one list"
                        : (std::to_string(title.orders()) + " different lists").c_str());
        if (reachingEvery)
            std::printf("The frames swept reach %zu of them; --frames %lu reaches all %zu.\n",
                        reachedBySweep, *reachingEvery, title.orders());
        else
            std::printf("The frames swept reach %s: S after any later frame starts from the lists "
                        "of one of the rows above.\n",
                        title.orders() == 1 ? "it" : "all of them");
    } else {
        std::printf("The title's lists took a new order at each of the %s followed (--sorts, or "
                    "as many as the frames swept need): later sorts may leave new ones.\n",
                    count(title.sortsLearnt(), "sort").c_str());
    }
    game.reset();
    theGame = nullptr;
    return 0;
}
