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
// 1. The camera. A game without files runs the title once. After each frame it asks the game
//    how long the zoom would last if S came now (Game::zoomTicks), and it counts the title's
//    sorts up to the frame on which that zoom would start the match. The pan and the zoom move
//    the camera alone, so a game without zombies or plants takes the same steps as one with
//    them.
// 2. The game. The title of the game with its files runs once; after the first and the last
//    frame of each run of frames with the same number of sorts (--every: after every frame), a
//    forked copy presses S, zooms, notes its lists and its number of sorts at the match's start,
//    and plays the match to its final table, --jobs copies at once (one per processor unless
//    given). The title runs on without S, up to --sorts sorts (1000 unless given), until its
//    lists after a sort are those after an earlier one: from there on they repeat.
// 3. Printed: one line per range of frames with the same lists at the match's start and the
//    same final table: the frames, their time at 60 frames a second, the sorts before the match,
//    the scores. Then whether every played copy started its match as the camera and the title
//    predict, how the title's lists go on, and whether the frames swept reach every list the
//    title can leave (or how many frames would).
// Both runs of the title take time in proportion to the frames swept, and the matches played in
// proportion to the ranges (or the frames, with --every). While it works it shows its progress
// on standard error, when that is a terminal.
#include "Progress.h"
#include "ToolCommandLine.h"
#include "match/Console.h"
#include "match/Game.h"

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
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
constexpr unsigned long kFramesPerSecond = 60;
// The sweep's status when a match could not be played; 1 is a usage error.
constexpr int kMatchFailed = 3;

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
            o.jobs = number("--jobs", 1024);
        else if (words.takes("--sorts"))
            o.sorts = number("--sorts", 1000000);
        else
            break;
    }
    o.gameArgs = words.gameArguments(kUsageLine, printHelp);
    return o;
}

// The number of title sorts before the match that S pressed after a frame starts, frame after
// frame, by a game without files that runs its title once. S after frame n starts the match on
// the last frame of the zoom, whose length the game gives at frame n; the title sorts as often
// by then whether the camera zooms or pans.
class Camera {
  public:
    explicit Camera(std::vector<char*>& gameArgs)
        : game_(static_cast<int>(gameArgs.size() - 1), gameArgs.data()) {}

    // For frames from 1 on, each asked for after the ones before it.
    uint32_t sortsBeforeMatch(unsigned long frame) {
        runTo(frame);
        while (first_ < frame) {
            sortsAfter_.pop_front();
            matchStart_.pop_front();
            ++first_;
        }
        const unsigned long start = matchStart_.front();
        runTo(start);
        return sortsAfter_[start - first_];
    }

  private:
    void runTo(unsigned long frame) {
        while (stepped_ < frame) {
            game_.step();
            ++stepped_;
            sortsAfter_.push_back(game_.titleSorts);
            matchStart_.push_back(stepped_ + game_.zoomTicks());
        }
    }

    Game game_;
    unsigned long stepped_ = 0;            // title frames run
    unsigned long first_ = 1;              // the frame the two lists below begin with
    std::deque<uint32_t> sortsAfter_;      // the title's sorts after each frame
    std::deque<unsigned long> matchStart_; // the frame on which S after it starts the match
};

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
        if (n <= 0) std::_Exit(kMatchFailed);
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
// output, which the copy sends to /dev/null: the sweep prints its own.
[[noreturn]] void playCopy(Game& game, int results) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) {
        std::perror("quorvine_title_sweep: /dev/null");
        std::_Exit(kMatchFailed);
    }
    close(null);
    game.handleKey(sf::Keyboard::S);
    while (game.state != GameState::Running) game.step();
    const uint32_t sorts = game.titleSorts;
    const Lists lists = listsOf(game);
    while (!game.scoresPrinted) game.step();
    const uint64_t size = lists.size();
    send(results, &sorts, sizeof sorts);
    send(results, &size, sizeof size);
    send(results, lists.data(), lists.size() * sizeof(uint32_t));
    send(results, game.scores.data(), sizeof(Scores));
    std::_Exit(0);
}

// The copies in play, oldest first, and what those that ended reported, by frame. When one
// cannot be started or fails, the others are stopped and waited for before the sweep ends.
class Copies {
  public:
    Copies(unsigned long jobs, Progress& progress) : jobs_(jobs), progress_(progress) {}
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;
    ~Copies() { stopAll(); }

    void start(Game& game, unsigned long frame) {
        while (running_.size() >= jobs_) collect();
        int ends[2];
        if (pipe(ends) != 0) fail("cannot make a pipe to a copy of the game");
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid < 0) {
            const int error = errno;
            close(ends[0]);
            close(ends[1]);
            errno = error;
            fail("cannot start a copy of the game");
        }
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
        while (!running_.empty()) {
            collect();
            progress_.show("Matches: %zu played, %zu playing", played_.size(), running_.size());
        }
    }

    size_t running() const { return running_.size(); }
    const std::map<unsigned long, Played>& played() const { return played_; }

  private:
    struct Running {
        pid_t pid;
        int results;
        unsigned long frame;
    };

    [[noreturn]] void fail(const char* what) {
        const int error = errno;
        progress_.clear();
        std::fprintf(stderr, "quorvine_title_sweep: %s: %s\n", what, std::strerror(error));
        stopAll();
        std::exit(kMatchFailed);
    }

    void stopAll() {
        for (const Running& r : running_) {
            kill(r.pid, SIGTERM);
            close(r.results);
        }
        for (const Running& r : running_) waitpid(r.pid, nullptr, 0);
        running_.clear();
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
        int status = 0;
        if (waitpid(r.pid, &status, 0) != r.pid) status = -1;
        if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            progress_.clear();
            std::string how;
            if (status != -1 && WIFSIGNALED(status))
                how = ": its copy of the game was ended by signal " +
                      std::to_string(WTERMSIG(status));
            else if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) != 0)
                how = ": its copy of the game ended with status " +
                      std::to_string(WEXITSTATUS(status));
            std::fprintf(stderr, "quorvine_title_sweep: the match after frame %lu failed%s\n",
                         r.frame, how.c_str());
            stopAll();
            std::exit(kMatchFailed);
        }
        played_[r.frame] = std::move(p);
    }

    unsigned long jobs_;
    Progress& progress_;
    std::deque<Running> running_;
    std::map<unsigned long, Played> played_;
};

// The title's own lists after each of its sorts, as the sweep's game steps, up to the first
// lists that repeat earlier ones.
class TitleLists {
  public:
    void step(Game& game) {
        const uint32_t sortsBefore = game.titleSorts;
        game.step();
        ++frame_;
        if (game.titleSorts == sortsBefore || repeat_) return;
        Lists lists = listsOf(game);
        const auto [it, fresh] = index_.emplace(lists, afterSort_.size() + 1);
        if (!fresh) repeat_ = Repeat{afterSort_.size() + 1, frame_, it->second};
        afterSort_.push_back(std::move(lists));
    }

    // Steps on until the lists repeat or `mostSorts` sorts have run.
    void followUntilRepeat(Game& game, size_t mostSorts, Progress& progress) {
        while (!repeat_ && afterSort_.size() < mostSorts) {
            step(game);
            progress.show("Following the title's lists: sort %zu, frame %lu", afterSort_.size(),
                          frame_);
        }
    }

    // The lists after sort k (from 1), or after the sort they repeat from there on.
    const Lists* afterSort(size_t k) const {
        if (k >= 1 && k <= afterSort_.size()) return &afterSort_[k - 1];
        if (!repeat_ || k < repeat_->earlier) return nullptr;
        const size_t period = repeat_->sort - repeat_->earlier;
        return &afterSort_[repeat_->earlier - 1 + (k - repeat_->earlier) % period];
    }

    // The number of different lists the title can leave, once they are known to repeat.
    std::optional<size_t> orders() const {
        if (!repeat_) return std::nullopt;
        return repeat_->sort - 1;
    }

    void report() const {
        if (repeat_)
            std::printf("The title's lists after sort %zu (frame %lu) are those after sort %zu: "
                        "from sort %zu on they repeat every %zu sorts, so the title leaves %zu "
                        "different lists in all, however long it shows.\n",
                        repeat_->sort, repeat_->frame, repeat_->earlier, repeat_->earlier,
                        repeat_->sort - repeat_->earlier, repeat_->sort - 1);
        else
            std::printf("The title's lists took a new order at each of its first %zu sorts, all "
                        "that were followed (--sorts): later sorts may leave new ones.\n",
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

void printRows(const Game& game, const std::vector<Row>& rows) {
    const auto span = [](const std::string& a, const std::string& b) {
        return a == b ? a : a + "-" + b;
    };
    const auto frames = [&](const Row& row) {
        return span(std::to_string(row.first), std::to_string(row.last));
    };
    const auto times = [&](const Row& row) { return span(timeOf(row.first), timeOf(row.last)); };
    const std::string framesHeading = "S after frame", timesHeading = "at 60 fps";
    size_t framesWidth = framesHeading.size(), timesWidth = timesHeading.size();
    for (const Row& row : rows) {
        framesWidth = std::max(framesWidth, frames(row).size());
        timesWidth = std::max(timesWidth, times(row).size());
    }
    std::vector<size_t> widths;
    std::string heading = framesHeading + std::string(framesWidth - framesHeading.size(), ' ') +
                          cell(timesHeading, timesWidth) + cell("sorts", 7);
    for (int t = 0; t < kTeams; ++t) {
        const std::string& name = game.teams[t].name;
        widths.push_back(std::max<size_t>(6, name.size()));
        heading += cell(name, widths.back());
    }
    std::printf("%s\n", heading.c_str());
    for (const Row& row : rows) {
        const std::string first = frames(row);
        std::string line =
            first + std::string(framesWidth - first.size(), ' ') + cell(times(row), timesWidth) +
            cell(span(std::to_string(row.firstSorts), std::to_string(row.lastSorts)), 7);
        if (row.scores)
            for (int t = 0; t < kTeams; ++t)
                line += cell(std::to_string((*row.scores)[t]), widths[t]);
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

    Camera camera(gameArgs);
    std::vector<uint32_t> sortsAfter(options.frames + 1);
    for (unsigned long n = 1; n <= options.frames; ++n) {
        sortsAfter[n] = camera.sortsBeforeMatch(n);
        progress.show("Counting the sorts before each match: frame %lu of %lu", n, options.frames);
    }
    const auto ends = [&](unsigned long n) {
        return n == 1 || n == options.frames || sortsAfter[n] != sortsAfter[n - 1] ||
               sortsAfter[n] != sortsAfter[n + 1];
    };
    size_t toPlay = 0;
    for (unsigned long n = 1; n <= options.frames; ++n)
        if (options.every || ends(n)) ++toPlay;

    auto game = std::make_unique<Game>(static_cast<int>(gameArgs.size() - 1), gameArgs.data());
    theGame = game.get();
    game->reset();
    TitleLists title;
    Copies copies(options.jobs, progress);
    for (unsigned long n = 1; n <= options.frames; ++n) {
        title.step(*game);
        if (options.every || ends(n)) copies.start(*game, n);
        const size_t played = copies.played().size(), running = copies.running();
        progress.show("Title frame %lu of %lu; matches: %zu played, %zu playing, %zu to come", n,
                      options.frames, played, running, toPlay - played - running);
    }
    copies.finish();
    const uint32_t mostSortsSwept = *std::max_element(sortsAfter.begin(), sortsAfter.end());
    title.followUntilRepeat(*game, std::max<size_t>(options.sorts, mostSortsSwept), progress);

    // The first frame after which S starts from the last of the lists the title can leave.
    std::optional<unsigned long> reachingEvery;
    if (const std::optional<size_t> orders = title.orders(); orders && *orders > mostSortsSwept) {
        unsigned long n = options.frames;
        while (camera.sortsBeforeMatch(++n) < *orders)
            progress.show("Counting the sorts before each match: frame %lu", n);
        reachingEvery = n;
    }
    progress.clear();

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
            std::printf("After frame %lu the match started after %u sorts (predicted: %u), "
                        "from %s lists.\n",
                        frame, p.sorts, sortsAfter[frame],
                        lists && p.lists == *lists ? "the title's" : "other");
    }
    const size_t played = copies.played().size();
    std::printf("\n%zu ranges of frames: S after any frame of a range starts the match from the "
                "same lists of zombies and plants.\n",
                ranges.size());
    std::printf("Played %zu matches, after %s.\n", played,
                options.every ? "every frame" : "the first and the last frame of each range");
    std::printf("%lu of %zu started as predicted: after the title sorts counted for their frame, "
                "from the lists the title had after that many sorts.\n",
                agreeing, played);
    if (differing == 0)
        std::printf("Each range led to one final table.\n");
    else
        std::printf("%d ranges led to more than one final table; the frames of those ranges that "
                    "were not played show as \"not played\".\n",
                    differing);
    title.report();
    if (const std::optional<size_t> orders = title.orders()) {
        if (reachingEvery)
            std::printf("The frames swept reach the lists after the first %u sorts; --frames %lu "
                        "reaches all %zu.\n",
                        mostSortsSwept, *reachingEvery, *orders);
        else
            std::printf("The frames swept reach all of them: S after any later frame starts "
                        "from the lists of one of the rows above.\n");
    }
    game.reset();
    theGame = nullptr;
    return 0;
}
