// Which match key S starts, after each title frame it can be pressed on:
//
//   quorvine_title_sweep [--frames <n>] [--every] [--jobs <n>] [--sorts <n>] [game options]
//                        <team files>
//
// The title screen sorts each board's zombie and plant lists on its first frame and every 600
// frames after, the frames of the zoom back to the centre after S included. A zombie compares
// by its crowd spot while it stands in the crowd and by its lane otherwise, whichever zombie it
// is compared with, so one sort after another can reorder zombies that wait at the same spot of
// the entry edge. They keep that order into the match, where a chomper at the entry edge bites
// the first of its row. The match after S depends on the lists the last sort before it left.
//
// The sweep, for the frames from 1 to --frames (36000 unless given: ten minutes at 60 frames a
// second):
// 1. The camera. For each frame n, a game without files runs n title frames, takes S and zooms
//    into the match; its title ticks give the number of sorts before the match. The pan and the
//    zoom move the camera alone, so a game without zombies or plants takes the same steps.
// 2. The game. The title of the game with its files runs once; after the first and the last
//    frame of each run of frames with the same number of sorts (--every: after every frame), a
//    forked copy presses S, zooms, notes its lists and its number of sorts at the match's start,
//    and plays the match to its final table, --jobs copies at once (one per processor unless
//    given). The title runs on without S, up to --sorts sorts (1000 unless given), until its
//    lists after a sort are those after an earlier one: from there on they repeat.
// 3. Printed: one line per range of frames with the same lists at the match's start and the
//    same final table: the frames, the sorts before the match, the scores. Then whether every
//    played copy started its match with the camera's number of sorts and the title's lists after
//    that many sorts, and how the title's lists go on.
#include "ToolCommandLine.h"
#include "match/Console.h"
#include "match/Game.h"

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kUsageLine =
    "Usage: quorvine_title_sweep [--frames <n>] [--every] [--jobs <n>] [--sorts <n>] [game "
    "options] <file1> [<file2> <file3> <file4>]";

using Scores = std::array<int16_t, kTeams>;
// Every list of every board, in order: zombies by identity, plants by ID, a 0 after each list.
using Lists = std::vector<uint32_t>;

struct Options {
    unsigned long frames = 36000;
    bool every = false;
    unsigned long jobs = std::max(1u, std::thread::hardware_concurrency());
    unsigned long sorts = 1000;
    int firstGameWord = 1;
};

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

Options parseOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (tool::asksForHelp(argv[i])) printHelp();
    Options o;
    int i = 1;
    const auto number = [&](unsigned long most) {
        const std::string option = argv[i];
        const unsigned long n = i + 1 < argc ? tool::wholeNumber(argv[++i], 1, most) : 0;
        if (n == 0) {
            const std::string reason =
                option + " takes a whole number from 1 to " + std::to_string(most);
            tool::usageError(kUsageLine, reason.c_str());
        }
        return n;
    };
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0)
            o.frames = number(10000000);
        else if (std::strcmp(argv[i], "--every") == 0)
            o.every = true;
        else if (std::strcmp(argv[i], "--jobs") == 0)
            o.jobs = number(1024);
        else if (std::strcmp(argv[i], "--sorts") == 0)
            o.sorts = number(1000000);
        else
            break;
    }
    o.firstGameWord = i;
    return o;
}

// The title ticks up to the match's start, the zoom's included, as the number of sorts they ran:
// the title sorts on its ticks 0, 600, 1200 and so on.
struct TitleClock {
    uint32_t ticks = 0;
    void step(Game& game) {
        ticks = game.tickCount + 1;
        game.step();
    }
    uint32_t sorts() const { return (ticks - 1) / kTitleSortPeriod + 1; }
};

// The number of title sorts before the match that S pressed after `frames` title frames starts,
// by a game without files: the camera.
uint32_t sortsBeforeMatch(std::vector<char*>& gameArgs, unsigned long frames) {
    Game camera(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    TitleClock clock;
    for (unsigned long f = 0; f < frames; ++f) clock.step(camera);
    camera.handleKey(sf::Keyboard::S);
    while (camera.state != GameState::Running) clock.step(camera);
    return clock.sorts();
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

// Whole transfers through a pipe between the sweep and a copy of its game.
void send(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, bytes, size);
        if (n <= 0) std::_Exit(3);
        bytes += n;
        size -= static_cast<size_t>(n);
    }
}
bool receive(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, bytes, size);
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// What a copy of the game reports: the match's start and its end.
struct Played {
    uint32_t sorts = 0;
    Lists lists;
    Scores scores{};
};

// The copy's side: S, the zoom, the match. The game prints its final table on standard
// output, which the copy does not share: the sweep prints its own.
[[noreturn]] void playCopy(Game& game, int results) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    game.handleKey(sf::Keyboard::S);
    TitleClock clock;
    while (game.state != GameState::Running) clock.step(game);
    const uint32_t sorts = clock.sorts();
    const Lists lists = listsOf(game);
    while (!game.scoresPrinted) game.step();
    const uint64_t size = lists.size();
    send(results, &sorts, sizeof sorts);
    send(results, &size, sizeof size);
    send(results, lists.data(), lists.size() * sizeof(uint32_t));
    send(results, game.scores.data(), sizeof(Scores));
    std::_Exit(0);
}

// The copies in play, oldest first, and what those that ended reported, by frame.
class Copies {
  public:
    explicit Copies(unsigned long jobs) : jobs_(jobs) {}

    void start(Game& game, unsigned long frame) {
        while (running_.size() >= jobs_) collect();
        int ends[2];
        if (pipe(ends) != 0) fail("pipe");
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid < 0) fail("fork");
        if (pid == 0) {
            // The copy holds no other copy's pipe, so that each one's end is seen.
            for (const Running& r : running_) close(r.results);
            close(ends[0]);
            playCopy(game, ends[1]);
        }
        close(ends[1]);
        running_.push_back({pid, ends[0], frame});
    }

    void finish() {
        while (!running_.empty()) collect();
    }

    const std::map<unsigned long, Played>& played() const { return played_; }

  private:
    struct Running {
        pid_t pid;
        int results;
        unsigned long frame;
    };

    [[noreturn]] static void fail(const char* what) {
        std::perror(what);
        std::exit(3);
    }

    void collect() {
        const Running r = running_.front();
        running_.pop_front();
        Played p;
        uint64_t size = 0;
        bool ok =
            receive(r.results, &p.sorts, sizeof p.sorts) && receive(r.results, &size, sizeof size);
        if (ok) {
            p.lists.resize(size);
            ok = receive(r.results, p.lists.data(), size * sizeof(uint32_t)) &&
                 receive(r.results, p.scores.data(), sizeof p.scores);
        }
        close(r.results);
        waitpid(r.pid, nullptr, 0);
        if (!ok) {
            std::fprintf(stderr, "quorvine_title_sweep: the match after frame %lu failed\n",
                         r.frame);
            std::exit(3);
        }
        played_[r.frame] = std::move(p);
    }

    unsigned long jobs_;
    std::deque<Running> running_;
    std::map<unsigned long, Played> played_;
};

// The title's own lists after each of its sorts, as the sweep's game steps, up to the first
// lists that repeat earlier ones.
class TitleLists {
  public:
    void step(Game& game) {
        const bool sorting = game.tickCount % kTitleSortPeriod == 0;
        game.step();
        ++frame_;
        if (!sorting || repeat_) return;
        Lists lists = listsOf(game);
        const auto [it, fresh] = index_.emplace(lists, afterSort_.size() + 1);
        if (!fresh) repeat_ = Repeat{afterSort_.size() + 1, frame_, it->second};
        afterSort_.push_back(std::move(lists));
    }

    // Steps on until the lists repeat or `mostSorts` sorts have run.
    void followUntilRepeat(Game& game, size_t mostSorts) {
        while (!repeat_ && afterSort_.size() < mostSorts) step(game);
    }

    // The lists after sort k (from 1), or after the sort they repeat from there on.
    const Lists* afterSort(size_t k) const {
        if (k >= 1 && k <= afterSort_.size()) return &afterSort_[k - 1];
        if (!repeat_ || k < repeat_->earlier) return nullptr;
        const size_t period = repeat_->sort - repeat_->earlier;
        return &afterSort_[repeat_->earlier - 1 + (k - repeat_->earlier) % period];
    }

    void report() const {
        if (repeat_)
            std::printf("The title's lists after sort %zu (frame %lu) are those after sort %zu: "
                        "from sort %zu on they repeat every %zu sorts.\n",
                        repeat_->sort, repeat_->frame, repeat_->earlier, repeat_->earlier,
                        repeat_->sort - repeat_->earlier);
        else
            std::printf("The title's lists took a new order at each of its first %zu sorts.\n",
                        afterSort_.size());
    }

  private:
    struct Repeat {
        size_t sort;
        unsigned long frame;
        size_t earlier;
    };
    std::vector<Lists> afterSort_;
    std::map<Lists, size_t> index_;
    std::optional<Repeat> repeat_;
    unsigned long frame_ = 0;
};

// Frames with the same sorts before the match, hence the same lists at its start.
struct Range {
    unsigned long first = 0, last = 0;
    uint32_t sorts = 0;
};

std::vector<Range> rangesOf(const std::vector<uint32_t>& sortsAfter, const TitleLists& title) {
    const auto sameLists = [&](uint32_t j, uint32_t k) {
        const Lists* a = title.afterSort(j);
        const Lists* b = title.afterSort(k);
        return j == k || (a && b && *a == *b);
    };
    std::vector<Range> ranges;
    for (unsigned long n = 1; n < sortsAfter.size(); ++n) {
        if (!ranges.empty() && sameLists(ranges.back().sorts, sortsAfter[n]))
            ranges.back().last = n;
        else
            ranges.push_back({n, n, sortsAfter[n]});
    }
    return ranges;
}

std::string scoresText(const Scores& s, const std::vector<int>& widths) {
    std::string text;
    char cell[32];
    for (int t = 0; t < kTeams; ++t) {
        std::snprintf(cell, sizeof cell, "  %*d", widths[t], s[t]);
        text += cell;
    }
    return text;
}

// A run of frames that led to one final table, each frame played or in a range whose played
// frames all led to it.
struct Row {
    unsigned long first, last;
    uint32_t firstSorts, lastSorts;
    std::optional<Scores> scores; // none: frames not played in a range of differing tables
};

// The rows of the ranges; the number of ranges whose played frames led to more than one table.
int rowsOf(const std::vector<Range>& ranges, const std::map<unsigned long, Played>& played,
           std::vector<Row>& rows) {
    int differing = 0;
    for (const Range& r : ranges) {
        const auto begin = played.lower_bound(r.first), end = played.upper_bound(r.last);
        const bool oneTable = std::all_of(
            begin, end, [&](const auto& p) { return p.second.scores == begin->second.scores; });
        const bool everyFrame =
            std::distance(begin, end) == static_cast<long>(r.last - r.first + 1);
        if (oneTable) {
            rows.push_back({r.first, r.last, r.sorts, r.sorts, begin->second.scores});
            continue;
        }
        ++differing;
        unsigned long next = r.first;
        for (auto it = begin; it != end; ++it) {
            if (it->first > next && !everyFrame)
                rows.push_back({next, it->first - 1, r.sorts, r.sorts, std::nullopt});
            rows.push_back({it->first, it->first, r.sorts, r.sorts, it->second.scores});
            next = it->first + 1;
        }
    }
    // Neighbouring rows of one table make one row.
    std::vector<Row> merged;
    for (const Row& row : rows) {
        if (!merged.empty() && merged.back().scores && merged.back().scores == row.scores) {
            merged.back().last = row.last;
            merged.back().lastSorts = row.lastSorts;
        } else {
            merged.push_back(row);
        }
    }
    rows = std::move(merged);
    return differing;
}

void printRows(const Game& game, const std::vector<Row>& rows) {
    std::vector<int> widths;
    std::printf("%-13s  %7s", "S after frame", "sorts");
    for (int t = 0; t < kTeams; ++t) {
        const std::string& name = game.teams[t].name;
        widths.push_back(std::max(6, static_cast<int>(name.size())));
        std::printf("  %*s", widths.back(), name.c_str());
    }
    std::printf("\n");
    const auto span = [](unsigned long a, unsigned long b) {
        return a == b ? std::to_string(a) : std::to_string(a) + "-" + std::to_string(b);
    };
    for (const Row& row : rows) {
        std::printf("%-13s  %7s%s\n", span(row.first, row.last).c_str(),
                    span(row.firstSorts, row.lastSorts).c_str(),
                    row.scores ? scoresText(*row.scores, widths).c_str() : "  not played");
    }
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    std::vector<char*> gameArgs = tool::gameArguments(argv, argc, options.firstGameWord);

    std::vector<uint32_t> sortsAfter(options.frames + 1);
    for (unsigned long n = 1; n <= options.frames; ++n)
        sortsAfter[n] = sortsBeforeMatch(gameArgs, n);
    const auto ends = [&](unsigned long n) {
        return n == 1 || n == options.frames || sortsAfter[n] != sortsAfter[n - 1] ||
               sortsAfter[n] != sortsAfter[n + 1];
    };

    auto game = std::make_unique<Game>(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    theGame = game.get();
    game->reset();
    TitleLists title;
    Copies copies(options.jobs);
    for (unsigned long n = 1; n <= options.frames; ++n) {
        title.step(*game);
        if (options.every || ends(n)) copies.start(*game, n);
    }
    copies.finish();
    const uint32_t mostSortsSwept = *std::max_element(sortsAfter.begin(), sortsAfter.end());
    title.followUntilRepeat(*game, std::max<size_t>(options.sorts, mostSortsSwept));

    const std::vector<Range> ranges = rangesOf(sortsAfter, title);
    std::vector<Row> rows;
    const int differing = rowsOf(ranges, copies.played(), rows);
    printRows(*game, rows);

    // Each copy's match started as the camera and the title say it does.
    unsigned long agreeing = 0;
    for (const auto& [frame, p] : copies.played()) {
        const Lists* lists = title.afterSort(sortsAfter[frame]);
        if (p.sorts == sortsAfter[frame] && lists && p.lists == *lists)
            ++agreeing;
        else
            std::printf("After frame %lu the match started after %u sorts (the camera: %u), "
                        "from %s lists.\n",
                        frame, p.sorts, sortsAfter[frame],
                        lists && p.lists == *lists ? "the title's" : "other");
    }
    std::printf("\n%zu ranges of frames with the same lists at the match's start. Played: the "
                "match after %s; %lu of %zu started after the camera's number of sorts from the "
                "title's lists after as many sorts; %d ranges led to more than one final table.\n",
                ranges.size(),
                options.every ? "every frame" : "the first and the last frame of each range",
                agreeing, copies.played().size(), differing);
    title.report();
    game.reset();
    theGame = nullptr;
    return 0;
}
