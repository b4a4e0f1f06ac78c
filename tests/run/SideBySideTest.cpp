// Work split across the two cores: the halves run at once, the second on a thread of its own,
// unless there are fewer items than the split is worth.
#include "SideBySide.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace {

struct Halves
{
    std::thread::id firstThread;
    std::thread::id secondThread;
    bool firstSawSecond = false; // the first half saw the second start while it ran
};

// Runs two halves through `run`: the first waits at most `wait` for the second to start.
template <typename Run> Halves halves(std::chrono::seconds wait, Run run)
{
    Halves seen;
    std::promise<void> secondStarted;
    std::future<void> started = secondStarted.get_future();
    run(
        [&] {
            seen.firstThread = std::this_thread::get_id();
            seen.firstSawSecond = started.wait_for(wait) == std::future_status::ready;
        },
        [&] {
            seen.secondThread = std::this_thread::get_id();
            secondStarted.set_value();
        });
    return seen;
}

struct SplitCase
{
    const char *name;
    std::optional<std::size_t> items; // none: always split
    bool split;
};

void PrintTo(const SplitCase &split, std::ostream *out)
{
    *out << split.name;
}

class SideBySideTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SideBySideTest, TheHalvesRunAtOnceOnTwoThreadsOrOneAfterTheOtherOnTheCaller)
{
    constexpr std::size_t twoThreadMinimum = 1000;
    const std::optional<std::size_t> items = GetParam().items;
    // Halves that run one after the other are not kept waiting.
    const Halves seen =
        halves(std::chrono::seconds(GetParam().split ? 5 : 0), [&](const auto &first, const auto &second) {
            if (items)
                runSideBySide(*items, twoThreadMinimum, first, second);
            else
                runSideBySide(first, second);
        });
    EXPECT_EQ(seen.firstThread, std::this_thread::get_id());
    if (GetParam().split) {
        EXPECT_NE(seen.secondThread, std::this_thread::get_id());
        EXPECT_TRUE(seen.firstSawSecond) << "the halves run at once";
    } else {
        EXPECT_EQ(seen.secondThread, std::this_thread::get_id());
        EXPECT_FALSE(seen.firstSawSecond) << "the second runs after the first";
    }
}

INSTANTIATE_TEST_SUITE_P(Items, SideBySideTest,
                         ::testing::Values(SplitCase{"Always", std::nullopt, true},
                                           SplitCase{"AtTheMinimum", 1000, true},
                                           SplitCase{"BelowTheMinimum", 999, false}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

} // namespace
