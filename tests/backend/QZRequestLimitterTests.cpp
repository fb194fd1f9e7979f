#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/QZRequestLimitter.h"
#include "backend/ServerRequest.h"
#include "engine/core/Engine.h"

namespace {

using ServerRequest = QZServerRequestsBackend::ServerRequest;

// A request whose routine runs until the test lets it finish.
class Scripted : public ServerRequest {
public:
    engine::Routine RequestCoroutine() override {
        started = true;
        while (!finish) co_yield engine::NextFrame{};
        status = RequestStatus::Success;
    }
    bool started = false;
    bool finish = false;
};

class QZRequestLimitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        limitter = QZRequestLimitter::instance();
        for (int i = 0; i < 6; ++i) {
            auto request = std::make_shared<Scripted>();
            request->onComplete = [this, i](ServerRequest&) { completed.push_back(i); };
            requests.push_back(request);
        }
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frame() { engine::Engine::Step(1.0f / 60); }
    std::vector<bool> Started() const {
        std::vector<bool> started;
        for (const auto& r : requests) started.push_back(r->started);
        return started;
    }
    std::vector<ServerRequest*> Running() const {
        std::vector<ServerRequest*> running;
        for (const auto& r : limitter->runningRequests) running.push_back(r.request.get());
        return running;
    }

    QZRequestLimitter* limitter = nullptr;
    std::vector<std::shared_ptr<Scripted>> requests;
    std::vector<int> completed;
};

TEST_F(QZRequestLimitterTest, FourRunAtOnceAndAFreedSlotGoesToTheOldestPending) {
    for (const auto& r : requests) limitter->Add(r);
    Frame();  // four start; their routines take a first step only in the next frame
    EXPECT_EQ(Running().size(), 4u);
    EXPECT_EQ(Started(), (std::vector<bool>{false, false, false, false, false, false}));
    Frame();
    EXPECT_EQ(Started(), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(limitter->pendingRequests.size(), 2u);

    requests[1]->finish = true;
    requests[3]->finish = true;
    Frame();
    // Reported from the most recently started; both slots refilled at once, oldest pending first.
    EXPECT_EQ(completed, (std::vector<int>{3, 1}));
    EXPECT_EQ(Running(), (std::vector<ServerRequest*>{requests[0].get(), requests[2].get(), requests[4].get(),
                                                      requests[5].get()}));
    EXPECT_TRUE(limitter->pendingRequests.empty());
    Frame();
    EXPECT_TRUE(requests[4]->started && requests[5]->started);
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(QZRequestLimitterTest, AStoppedRequestNeverCallsBack) {
    for (const auto& r : requests) limitter->Add(r);
    Frame();
    Frame();
    limitter->StopRequest(requests[5].get());  // pending
    limitter->StopRequest(requests[0].get());  // running
    limitter->StopRequest(nullptr);
    EXPECT_FALSE(requests[0]->onComplete);
    // A completion that stops another running request, which has not been stepped in this frame yet.
    requests[3]->onComplete = [&](ServerRequest&) {
        completed.push_back(3);
        limitter->StopRequest(requests[2].get());
    };
    requests[0]->finish = requests[2]->finish = requests[3]->finish = true;
    Frame();
    EXPECT_EQ(completed, (std::vector<int>{3}));
    // Two slots were freed: the one pending request left takes one.
    EXPECT_EQ(Running(), (std::vector<ServerRequest*>{requests[1].get(), requests[4].get()}));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(completed, (std::vector<int>{3}));
    EXPECT_FALSE(requests[5]->started);
}

TEST_F(QZRequestLimitterTest, GroupsAreWithdrawnWithTheirCallbacksKept) {
    EXPECT_EQ(limitter->GetGroupId(), 0);
    int group = limitter->GetGroupId();
    EXPECT_EQ(group, 1);
    for (int i = 0; i < 6; ++i) {
        requests[static_cast<size_t>(i)]->groupId = i % 2 ? group : 0;
        limitter->Add(requests[static_cast<size_t>(i)]);
    }
    Frame();
    limitter->StopRequestsWithGroup(group);
    EXPECT_EQ(Running(), (std::vector<ServerRequest*>{requests[0].get(), requests[2].get()}));
    ASSERT_EQ(limitter->pendingRequests.size(), 1u);
    EXPECT_EQ(limitter->pendingRequests[0], requests[4]);
    EXPECT_TRUE(requests[1]->onComplete);
}

}  // namespace
