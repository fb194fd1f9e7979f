#include <chrono>
#include <filesystem>
#include <thread>

#include "backend/NonceRequest.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using EntryPoint = void (Backend::*)(Backend::Request, Backend::OnComplete);

class EntryPointTest : public BackendFixture {};

TEST_F(EntryPointTest, TheBackendIsAPersistentSingletonAndRequestsStartUnsent) {
    Backend* backend = Backend::instance();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend, Backend::instance());
    EXPECT_EQ(backend->gameObject()->name(), "QZServerRequestsBackend");
    EXPECT_TRUE(backend->gameObject()->IsPersistent());
    EXPECT_EQ(backend->storageFilename, "backendStorage.bytes");
    EXPECT_EQ(backend->memoryCachedPlayerId, "");

    Backend::ServerRequest request;
    EXPECT_EQ(request.timeoutSec, 15.0f);
    EXPECT_EQ(request.cacheGetStrategy, CacheGetStrategy::GetFromCache);
    EXPECT_EQ(request.cache, CacheStategy::DontCache);
    EXPECT_EQ(request.cacheTimeToLive, std::chrono::hours(6));
    EXPECT_EQ(request.status, Status::NotSent);
    EXPECT_FALSE(request.errorMessage().has_value());
    EXPECT_FALSE(request.GetResponse().has_value());
}

TEST_F(EntryPointTest, CallsThatNeedThePlayerIdAreNotSentWithoutItAndStillCallBackOnce) {
    struct Case {
        const char* name;
        EntryPoint start;
        const char* logLine;
        std::optional<std::chrono::seconds> cachedFor;
    } cases[] = {
        {"GetCompetitionLeaderboards", &Backend::GetCompetitionLeaderboards, "GetLeaderboards", {}},
        {"GetSegmentedCompetitionLeaderboards",
         &Backend::GetSegmentedCompetitionLeaderboards,
         "GetLeaderboards",
         {}},
        {"GetPlayerPositionList", &Backend::GetPlayerPositionList, nullptr, {}},
        {"GetPrizes", &Backend::GetPrizes, "GetPrizes", {}},
        {"GetCombinationPrizes", &Backend::GetCombinationPrizes, "GetPrizes", {}},
        {"AckPrizes", &Backend::AckPrizes, "AckPrizes", {}},
        {"GetMessagesForPlayer", &Backend::GetMessagesForPlayer, "messagesRequest", std::chrono::minutes(10)},
        {"GetFacebookInvites", &Backend::GetFacebookInvites, "inviteRequest", std::chrono::seconds(30)},
        {"GetFacebookPlayers", &Backend::GetFacebookPlayers, "playersRequest", std::chrono::seconds(30)},
        {"MarkMessagesAsRead", &Backend::MarkMessagesAsRead, nullptr, {}},
        {"GetFriendProfiles", &Backend::GetFriendProfiles, nullptr, {}},
        {"GetAppMessagesRequest", &Backend::GetAppMessagesRequest, nullptr, {}},
        {"UpdateAppMessagesRequest", &Backend::UpdateAppMessagesRequest, nullptr, {}},
    };
    server.Script("users/getId", Answer{503, "Down for maintenance"});
    server.Script("comp/lead", Answer{200, Encoded("never", 1)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        auto call = std::make_shared<PidCall>("comp/lead");
        EXPECT_EQ(RunThrough(call, c.start), 1);
        EXPECT_EQ(call->status, Status::NotSent);
        EXPECT_FALSE(call->pid.has_value());
        if (c.logLine) {
            EXPECT_TRUE(log.Contains(c.logLine));
        }
        if (c.cachedFor) {
            EXPECT_EQ(call->cache, CacheStategy::GetFromCache);
            EXPECT_EQ(call->cacheTimeToLive, *c.cachedFor);
        }
    }
    auto generic = std::make_shared<PidCall>("comp/lead");
    int calls = 0;
    Backend::instance()->ExecuteRequestWithPid(generic, [&](Backend::ServerRequest&) { ++calls; });
    EXPECT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_EQ(generic->status, Status::NotSent);
    EXPECT_TRUE(server.RequestsTo("comp/lead").empty());
}

TEST_F(EntryPointTest, CallsSentAsTheyAreReachTheBackend) {
    server.Script("comp/active", Answer{200, Encoded("active", 4)});
    for (EntryPoint start :
         {&Backend::GetActiveCompetition, &Backend::ExecuteRequest, &Backend::ExecuteRequestWithNonce,
          &Backend::ExecuteRequestAllInterfacesRequest}) {
        auto call = std::make_shared<ReplyCall>("comp/active");
        EXPECT_EQ(RunThrough(call, start), 1);
        EXPECT_EQ(call->status, Status::Success);
    }
    // Neither a nonce nor a player id was asked for.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(EntryPointTest, ANonceIsFetchedForOneCallAndServesOnlyOnce) {
    server.Script("comp/update", Answer{200, Encoded("updated", 1)});
    auto call = std::make_shared<NonceCall>("comp/update");
    EXPECT_EQ(RunThrough(call, &Backend::ExecuteRequestWithNonce), 1);
    EXPECT_EQ(call->status, Status::Success);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/api/client/nonce");
    EXPECT_EQ(seen[0].Query("sig"), std::nullopt);  // unsigned
    auto nonce = seen[1].Query("nonce");
    ASSERT_TRUE(nonce.has_value());
    EXPECT_EQ(*nonce, seen[0].answer);

    auto replay = std::make_shared<ReplyCall>(
        "comp/update", std::vector<std::pair<std::string, std::optional<std::string>>>{{"nonce", *nonce}});
    Execute(replay);
    EXPECT_EQ(replay->status, Status::Error);
    EXPECT_EQ(replay->errorMessage(), "Bad nonce");
}

TEST_F(EntryPointTest, WithoutANonceTheCallIsNotSentExceptThroughAllInterfaces) {
    server.Script("client/nonce", Answer{500, "no nonce", "text/plain", {}, false, false});
    server.Script("users/getId", Answer{503, "Down for maintenance"});
    server.Script("cs/update", Answer{200, Encoded("saved", 1)});
    auto strict = std::make_shared<NonceCall>("cs/update");
    EXPECT_EQ(RunThrough(strict, &Backend::ExecuteRequestWithNonce), 1);
    EXPECT_EQ(strict->status, Status::NotSent);
    EXPECT_TRUE(server.RequestsTo("cs/update").empty());

    // Sent without the player id and without a nonce.
    auto lenient = std::make_shared<PidAndNonceCall>("cs/update");
    EXPECT_EQ(RunThrough(lenient, &Backend::ExecuteRequestAllInterfacesRequest), 1);
    EXPECT_EQ(lenient->status, Status::Success);
    EXPECT_FALSE(lenient->pid.has_value());
    auto sent = server.RequestsTo("cs/update");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Query("nonce"), std::nullopt);
}

TEST_F(EntryPointTest, AMissingBackendConfigurationFailsTheRequest) {
    std::filesystem::create_directories(dataDir.File("no-assets"));
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no asset", [&] { engine::Resources::SetAssetsDir(dataDir.File("no-assets")); }},
        {"no address",
         [&] {
             engine::Resources::SetAssetsDir({});
             dataDir.WriteFile(".secrets.json",
                               R"({"QZServerConstants": {"publicKey": "k", "privateKey": "p"}})");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        c.arrange();
        for (Backend::Request call : {Backend::Request(std::make_shared<ReplyCall>("comp/active")),
                                      Backend::Request(std::make_shared<Backend::NonceRequest>())}) {
            EXPECT_EQ(Execute(call), 1);
            EXPECT_EQ(call->status, Status::Error);
            EXPECT_EQ(call->errorMessage(), "No backend configuration");
        }
    }
    engine::Resources::SetAssetsDir({});
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(EntryPointTest, AnInactiveBackendCallsBackAtOnceWithTheRequestUnsent) {
    Backend::instance()->SetEnabled(false);
    auto call = std::make_shared<ReplyCall>("comp/active");
    int calls = 0;
    Backend::instance()->ExecuteRequest(call, [&](Backend::ServerRequest&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(call->status, Status::NotSent);
    Backend::instance()->ExecuteGetPlayerId([&](Backend::ServerRequest& id) {
        EXPECT_EQ(id.status, Status::NotSent);
        ++calls;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(EntryPointTest, CallWhenRequestCompleteWaitsForTheEnd) {
    std::vector<Backend::ServerRequest*> seen;
    EXPECT_EQ(Backend::instance()->CallWhenRequestComplete(nullptr, [&](auto* r) { seen.push_back(r); }), 0u);
    ASSERT_EQ(seen, std::vector<Backend::ServerRequest*>{nullptr});

    server.Script("comp/active", Answer{200, Encoded("a", 1)});
    auto call = std::make_shared<ReplyCall>("comp/active");
    Backend::instance()->CallWhenRequestComplete(call, [&](auto* r) { seen.push_back(r); });
    engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(seen.size(), 1u);
    Backend::instance()->ExecuteRequest(call, nullptr);
    EXPECT_TRUE(StepUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1], call.get());
}

TEST_F(EntryPointTest, TheFramesAroundAPauseDoNotCountTowardsTheTimeout) {
    Answer slow{200, Encoded("late", 1)};
    slow.delay = std::chrono::milliseconds(300);
    server.Script("comp/active", slow);
    auto call = std::make_shared<ReplyCall>("comp/active");
    int calls = 0;
    Backend::instance()->ExecuteRequest(call, [&](Backend::ServerRequest&) { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return !server.RequestsTo("comp/active").empty(); }));
    engine::Application::NotifyPause(true);
    engine::Clock::Advance(std::chrono::seconds(20));
    engine::Application::NotifyPause(false);
    engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(call->status, Status::NotSent);
    engine::Clock::Advance(std::chrono::seconds(20));
    engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(call->status, Status::Error);
    EXPECT_FALSE(call->errorMessage().has_value());
}

}  // namespace
}  // namespace backendtest
