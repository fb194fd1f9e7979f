/*
 * Runs the in-game test runner on small sample classes and checks what it called, in which frame,
 * and what it logged. The sample methods write notes into a shared event list, stamped with a
 * frame counter that Run advances together with the engine. Sample classes are registered by
 * constructing a QZTestClass before the runner is placed, and the last test checks the result
 * store on its own.
 */
#include "foundation/TestRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "tests/support/TestSupport.h"

using namespace OrvaneGames::Testing;

namespace {

// What the test classes below did, frame by frame.
std::vector<std::string> events;
// Advanced by Run's loop, not by the engine. The loop sets it before each step, so notes carry
// frame numbers starting at 1.
int frame = 0;

void Note(const std::string& what) {
    events.push_back(std::to_string(frame) + " " + what);
}

// Mixes plain methods with routines, so one run shows both calls that finish within a frame and
// calls that span several.
struct SlowSetup {
    engine::Routine Prepare() {
        for (int i = 0; i < 3; ++i) co_yield engine::NextFrame{};
        Note("prepared");
    }
    void First() { Note("first"); }
    engine::Routine Breaks() {
        Note("breaks 1");
        co_yield engine::NextFrame{};
        // Thrown after a yield, so the error surfaces when the routine is resumed a frame later
        // and not in the call that started it.
        throw std::runtime_error("second step");
    }
    void Last() { Note("last"); }
    void Clean() { Note("clean"); }
};

struct Second {
    void Only() { Note("only"); }
};

class TestRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        testsupport::UseConfig([](ConfigBase& c) { c.debug = true; });
        events.clear();
        frame = 0;
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Places a runner in the scene and steps `frames` frames.
    void Run(int frames) {
        engine::SceneObject::Create("tests")->AddComponent<TestRunner>();
        for (frame = 1; frame <= frames; ++frame) engine::Engine::Step(0.02f);
    }
};

}  // namespace

TEST_F(TestRunnerTest, RunsEachClassInOrderAcrossFrames) {
    QZTestClass<SlowSetup> slow{
        {QZTestSetup, "Prepare", &SlowSetup::Prepare}, {QZTestMethod, "First", &SlowSetup::First},
        {QZTestMethod, "Breaks", &SlowSetup::Breaks},  {QZTestMethod, "Last", &SlowSetup::Last},
        {QZTestTeardown, "Clean", &SlowSetup::Clean},
    };
    QZTestClass<Second> second{{QZTestMethod, "Only", &Second::Only}};
    std::vector<std::string> ids = TestRunner::GetTestNames();
    // Three test methods of the first class and one of the second; set-up and teardown get no id.
    ASSERT_EQ(ids.size(), 4u);
    // rfind with position 0 tests for a prefix. The id continues after the method name, and that
    // part is left unchecked.
    EXPECT_EQ(ids[0].rfind("SlowSetup.First.", 0), 0u);
    EXPECT_NE(ids[0], ids[2]);

    engine::Log::Capture capture;
    // Five frames are enough for both classes; the spare ones show that nothing runs twice.
    Run(8);
    // The set-up waits three frames, so the tests start in the fourth; the broken test takes two.
    EXPECT_EQ(events, (std::vector<std::string>{"4 prepared", "4 first", "4 breaks 1", "5 last", "5 clean",
                                                "5 only"}));
    const std::string slowName = TestRunner::GetTests()[0].fullName;
    EXPECT_EQ(slowName.substr(slowName.size() - 9), "SlowSetup");
    // Only the method that threw is marked False. The test after it and the teardown still run.
    std::vector<std::string> results = {"Test: " + ids[0] + "->True", "Test: " + ids[1] + "->False",
                                        "Test: " + ids[2] + "->True"};
    std::vector<std::string> expected = {"Starting Test " + slowName,
                                         "Running Setup Prepare",
                                         "Running Test First",
                                         "Running Test Breaks",
                                         "Exception in " + ids[1] + ": second step",
                                         "Running Test Last",
                                         "Running Teardown Clean"};
    // Results are printed when a class finishes, and they build up over the run instead of
    // starting afresh for the next class.
    expected.insert(expected.end(), results.begin(), results.end());
    expected.push_back("Starting Test " + TestRunner::GetTests()[1].fullName);
    expected.push_back("Running Test Only");
    // The first class's lines again, then the second's.
    expected.insert(expected.end(), results.begin(), results.end());
    expected.push_back("Test: " + ids[3] + "->True");
    EXPECT_EQ(capture.Texts(), expected);
}

TEST_F(TestRunnerTest, EnablingAgainStartsANewRun) {
    QZTestClass<Second> second{{QZTestMethod, "Only", &Second::Only}};
    Run(2);
    TestRunner* runner = engine::SceneObject::Find("tests")->GetComponent<TestRunner>();
    // The first run is already over, so the second event can only come from the run that enabling
    // starts.
    runner->SetEnabled(false);
    runner->SetEnabled(true);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TestRunnerTest, WithoutTestClassesNothingIsLogged) {
    engine::Log::Capture capture;
    Run(2);
    EXPECT_TRUE(capture.Texts().empty());
    EXPECT_TRUE(TestRunner::GetTestNames().empty());
}

TEST(TestRunnerData, ResultsAreFoundById) {
    TestRunner::TestState state;
    state.SetTestResult("a", false);
    state.SetTestResult("b", true);
    state.SetTestResult("a", true);
    TestData data = state.GetTestData();
    // Setting "a" again replaced its result in place: no second entry, and the order of first
    // appearance is kept.
    EXPECT_EQ(data.tests, (std::vector<TestData::Test>{{"a", true}, {"b", true}}));
    EXPECT_TRUE(data.IsTestRun("b"));
    EXPECT_TRUE(data.IsTestPassed("a"));
    // An id without a result counts as neither run nor passed, and data without any tests answers
    // the same way.
    EXPECT_FALSE(data.IsTestRun("c"));
    EXPECT_FALSE(data.IsTestPassed("c"));
    EXPECT_FALSE(TestData{}.IsTestRun("a"));
}
