/*
 * Checks how the application quits: at once, deferred through a routine, or cancelled before it
 * happens. DoQuit starts the deferred form, which a registered behaviour holds back until it is
 * marked finished, while engine steps drive the waiting. The singleton and the quitting flag are
 * global state, so the tests run on the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/QZApplication.h"
#include "tests/support/EngineTest.h"

namespace {

class QZApplicationTest : public testsupport::EngineTest {};

TEST_F(QZApplicationTest, LivesOnAPersistentObjectNamedAfterIt) {
    QZApplication* app = QZApplication::instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->gameObject()->name(), "QZApplication");
    EXPECT_TRUE(app->gameObject()->IsPersistent());
}

TEST_F(QZApplicationTest, QuitQuitsAndLaterAccessGivesNull) {
    QZApplication::instance()->Quit();
    EXPECT_TRUE(engine::Application::IsQuitting());
    engine::Log::Capture capture;
    EXPECT_EQ(QZApplication::instance(), nullptr);
    EXPECT_TRUE(capture.ContainsSubstring("Instance 'QZApplication' already destroyed on application quit"));
}

TEST_F(QZApplicationTest, DeferredQuitWithoutBehaviourQuitsOnItsFirstStep) {
    engine::Log::Capture capture;
    // No engine step follows, so the routine has to reach the quit within this call.
    QZApplication::instance()->DoQuit();
    EXPECT_TRUE(engine::Application::IsQuitting());
    // The first captured text is compared with itself, which leaves its wording open; the check
    // pins the order and a total of exactly three lines.
    EXPECT_EQ(capture.Texts(),
              (std::vector<std::string>{capture.Texts().front(),  // the singleton's creation line
                                        "QZApplication.instance.DoQuitExecute", "Quitting"}));
}

TEST_F(QZApplicationTest, DeferredQuitWaitsForTheBehaviour) {
    QZApplication* app = QZApplication::instance();
    auto behaviour = std::make_shared<QZApplication::OnQuitBehaviour>();
    engine::Log::Capture capture;
    app->AddOnQuitBehaviour(behaviour);
    EXPECT_TRUE(capture.Contains("QZApplication.instance.AddOnQuitBehaviour"));
    app->DoQuit();
    // Five steps pass with the behaviour unfinished; the count below shows that waiting doesn't
    // start the routine again.
    for (int i = 0; i < 5; ++i) engine::Engine::Step(0.02f);
    EXPECT_FALSE(engine::Application::IsQuitting());
    EXPECT_EQ(capture.Count("QZApplication.instance.DoQuitExecute"), 1u);
    behaviour->Run();  // no action: marks it finished
    EXPECT_TRUE(behaviour->isFinished);
    engine::Engine::Step(0.02f);
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_TRUE(capture.Contains("Quitting"));
}

TEST_F(QZApplicationTest, BehaviourRunCallsItsAction) {
    QZApplication::OnQuitBehaviour behaviour;
    int calls = 0;
    behaviour.action.Add([&] { ++calls; });
    behaviour.Run();
    EXPECT_EQ(calls, 1);
    // With an action present, Run leaves the finished flag alone.
    EXPECT_FALSE(behaviour.isFinished);
}

TEST_F(QZApplicationTest, CancelQuitStopsTheStoredRoutineAndARequestedQuit) {
    QZApplication* app = QZApplication::instance();
    auto behaviour = std::make_shared<QZApplication::OnQuitBehaviour>();
    app->AddOnQuitBehaviour(behaviour);
    // CancelQuit works on this field, so the routine must be stored here to be stopped.
    app->quittingRoutine = app->DoQuit();
    engine::Log::Capture capture;
    app->CancelQuit();
    EXPECT_TRUE(capture.Contains("QZApplication.instance.CancelQuit"));
    EXPECT_FALSE(app->quittingRoutine);
    // This ends the wait, so a routine still alive would quit on the next step.
    behaviour->isFinished = true;
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(engine::Application::IsQuitting());
}

}  // namespace
