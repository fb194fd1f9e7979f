#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/display/Display.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CountingDisplay : public Display {
public:
    explicit CountingDisplay(std::vector<std::string>& drawn) : drawn_(drawn) {}
    void Draw(const DisplaySnapshot& snapshot) override { drawn_.push_back(snapshot.scene); }

private:
    std::vector<std::string>& drawn_;
};

class DisplayTest : public testsupport::EngineTest {};

TEST_F(DisplayTest, DrawsAfterFramesInWhichTheSnapshotChanged) {
    std::vector<std::string> drawn;
    std::string scene = "A";
    Display::SetSource([&] {
        DisplaySnapshot s;
        s.scene = scene;
        return s;
    });
    Display::Install(std::make_unique<CountingDisplay>(drawn));
    Engine::Run(3, 0.02f);
    EXPECT_EQ(drawn, std::vector<std::string>{"A"});
    scene = "B";
    Engine::Run(3, 0.02f);
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Display::Current().scene, "B");

    // A display installed later draws what is on show, once.
    std::vector<std::string> second;
    Display::Install(std::make_unique<CountingDisplay>(second));
    Engine::Run(2, 0.02f);
    EXPECT_EQ(second, std::vector<std::string>{"B"});
}

// With a stamp, the source is asked only after frames that end on a new stamp, or on none.
TEST_F(DisplayTest, ASourceWithAStampIsAskedOnlyWhenTheStampMoved) {
    std::vector<std::string> drawn;
    int taken = 0;
    std::string scene = "A";
    std::optional<uint64_t> stamp = 1;
    Display::SetSource(
        [&] {
            ++taken;
            DisplaySnapshot s;
            s.scene = scene;
            return s;
        },
        [&] { return stamp; });
    Display::Install(std::make_unique<CountingDisplay>(drawn));
    Engine::Run(3, 0.02f);
    EXPECT_EQ(taken, 1);
    // What the source would give now is not taken while the stamp holds.
    scene = "B";
    Engine::Run(2, 0.02f);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(Display::Current().scene, "A");
    stamp = 2;
    Engine::Step(0.02f);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(Display::Current().scene, "B");
    // A picture that may change by itself is taken after every frame; a display draws only the changes.
    stamp.reset();
    Engine::Run(3, 0.02f);
    EXPECT_EQ(taken, 5);
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B"}));
    // A new source is asked at once, whatever its stamp.
    Display::SetSource(
        [&] {
            DisplaySnapshot s;
            s.scene = "C";
            return s;
        },
        [] { return std::optional<uint64_t>(2); });
    Engine::Step(0.02f);
    EXPECT_EQ(Display::Current().scene, "C");
    // A stamp that fails is logged, and the picture is taken as without one.
    taken = 0;
    Display::SetSource(
        [&] {
            ++taken;
            return DisplaySnapshot{};
        },
        []() -> std::optional<uint64_t> { throw std::runtime_error("no count"); });
    Log::Capture log;
    Engine::Run(2, 0.02f);
    EXPECT_EQ(taken, 2);
    EXPECT_TRUE(log.Contains("Display: reading the snapshot's stamp failed: no count"));
}

TEST_F(DisplayTest, AFailingSourceIsLoggedAndTheFramesGoOn) {
    std::vector<std::string> drawn;
    bool fail = true;
    Display::SetSource([&] {
        if (fail) throw std::runtime_error("no stack");
        DisplaySnapshot s;
        s.scene = "Menu";
        return s;
    });
    Display::Install(std::make_unique<CountingDisplay>(drawn));
    Log::Capture log;
    EXPECT_EQ(Engine::Run(2, 0.02f), 2);
    EXPECT_TRUE(log.Contains("Display: taking the snapshot failed: no stack"));
    EXPECT_TRUE(drawn.empty());
    fail = false;
    Engine::Step(0.02f);
    EXPECT_EQ(drawn, std::vector<std::string>{"Menu"});
}

}  // namespace
