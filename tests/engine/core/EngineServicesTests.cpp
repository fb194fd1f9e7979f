/*
 * Tests the services around the scene: delegates, assets, the data path, the clock, random numbers
 * and input. Apart from delegates they are static and keep shared state, so a test that changes
 * the assets directory, the data path or the clock puts it back at its end. Input set by a test
 * counts from the next Engine::Step, so the input tests take turns between setting and stepping.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Takes its own method out of the delegate during the call, which a delegate must survive while it
// is going through its handlers.
struct Handler {
    engine::Delegate<void(int)>* owner = nullptr;
    std::vector<int> seen;
    void OnValue(int v) {
        seen.push_back(v);
        owner->Remove(this, &Handler::OnValue);  // removes itself while being invoked
    }
};

TEST(Delegate, InvokesInOrderAndSurvivesSelfRemoval) {
    Delegate<void(int)> d;
    std::vector<std::string> order;
    Handler h;
    h.owner = &d;
    auto t1 = d.Add([&](int) { order.push_back("first"); });
    d.Add(&h, &Handler::OnValue);
    auto t3 = d.Add([&](int) {
        order.push_back("third");
        d.Remove(t1);
    });
    // The first call reaches all three handlers, and during it the method and the first handler
    // are removed. The second call therefore reaches only the third.
    d.Invoke(1);
    d.Invoke(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_EQ(h.seen, (std::vector<int>{1}));
    EXPECT_TRUE(d.Remove(t3));
    EXPECT_TRUE(d.Empty());
}

TEST(Resources, MissingOrWrongTypeGivesNone) {
    testsupport::TempDataDir dir;
    auto assets = dir.Path() / "assets";
    std::filesystem::create_directories(assets / "Sub");
    std::ofstream(assets / "Good.json") << R"({"a": 1})";
    std::ofstream(assets / "Bad.json") << "{not json";
    std::ofstream(assets / "Note.txt") << "hello";
    std::ofstream(assets / "Sub" / "Inner.json") << "[1,2]";
    Resources::SetAssetsDir(assets);

    // JSON and text assets are named without their extension, with / for folders, while LoadBytes
    // further down takes the full file name.
    EXPECT_EQ(Resources::LoadJson("Good")->at("a"), 1);
    EXPECT_EQ(Resources::LoadJson("Sub/Inner")->size(), 2u);
    EXPECT_FALSE(Resources::LoadJson("Missing"));
    EXPECT_FALSE(Resources::LoadJson("Bad"));
    EXPECT_FALSE(Resources::LoadJson("Note"));  // a text asset is not JSON
    EXPECT_EQ(*Resources::LoadText("Note"), "hello");
    // The path leads back to a file that exists, so it is refused for its way out of the assets
    // directory and not for a missing file.
    EXPECT_FALSE(Resources::LoadText("../assets/Note"));
    EXPECT_FALSE(Resources::LoadText(""));
    EXPECT_EQ(Resources::LoadBytes("Note.txt")->size(), 5u);
    Resources::SetAssetsDir({});
}

TEST(Application, DataPathIsCreatedAndOverridable) {
    testsupport::TempDataDir dir;
    auto custom = dir.Path() / "nested" / "data";
    Application::SetDataPath(custom);
    EXPECT_EQ(Application::DataPath(), custom);
    EXPECT_TRUE(std::filesystem::is_directory(custom));
    // An empty path withdraws the one set above, after which the environment variable decides.
    Application::SetDataPath({});
    ::setenv("BOCCE_DATA_DIR", (dir.Path() / "env").c_str(), 1);
    EXPECT_EQ(Application::DataPath(), dir.Path() / "env");
    ::unsetenv("BOCCE_DATA_DIR");
    EXPECT_TRUE(Application::OpenURL("https://example.org"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
}

TEST(Clock, TicksAndTheTestSeam) {
    auto t = Clock::FromCalendar(2026, 12, 26, 15, 0, 0);
    EXPECT_EQ(Clock::ToTicks(Clock::FromCalendar(1970, 1, 1)), Clock::kUnixEpochTicks);
    EXPECT_EQ(Clock::FromTicks(Clock::ToTicks(t)), t);
    Clock::SetUtcNow(t);
    const auto steady = Clock::SteadyNow();
    Clock::SetLocalOffset(std::chrono::minutes(120));
    Clock::Advance(std::chrono::hours(1));
    EXPECT_EQ(Clock::UtcNow(), t + std::chrono::hours(1));
    // One hour from the advance and two from the local offset of 120 minutes.
    EXPECT_EQ(Clock::LocalNow(), t + std::chrono::hours(3));
    // Steady time stands with the frozen clock and moves only with it; setting the date leaves it.
    Clock::SetUtcNow(t);
    EXPECT_EQ(Clock::SteadyNow(), steady + std::chrono::hours(1));
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsFrozen());
}

TEST(Random, SeededRangesAreRepeatableAndInBounds) {
    Random::Seed(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::Range(3, 7));
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(3, 7), a[i]);
    // The upper end is left out for integers, so only 3 to 6 can come; for floats, below, it may
    // be reached.
    for (int v : a) EXPECT_TRUE(v >= 3 && v < 7);
    for (int i = 0; i < 200; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
    // An empty integer range gives its lower end instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Input, KeyDownHoldsForExactlyOneFrame) {
    Engine::Reset();
    Input::TapKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // takes effect at the next frame
    Engine::Step(0.01f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Engine::Step(0.01f);
    // The tap lets go by itself: the key is down in the first frame and up in the next, with no
    // call to release it.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Input::SetTouches({Touch{3, {10, 20}, {}, TouchPhase::Began, 1}});
    Engine::Step(0.01f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // Touches last for one frame; without a new SetTouches the next frame has none.
    Engine::Step(0.01f);
    EXPECT_EQ(Input::TouchCount(), 0);
    Engine::Reset();
}

// The first finger is also the pointer: it holds mouse button 0 and moves the mouse until it ends or is
// no longer reported; a second finger changes nothing.
TEST(Input, TheFirstFingerDrivesThePointer) {
    Engine::Reset();
    // Sends one frame of touches and returns, in this order, whether button 0 went down, is held
    // and went up.
    auto frame = [](std::vector<Touch> touches) {
        Input::SetTouches(std::move(touches));
        Engine::Step(0.01f);
        return std::vector<bool>{Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                                 Input::GetMouseButtonUp(0)};
    };
    using V = std::vector<bool>;
    EXPECT_EQ(frame({Touch{4, {10, 20}, {}, TouchPhase::Began, 1}}), (V{true, true, false}));
    EXPECT_EQ(
        frame({Touch{4, {30, 40}, {}, TouchPhase::Moved, 1}, Touch{5, {1, 1}, {}, TouchPhase::Began, 1}}),
        (V{false, true, false}));
    // The position is that of finger 4, not of finger 5, which began in the same frame.
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
    EXPECT_EQ(frame({Touch{4, {31, 41}, {}, TouchPhase::Ended, 1}}), (V{false, false, true}));
    EXPECT_EQ(Input::MousePosition(), Vector2(31, 41));
    // Once the first finger has ended, a new one with another id takes over the pointer and
    // presses the button afresh.
    EXPECT_EQ(frame({Touch{6, {5, 5}, {}, TouchPhase::Began, 1}}), (V{true, true, false}));
    EXPECT_EQ(frame({}), (V{false, false, true})) << "a finger no longer reported has let go";
    Engine::Reset();
}

}  // namespace
