/*
 * Sends JSON answers to the scene object named PluginCallbackManager and checks which registered
 * callbacks run. Registering hands out an id as text; an answer with that id runs its callback and
 * removes it from callbacks, and an answer that matches no id changes nothing. The fixture
 * captures the log, so the cases also check what is written there.
 */
#include "platform/PluginCallbackManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

namespace {

class PluginCallbackManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::UseConfig([](ConfigBase& config) { config.debug = true; });
    }
    static void Answer(const std::string& json) {
        // This holds for malformed JSON too: it only says that the message was delivered, not that
        // a callback ran.
        EXPECT_TRUE(engine::SendMessageTo("PluginCallbackManager", "OnCallCallback", json));
    }
    engine::Log::Capture log;
};

TEST_F(PluginCallbackManagerTest, EachAnswerReachesItsCallbackOnce) {
    PluginCallbackManager* manager = PluginCallbackManager::instance();
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> heard;
    EXPECT_EQ(manager->RegisterCallback([&](const auto& r) { heard.push_back("1:" + r.jsonResponse); }), "1");
    EXPECT_EQ(manager->RegisterCallback(
                  [&](const auto& r) { heard.push_back("2:" + r.baseParameters.callback_id); }),
              "2");

    Answer(R"({"callback_id":"2","ok":true})");
    Answer(R"({"callback_id":"2","ok":true})");
    EXPECT_EQ(heard, std::vector<std::string>{"2:2"});
    EXPECT_TRUE(log.Contains(R"(RECEIEVED: "{"callback_id":"2","ok":true}")"));

    // Nothing for malformed JSON, no id, an id of another kind or one never given out.
    for (const char* ignored :
         {"{not json", "[]", R"({"ok":1})", R"({"callback_id":1})", R"({"callback_id":"9"})"})
        Answer(ignored);
    EXPECT_EQ(heard.size(), 1u);
    // Only callback 1 still waits. The number 1 in an answer is not the id "1", so it did not use
    // it up.
    EXPECT_EQ(manager->callbacks.size(), 1u);

    Answer(R"({"callback_id":"1"})");
    EXPECT_EQ(heard.back(), R"(1:{"callback_id":"1"})");
    EXPECT_TRUE(manager->callbacks.empty());
}

TEST_F(PluginCallbackManagerTest, AFailingCallbackIsLoggedAndLaterAnswersStillArrive) {
    PluginCallbackManager* manager = PluginCallbackManager::instance();
    // The exception has to stop before it leaves Answer, or the case would end without sending the
    // second answer.
    std::string failing = manager->RegisterCallback([](const auto&) { throw std::runtime_error("boom"); });
    int later = 0;
    std::string next = manager->RegisterCallback([&](const auto&) { ++later; });
    Answer(R"({"callback_id":")" + failing + R"("})");
    EXPECT_TRUE(log.ContainsSubstring("A plugin callback failed: boom"));
    Answer(R"({"callback_id":")" + next + R"(","access_token":"tok-123"})");
    EXPECT_EQ(later, 1);
    // Tokens in an answer never reach the log.
    EXPECT_FALSE(log.ContainsSubstring("tok-123"));
}

}  // namespace
