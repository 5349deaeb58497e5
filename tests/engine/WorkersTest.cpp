#include "engine/base/Workers.h"
#include "support/GameTest.h"

namespace {

using engine::Workers;

// Each job waits for one that it gives the workers itself: with a fixed number of threads this would stall.
int Chain(int depth) {
    return depth == 0 ? 0 : 1 + Workers::Run([depth] { return Chain(depth - 1); }).get();
}

class WorkersTest : public EngineTest {};

TEST_F(WorkersTest, NeverMakeAJobWaitForAThread) {
    Workers::Prepare(2);
    EXPECT_EQ(Workers::Run([] { return Chain(40); }).get(), 40);

    std::vector<std::future<int>> squares;
    for (int i = 0; i < 200; ++i) squares.push_back(Workers::Run([i] { return i * i; }));
    int sum = 0;
    for (std::future<int>& square : squares) sum += square.get();
    EXPECT_EQ(sum, 2'646'700);

    auto failing = Workers::Run([]() -> int { throw std::runtime_error("unreadable"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST_F(WorkersTest, WorkInAForkedProcessToo) {
    EXPECT_EQ(Workers::Run([] { return 1; }).get(), 1);
    EarlierRun([] { EXPECT_EQ(Workers::Run([] { return Chain(5); }).get(), 5); });
}

}  // namespace
