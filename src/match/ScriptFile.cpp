// The reading and error reporting that the team-file and zombie-file compilers share.
#include "match/ScriptFile.h"

#include <cstdarg>
#include <sys/stat.h>

ScriptFile::~ScriptFile() {
    if (file_) std::fclose(file_);
}

void ScriptFile::open(int32_t debugLevel) {
    if (debugLevel > 1) std::printf(kind_.banner, name_.c_str());
    file_ = std::fopen(name_.c_str(), "r");
    struct stat info {};
    if (file_ && (fstat(fileno(file_), &info) != 0 || S_ISDIR(info.st_mode))) {
        std::fclose(file_);
        file_ = nullptr;
    }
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
