/*
 * Checks that Broadcast writes one log line and raises onMessage with the same text. It is called
 * directly or reached by a message to the scene object QZNotificationCenter, so that object's name
 * is part of what callers depend on.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/QZNotificationCenter.h"
#include "tests/support/EngineTest.h"

namespace {

class QZNotificationCenterTest : public testsupport::EngineTest {};

TEST_F(QZNotificationCenterTest, BroadcastLogsAndRaisesOnMessage) {
    QZNotificationCenter* center = QZNotificationCenter::instance();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->gameObject()->name(), "QZNotificationCenter");
    std::vector<std::string> heard;
    center->onMessage.Add([&](const std::string& m) { heard.push_back(m); });
    // Capturing starts once the centre exists, so anything logged while it is made stays out of
    // the exact comparison.
    engine::Log::Capture capture;
    center->Broadcast("Rate.Success");
    EXPECT_EQ(heard, std::vector<std::string>{"Rate.Success"});
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"QZNotificationCenter.Broadcast('Rate.Success')"});
}

TEST_F(QZNotificationCenterTest, PluginsBroadcastByMessageToTheNamedObject) {
    std::vector<std::string> heard;
    QZNotificationCenter::instance()->onMessage.Add([&](const std::string& m) { heard.push_back(m); });
    EXPECT_TRUE(engine::SendMessageTo("QZNotificationCenter", "Broadcast", "Like.Success"));
    EXPECT_EQ(heard, std::vector<std::string>{"Like.Success"});
}

TEST_F(QZNotificationCenterTest, BroadcastWithoutSubscribersOnlyLogs) {
    QZNotificationCenter* center = QZNotificationCenter::instance();
    engine::Log::Capture capture;
    center->Broadcast("MessageConflictResolved");
    // The whole list is compared, so an extra warning about missing subscribers would fail here.
    EXPECT_EQ(capture.Texts(),
              std::vector<std::string>{"QZNotificationCenter.Broadcast('MessageConflictResolved')"});
}

}  // namespace
