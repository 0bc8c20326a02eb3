/*
 * Makes each scratch directory with mkdtemp under tempRoot(); the destructor removes it only in
 * the process that made it and only while the path has not been moved away.
 */
#include "support/TempDir.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

std::string tempRoot() {
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

TempDir::TempDir() : path_(tempRoot() + "/quorvine-test-XXXXXX"), owner_(getpid()) {
    // mkdtemp rewrites the trailing XXXXXX of path_ in place, so path_ then holds the name
    // actually made.
    if (!mkdtemp(path_.data())) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                "cannot make a scratch directory in " + tempRoot());
    }
}

TempDir::~TempDir() {
    if (path_.empty() || getpid() != owner_) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error)
        std::fprintf(stderr, "could not remove %s: %s\n", path_.c_str(), error.message().c_str());
}

TempDir::TempDir(TempDir&& other) noexcept
    : path_(std::exchange(other.path_, {})), owner_(other.owner_) {}
