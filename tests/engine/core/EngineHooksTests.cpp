/*
 * Checks two calls whose effect depends on their moment. A quit asked for inside a frame can still
 * be withdrawn in that frame, while one asked for between frames cannot, and an AfterReset handler
 * runs when the reset has already cleared the objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

class QuitThenCancel : public engine::Component {
protected:
    void Update() override {
        engine::Application::Quit();
        engine::Application::CancelQuit();
    }
};

TEST(EngineHooksTest, CancelQuitWithdrawsAQuitRequestedInTheFrame) {
    engine::Engine::Reset();
    engine::SceneObject::Create("q")->AddComponent<QuitThenCancel>();
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(engine::Application::IsQuitting());
    engine::Application::Quit();
    engine::Application::CancelQuit();  // too late: the quit has happened
    EXPECT_TRUE(engine::Application::IsQuitting());
    engine::Engine::Reset();
}

TEST(EngineHooksTest, AfterResetRunsOnceEveryObjectIsGone) {
    engine::Engine::Reset();
    engine::SceneObject::Create("left over");
    // Starts at 99, so that a handler that did not run cannot pass for the expected 0.
    size_t rootsSeen = 99;
    auto token = engine::Engine::AfterReset().Add([&] { rootsSeen = engine::SceneObject::Roots().size(); });
    engine::Engine::Reset();
    // The handler refers to a local variable, so it has to go before the test returns.
    engine::Engine::AfterReset().Remove(token);
    EXPECT_EQ(rootsSeen, 0u);
}

}  // namespace
