// Scratch directories for tests: each one goes, with everything in it, when its owner goes.
#pragma once

#include <string>
#include <sys/types.h>

// Where temporary files go: $TMPDIR when it is set and not empty, else /tmp.
std::string tempRoot();

// A fresh empty directory under tempRoot(), removed with its contents when the object goes,
// whether the test that made it passed or failed. A process that crashes or is killed leaves it
// behind: no destructor runs then. Only the process that made it removes it: a forked
// child that ends through exit() (which runs destructors, static ones included) leaves its
// parent's directory alone. Throws std::system_error when no directory can be made, which
// fails the test that asked for one.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_; // empty once moved from
    pid_t owner_;
};
