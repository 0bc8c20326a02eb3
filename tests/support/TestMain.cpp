// The unit tests' entry point. Tests that follow sounds on the voices open the game's audio,
// which needs a device: the tests always play on OpenAL's null device, so that they run the
// same on a machine without a sound card and never make a sound on one with it. Tests that
// start the real binary choose the child's audio back end themselves. Each test's clock starts
// with it, for the deadline of the programs it runs.
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct TestClock : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { startTestClock(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestClock);
    return RUN_ALL_TESTS();
}
