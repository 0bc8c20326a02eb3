// Preloaded into a program under measurement: at the first buffer swap of the process (the
// first frame shown) it writes the nanoseconds since the launch and the processor time the
// process has used (all its threads, user and system) to the launcher's pipe, and ends the
// process. The launcher passes the launch time and the pipe in the environment.
#include <GL/glx.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long long monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

} // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    using Swap = void (*)(Display*, GLXDrawable);
    static const auto realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    realSwap(display, drawable);
    XSync(display, False); // the display server has the frame
    const long long now = monotonicNanos();
    const char* launch = std::getenv("FIRST_FRAME_LAUNCH_NS");
    const char* fd = std::getenv("FIRST_FRAME_FD");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000000LL +
                          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1000LL;
    if (launch && fd) dprintf(std::atoi(fd), "%lld %lld\n", now - std::atoll(launch), cpu);
    _exit(0);
}
