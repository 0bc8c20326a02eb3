// The reading and error reporting that the team-file and zombie-file compilers share.
#include "match/ScriptFile.h"

#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Directories, FIFOs and sockets hold no script: they are refused like a missing file.
bool readableKind(mode_t mode) {
    return !S_ISDIR(mode) && !S_ISFIFO(mode) && !S_ISSOCK(mode);
}

// Opens the file for reading without ever blocking: a FIFO without a writer would hold a
// blocking open for ever, so the file is opened non-blocking, refused by its kind, and only
// then switched back to blocking reads. Returns null when the file cannot be read.
std::FILE* openScript(const char* name) {
    // A socket cannot be opened at all (ENXIO): it is refused here like a missing file.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    const int flags = fstat(fd, &info) == 0 ? fcntl(fd, F_GETFL) : -1;
    if (flags != -1 && readableKind(info.st_mode) &&
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1) {
        if (std::FILE* file = fdopen(fd, "r")) return file;
    }
    close(fd);
    return nullptr;
}

} // namespace

ScriptFile::~ScriptFile() {
    if (file_) std::fclose(file_);
}

void ScriptFile::open(int32_t debugLevel) {
    if (debugLevel > 1) std::printf(kind_.banner, name_.c_str());
    file_ = openScript(name_.c_str());
    if (!file_) fatalError(kind_.notFound, name_.c_str());
}

ScriptFile::Read ScriptFile::next() {
    if (std::fgets(buffer_, kLineBuffer, file_)) return Read::Line;
    return std::ferror(file_) ? Read::Error : Read::End;
}

void ScriptFile::fail(const char* format, ...) {
    std::printf("Error compiling %s, line %d\n", name_.c_str(), static_cast<int>(line_));
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    fatalError(kind_.invalid, name_.c_str());
}
