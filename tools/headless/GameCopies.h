// Copies of a tool's game, each forked to do one piece of work and report it through a pipe.
#pragma once

#include "Progress.h"
#include "StopSignals.h"

#include <cstddef>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <vector>

// The status a tool ends with when its copies fail it (GameCopies::fail), and a copy's own when
// it cannot do its work; 1 is a usage error.
constexpr int kCopyFailed = 3;

// The copies in play. While it lives, a stop signal ends every copy and waits for it, then the
// tool ends as StopSignals says; when it is destroyed, it ends the copies left and waits for them.
// A copy that cannot be started or fails ends the tool (fail). One object at a time: the signal
// handler sees the copies of one.
class GameCopies {
  public:
    // `tool` names the tool in its messages ("quorvine_title_sweep"). At most `most` copies run at
    // once, or kMost when `most` is more.
    GameCopies(std::string tool, size_t most, Progress& progress);
    GameCopies(const GameCopies&) = delete;
    GameCopies& operator=(const GameCopies&) = delete;
    ~GameCopies();

    // The most copies any GameCopies runs at once.
    static constexpr size_t kMost = 1024;

    // Forks a copy that runs `work` with the writing end of its pipe and then ends with status
    // 0; `what` names its work in messages ("the match after frame 12"). When full(), it ends the
    // tool instead.
    void start(std::string what, unsigned long tag, const std::function<void(int report)>& work);

    size_t running() const { return running_.size(); }
    // Whether `most` copies run, so that none can start before one is collected.
    bool full() const { return running_.size() >= most_; }

    // Reads a copy's report, given the copy's tag; false when the report is not what it should be.
    using Read = std::function<bool(int report, unsigned long tag)>;

    // Waits until some copy has sent something or ended, whichever copy that is, for `timeout`
    // milliseconds at most (-1: as long as it takes), and collects it (finish). Whether a copy was
    // collected: not when none is in play or none had news in time.
    bool collect(const Read& read, int timeout = -1);

    // Collects every copy that has ended by now (finish), without waiting for one.
    void collectEnded(const Read& read);

    // Collects every copy in play, running `update` after each one and whenever the progress
    // line falls due while they play (Progress::untilDue), so that a line that `update` shows is
    // never behind by more than its refresh.
    void collectAll(const Read& read, const std::function<void()>& update);

    // Ends the tool with kCopyFailed: takes the progress line away, prints the tool's name and the
    // reason on standard error, and ends every copy in play and waits for it.
    [[noreturn]] void fail(const std::string& reason);

  private:
    struct Copy {
        pid_t pid;
        int report; // the reading end of its pipe
        unsigned long tag;
        std::string what;
    };

    // The reports of the copies in play, in the order of running_, polled for `timeout`
    // milliseconds (-1: until one has news), each with what it has.
    std::vector<pollfd> pollReports(int timeout);
    // Reads the report of the copy in place i of running_ with `read`, waits for the copy, and
    // takes it out. A report that `read` refuses, or a copy that ends otherwise than with status
    // 0, ends the tool (fail).
    void finish(size_t i, const Read& read);
    // Ends every copy in play, waits for it and closes its pipe.
    void stopAll();

    std::string tool_;
    size_t most_;
    Progress& progress_;
    std::vector<Copy> running_;
    StopSignals stopSignals_;
};

// Whole transfers through a pipe. send() ends the copy that cannot write (its reader has gone);
// receive() is false when the pipe ends or fails before `size` bytes have come.
void send(int fd, const void* data, size_t size);
bool receive(int fd, void* data, size_t size);
