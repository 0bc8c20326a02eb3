// Line-by-line reading of team and zombie files.
#include "match/ScriptFile.h"

#include <sys/stat.h>

ScriptFile::~ScriptFile() {
    if (file_) std::fclose(file_);
}

bool ScriptFile::open(const std::string& name) {
    file_ = std::fopen(name.c_str(), "r");
    if (!file_) return false;
    struct stat info {};
    if (fstat(fileno(file_), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    return true;
}

ScriptFile::Read ScriptFile::next() {
    if (std::fgets(buffer_, kLineBuffer, file_)) return Read::Line;
    return std::ferror(file_) ? Read::Error : Read::End;
}

void compileError(ErrorCode code, const std::string& file, uint32_t line, const char* format,
                  va_list args) {
    std::printf("Error compiling %s, line %d\n", file.c_str(), static_cast<int>(line));
    std::vprintf(format, args);
    fatalError(code, file.c_str());
}
