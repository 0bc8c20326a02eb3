// Scratch directories leave nothing behind: they go with their owner however a test ends, in
// the folder TMPDIR names, and never by the hand of a forked child.
#include "support/Subprocess.h"
#include "support/TempDir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Sets TMPDIR (no value: removes it) for as long as the object lives, then puts it back.
class TmpdirAs {
  public:
    explicit TmpdirAs(const std::optional<std::string>& value) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        set(value);
    }
    ~TmpdirAs() { set(old_); }
    TmpdirAs(const TmpdirAs&) = delete;
    TmpdirAs& operator=(const TmpdirAs&) = delete;

  private:
    static void set(const std::optional<std::string>& value) {
        if (value)
            setenv("TMPDIR", value->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    std::optional<std::string> old_;
};

std::string madeInFailingTest;

// Fills a scratch directory, then fails an assertion, which returns from here at once.
void failWithScratchFull() {
    TempDir scratch;
    madeInFailingTest = scratch.path();
    fs::create_directories(scratch.path() + "/sub/deeper");
    writeFile(scratch.path() + "/sub/deeper", "file", "text");
    ASSERT_TRUE(false) << "failed on purpose";
}

TEST(TempDir, GoesWithItsContentAtScopeEndAndWhenAnAssertionFails) {
    std::string path;
    {
        std::optional<TempDir> kept;
        {
            TempDir made;
            path = made.path();
            writeFile(path, "file", "text");
            kept.emplace(std::move(made));
        }
        // The emptied object's end leaves the directory to its new owner.
        EXPECT_TRUE(fs::exists(path + "/file"));
    }
    EXPECT_FALSE(fs::exists(path));

    EXPECT_FATAL_FAILURE(failWithScratchFull(), "failed on purpose");
    ASSERT_FALSE(madeInFailingTest.empty());
    EXPECT_FALSE(fs::exists(madeInFailingTest));
}

TEST(TempDir, FollowsTmpdirWhenSetAndNotEmpty) {
    const TempDir root;
    const struct {
        std::optional<std::string> tmpdir;
        std::string parent;
    } cases[] = {
        {root.path(), root.path()},
        {std::nullopt, "/tmp"},
        {"", "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir ? "TMPDIR=" + *c.tmpdir : "no TMPDIR");
        const TmpdirAs tmpdir(c.tmpdir);
        EXPECT_EQ(tempRoot(), c.parent);
        const TempDir scratch;
        EXPECT_EQ(fs::path(scratch.path()).parent_path(), c.parent);
        EXPECT_TRUE(fs::is_directory(scratch.path()));
    }

    // Where nothing can be made, the test that asked fails with the reason; the files that
    // capture a child's output are made there too.
    const TmpdirAs missing(root.path() + "/missing");
    EXPECT_THROW(TempDir{}, std::system_error);
    EXPECT_THROW(runInChild([] {}), std::system_error);
}

// A child that ends through exit() runs the destructors of static objects, its parent's among
// them: the parent's directory stays, while the one the child made itself goes.
TEST(TempDir, ForkedChildThatCallsExitRemovesOnlyItsOwn) {
    static const TempDir parents;
    writeFile(parents.path(), "file", "text");
    const ProcessResult r = runInChild([] {
        static const TempDir childs;
        std::printf("%s", childs.path().c_str());
        std::fflush(stdout);
        std::exit(3);
    });
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(fs::exists(parents.path() + "/file"));
    ASSERT_FALSE(r.out.empty());
    EXPECT_FALSE(fs::exists(r.out));
}

} // namespace
