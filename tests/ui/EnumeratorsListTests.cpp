#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTest.h"
#include "ui/EnumeratorsList.h"

namespace {

engine::Routine YieldTwice(int& steps) {
    ++steps;
    co_yield engine::NextFrame{};
    ++steps;
    co_yield engine::NextFrame{};
    ++steps;
}

class EnumeratorsListTest : public testsupport::EngineTest {
protected:
    // Frames of `frame` seconds; the list is stepped once in each.
    std::vector<bool> Run(int frames, float frame) {
        std::vector<bool> results;
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(frame);
            results.push_back(list.Update());
        }
        return results;
    }

    EnumeratorsList list;
};

TEST_F(EnumeratorsListTest, AnEmptyListIsDoneAtOnce) {
    EXPECT_FALSE(list.Update());
    // Neither a routine nor a start action: nothing is added.
    EXPECT_EQ(list.Add(engine::Routine(), 1).list.size(), 0u);
    EXPECT_FALSE(list.Update());
}

TEST_F(EnumeratorsListTest, ADelayedStartActionRunsOnceAfterItsDelay) {
    int starts = 0;
    list.Add(engine::Routine(), 0.1f, [&] { ++starts; });
    // Delay 0.1 with frames of 0.2: waiting in the first call (delay now -0.1), started in the second.
    EXPECT_EQ(Run(3, 0.2f), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(list.list[0].started);
}

TEST_F(EnumeratorsListTest, RoutinesRunSideBySideUntilAllHaveEnded) {
    int first = 0, second = 0, starts = 0;
    list.Add(YieldTwice(first), 0).Add(YieldTwice(second), 0.25f, [&] { ++starts; });
    // The first ends in the third call, in which the second starts; that one ends in the fifth.
    EXPECT_EQ(Run(6, 0.125f), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(starts, 1);

    EnumeratorsList alone;
    int steps = 0;
    alone.Add(YieldTwice(steps), 0);
    EXPECT_TRUE(alone.Update());
    EXPECT_TRUE(alone.Update());
    EXPECT_FALSE(alone.Update());
    EXPECT_FALSE(alone.Update());  // asked again, it stays ended
    EXPECT_EQ(steps, 3);
}

TEST_F(EnumeratorsListTest, InteruptCallsTheHandlersAndLeavesTheRoutines) {
    engine::Log::Capture log;
    int steps = 0, interrupted = 0;
    list.Add(YieldTwice(steps), 0, nullptr, [&] { ++interrupted; }).Add(engine::Routine(), 0, [] {});
    list.Interupt();
    EXPECT_EQ(interrupted, 1);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"interuption handler is null is False",
                                                     "interuption handler is null is True"}));
    EXPECT_EQ(list.list.size(), 2u);
    EXPECT_TRUE(list.Update());
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(list.Clear().Update());
}

}  // namespace
