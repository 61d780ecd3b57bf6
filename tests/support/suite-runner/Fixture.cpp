// A test program whose suites end in each way the suite runner must tell apart;
// tests/tools/SuiteRunnerTest.cpp runs them through ctest. Never a test program of the build's own suite.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

TEST(RunnerFixturePasses, One) {
    SUCCEED();
}

TEST(RunnerFixturePasses, Two) {
    SUCCEED();
}

TEST(RunnerFixtureExits, Before) {
    SUCCEED();
}

// Ends the whole program, successfully as far as its exit status tells.
TEST(RunnerFixtureExits, CallsExit) {
    std::exit(0);
}

TEST(RunnerFixtureExits, After) {
    SUCCEED();
}

TEST(RunnerFixtureFails, Fails) {
    EXPECT_EQ(1, 2);
}

TEST(RunnerFixtureDisabled, DISABLED_NeverRuns) {
    FAIL();
}

TEST(RunnerFixtureSkips, Skips) {
    GTEST_SKIP() << "nothing to do here";
}

TEST(RunnerFixtureHangs, Forever) {
    for (;;) {
        pause();
    }
}

// Closes its output, as a case that has lost it would, and hangs with a process it started; the child's id
// is left in the working folder for the runner's test to see it ended too.
TEST(RunnerFixtureHangsSilently, ClosesItsOutput) {
    const pid_t child = fork();
    if (child == 0) {
        for (;;) {
            pause();
        }
    }
    std::ofstream("RunnerFixtureHangsSilently.pid") << child << "\n";
    std::fflush(stdout);
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    for (;;) {
        pause();
    }
}

}  // namespace
