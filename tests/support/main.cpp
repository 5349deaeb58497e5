/*
 * Runs the selected tests through GoogleTest, either directly or, when there are several, by
 * forking and executing this program again with a filter for one test at a time. The parent does
 * this from a listener at program start and exits with the combined result before it would run a
 * test itself. An environment variable tells the children to print failures only.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// The game's state is static, so every test needs a process of its own. CTest starts one for each; started by hand with
// several tests selected, this program starts itself again for each of them.

namespace {

int RunAlone(const std::string& test) {
    // Otherwise the parent's buffered lines could appear after the child's output.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv("TROTWELL_QUIET_TEST", "1", 1);
        const std::string filter = "--gtest_filter=" + test;
        // Lets a disabled test that the parent selected run in the child too.
        execl("/proc/self/exe", "tests", filter.c_str(), "--gtest_also_run_disabled_tests", nullptr);
        // Reached only when the exec fails; the test then counts as failed.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The raw status is nonzero for a failing exit code and also for a death by signal.
    return status;
}

class FailuresOnly : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::cout << result << std::flush;
    }
};

class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (!suite.GetTestInfo(t)->should_run()) continue;
                const std::string name = std::string(suite.name()) + '.' + suite.GetTestInfo(t)->name();
                if (RunAlone(name) == 0) continue;
                std::printf("FAILED: %s\n", name.c_str());
                ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? 0 : 1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    if (std::getenv("TROTWELL_QUIET_TEST")) {
        // Release hands over ownership, so the printer must be deleted here.
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailuresOnly);
    }
    listeners.Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
