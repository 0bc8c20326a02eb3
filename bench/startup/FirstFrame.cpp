// Starts a program with the first-frame probe preloaded and prints the milliseconds from the
// launch (just before the process is created) to its first frame, and the processor time in
// milliseconds it used until then.
//
// Usage: first_frame <probe library> <program> [arguments...]
// Exit status 0 with the two numbers on standard output; 1 when the program ended without a
// frame.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <probe library> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    int fds[2];
    if (pipe(fds) != 0) return 2;
    setenv("LD_PRELOAD", argv[1], 1);
    setenv("FIRST_FRAME_FD", std::to_string(fds[1]).c_str(), 1);
    setenv("FIRST_FRAME_LAUNCH_NS", std::to_string(monotonicNanos()).c_str(), 1);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buf[64];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, n);
    int status = 0;
    waitpid(child, &status, 0);
    if (text.empty()) {
        std::fprintf(stderr, "%s ended without showing a frame (status %d)\n", argv[2], status);
        return 1;
    }
    long long elapsed = 0, cpu = 0;
    if (std::sscanf(text.c_str(), "%lld %lld", &elapsed, &cpu) != 2) return 1;
    std::printf("%.1f %.1f\n", elapsed / 1e6, cpu / 1e6);
    return 0;
}
