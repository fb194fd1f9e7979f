/*
 * Runs requests against a local scripted server and checks both what comes back and what was sent.
 * A test scripts an answer for a path, builds a ReplyCall, runs it to completion, then reads its
 * status, reply and error text, and often the requests the server recorded. Scripts, recorded
 * requests, caches and clocks outlive a single call, so loops over cases reset them or count from
 * a starting value. The time-out tests hold the answer back and move time by hand, to separate
 * wall time from frame time.
 */
#include <chrono>
#include <deque>
#include <thread>

#include "engine/core/Time.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;

class RequestRoutineTest : public BackendFixture {};

TEST_F(RequestRoutineTest, TheBackendAcceptsTheGamesSignaturesAndRefusesAChangedByte) {
    struct Case {
        const char* name;
        // Applied to the call before it is executed. A row can hook the URL through tamper, or
        // make the body that is sent differ from the one that is signed.
        std::function<void(ReplyCall&)> change;
        Status status;
    } cases[] = {
        {"as signed", [](ReplyCall&) {}, Status::Success},
        {"a value changed",
         [](ReplyCall& c) {
             c.tamper = [](std::string u) {
                 // The offset 2 skips "v=" and lands on the digit, so v=1 becomes v=2 and the URL
                 // keeps its length.
                 u[u.find("v=1") + 2] = '2';
                 return u;
             };
         },
         Status::Error},
        {"the path changed",
         [](ReplyCall& c) {
             c.tamper = [](std::string u) {
                 u[u.find("/x") + 1] = 'y';
                 return u;
             };
         },
         Status::Error},
        {"the body changed",
         [](ReplyCall& c) {
             // The two texts differ only in the case of the last letter, so the signature has to
             // cover the exact bytes of the body.
             c.body = "body";
             c.sentBody = "bodY";
         },
         Status::Error},
        {"another public key",
         [](ReplyCall& c) {
             c.tamper = [](std::string u) {
                 // The offset 4 skips "&ap=" itself, so test-public-key turns into
                 // Test-public-key.
                 u[u.find("&ap=") + 4] = 'T';
                 return u;
             };
         },
         Status::Error},
    };
    // Both paths have a good answer. The row that turns /x into /y therefore meets a scripted
    // path, and its error cannot come from a missing script.
    server.Script("x", Answer{200, Encoded("ok", 1)});
    server.Script("y", Answer{200, Encoded("ok", 1)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto call = std::make_shared<ReplyCall>(
            "x", std::vector<std::pair<std::string, std::optional<std::string>>>{{"v", "1"}});
        c.change(*call);
        EXPECT_EQ(Execute(call), 1);
        EXPECT_EQ(call->status, c.status);
        if (c.status == Status::Error) {
            EXPECT_EQ(call->errorMessage(), "Bad signature");
        }
    }
}

TEST_F(RequestRoutineTest, APostSendsItsSignedBodyAsPlainText) {
    server.Script("cs/update", Answer{200, Encoded("saved", 2)});
    auto call = std::make_shared<ReplyCall>(
        "cs/update", std::vector<std::pair<std::string, std::optional<std::string>>>{}, "d2VsbCBkb25l");
    EXPECT_EQ(Execute(call), 1);
    ASSERT_EQ(call->status, Status::Success);
    ASSERT_NE(call->reply(), nullptr);
    EXPECT_EQ(call->reply()->text, "saved");
    auto seen = server.RequestsTo("cs/update");
    // Stops the test unless exactly one request arrived, because the checks below index the first
    // element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "d2VsbCBkb25l");
    EXPECT_EQ(seen[0].Header("Content-Type"), "text/plain");
    EXPECT_EQ(seen[0].Query("ap"), testsupport::LocalBackend::kPublicKey);
    // The public key travels in the URL as ap, while the private one must not appear anywhere in
    // the target.
    EXPECT_EQ(seen[0].target.find(testsupport::LocalBackend::kPrivateKey), std::string::npos);
}

TEST_F(RequestRoutineTest, AnswersAndFaults) {
    std::string good = Encoded("hello", 3);
    struct Case {
        const char* name;
        Answer answer;
        Status status;
        // Whether a decoded reply is expected. It is separate from the status, because a record
        // that cannot be decoded still ends in Success, but with a null reply.
        bool response;
        std::optional<std::string> errorMessage;  // checked when set
    } cases[] = {
        {"a record", Answer{200, good}, Status::Success, true, std::nullopt},
        {"an unknown field is kept", Answer{200, testsupport::LocalBackend::WithUnknownField(good)},
         Status::Success, true, std::nullopt},
        {"a truncated record", Answer{200, testsupport::LocalBackend::Truncated(good)}, Status::Success,
         false, std::nullopt},
        {"a wrong wire type", Answer{200, testsupport::LocalBackend::WithWrongWireType(good)},
         Status::Success, false, std::nullopt},
        {"HTTP 500 keeps its body", Answer{500, "database down"}, Status::Error, false, "database down"},
        {"HTTP 404 without a body", Answer{404, ""}, Status::Error, false, "HTTP error 404"},
        {"an empty 200 body", Answer{200, ""}, Status::Error, false, "The backend sent an empty answer"},
        {"a dropped connection",
         [&] {
             // The braces fill only the code and the body, so a lambda called on the spot sets the
             // drop flag and hands back the finished answer.
             Answer a{200, good};
             a.drop = true;
             return a;
         }(),
         Status::Error, false, std::nullopt},
    };
    MapCaches& caches = InstallCaches();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script("comp/active", c.answer);
        // The counter runs on across calls. Starting each row at 0 lets the check below expect
        // exactly 1 or 0.
        caches.puts = 0;
        auto call = std::make_shared<ReplyCall>("comp/active");
        call->cache = CacheStategy::GetFromCache;
        // The cache is read only after a failure, so the scripted answer is what each row tests,
        // while rows that decode still store their answer.
        call->cacheGetStrategy = CacheGetStrategy::GetFromCacheOnlyIfRequestFails;
        EXPECT_EQ(Execute(call), 1);
        EXPECT_EQ(call->status, c.status);
        EXPECT_EQ(call->reply() != nullptr, c.response);
        if (c.errorMessage) {
            EXPECT_EQ(call->errorMessage(), c.errorMessage);
        }
        // The dropped connection has no fixed text in the table, so it is only required to carry
        // some message.
        if (c.status == Status::Error) {
            EXPECT_TRUE(call->errorMessage().has_value());
        }
        // Only an answer that decoded is kept.
        EXPECT_EQ(caches.puts, c.response ? 1 : 0);
        // A record left here could rescue a later failing row, which uses the same path, and turn
        // the HTTP 500 into a Success.
        caches.bytes.clear();
    }
    // Matches the two rows that end in Success without a reply: the truncated record and the wrong
    // wire type.
    EXPECT_EQ(log.Count("failed to load"), 2u);
}

TEST_F(RequestRoutineTest, CachedAnswersComeFirstUnlessOnlyWantedOnFailure) {
    MapCaches& caches = InstallCaches();
    server.Script("comp/lead", Answer{200, Encoded("fresh", 1)});
    // Neither this call nor the next sets cacheGetStrategy, so both run with the default, which
    // the next call shows to be cache first.
    auto first = std::make_shared<ReplyCall>("comp/lead");
    first->cache = CacheStategy::CacheToFile;
    Execute(first);
    ASSERT_EQ(first->status, Status::Success);
    // Stored under the URL's key, which drops the stamp's and the signature's values.
    ASSERT_EQ(caches.bytes.size(), 1u);
    EXPECT_EQ(caches.bytes.begin()->first.first, CacheStategy::CacheToFile);
    EXPECT_EQ(caches.bytes.begin()->first.second,
              server.BaseUrl() + "comp/lead?timestamp&run_platform=android&ap=test-public-key&sig");

    engine::Clock::Advance(std::chrono::seconds(5));  // another stamp, the same key
    // The server would now say "newer", so reading "fresh" below proves that the stored answer was
    // used.
    server.Script("comp/lead", Answer{200, Encoded("newer", 2)});
    auto cached = std::make_shared<ReplyCall>("comp/lead");
    cached->cache = CacheStategy::CacheToFile;
    Execute(cached);
    EXPECT_EQ(cached->status, Status::Success);
    EXPECT_EQ(cached->reply()->text, "fresh");
    EXPECT_EQ(server.RequestsTo("comp/lead").size(), 1u);

    auto sendFirst = std::make_shared<ReplyCall>("comp/lead");
    sendFirst->cache = CacheStategy::CacheToFile;
    // Sending first passes over the stored "fresh". The new answer also replaces it, and the
    // fallback step below depends on that.
    sendFirst->cacheGetStrategy = CacheGetStrategy::GetFromCacheOnlyIfRequestFails;
    Execute(sendFirst);
    EXPECT_EQ(sendFirst->reply()->text, "newer");

    // The server now fails, so a Success with "newer" can come only from the entry stored by the
    // previous call.
    server.Script("comp/lead", Answer{500, "down"});
    auto fallBack = std::make_shared<ReplyCall>("comp/lead");
    fallBack->cache = CacheStategy::CacheToFile;
    fallBack->cacheGetStrategy = CacheGetStrategy::GetFromCacheOnlyIfRequestFails;
    Execute(fallBack);
    EXPECT_EQ(fallBack->status, Status::Success);
    EXPECT_EQ(fallBack->reply()->text, "newer");
    // The three are first, sendFirst and fallBack; the call answered from the cache added none.
    EXPECT_EQ(server.RequestsTo("comp/lead").size(), 3u);
}

TEST_F(RequestRoutineTest, OfflineAnswersFromTheCacheOfItsKindOrFails) {
    MapCaches& caches = InstallCaches();
    // Derives the key from the call's own URL, so the entry planted below is the one the call will
    // look up.
    auto keyOf = [](ReplyCall& call) { return call.GetCacheKey(call.GetUrl()); };
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    struct Case {
        CacheStategy cache;
        CacheGetStrategy get;
        bool stored;
        Status status;
    } cases[] = {
        {CacheStategy::GetFromCache, CacheGetStrategy::GetFromCache, true, Status::Success},
        {CacheStategy::CacheToFile, CacheGetStrategy::GetFromCacheOnlyIfRequestFails, true, Status::Success},
        {CacheStategy::GetFromCache, CacheGetStrategy::GetFromCache, false, Status::Error},
        {CacheStategy::DontCache, CacheGetStrategy::GetFromCache, true, Status::Error},
    };
    for (const auto& c : cases) {
        auto call = std::make_shared<ReplyCall>("comp/lead");
        call->cache = c.cache;
        call->cacheGetStrategy = c.get;
        // Entries from an earlier row have the same URL key and could answer a row that expects to
        // find nothing.
        caches.bytes.clear();
        // A DontCache request is stored under both kinds, and still never reads them.
        for (CacheStategy kind : {CacheStategy::GetFromCache, CacheStategy::CacheToFile})
            if (c.stored && (kind == c.cache || c.cache == CacheStategy::DontCache))
                caches.bytes[{kind, keyOf(*call)}] = Encoded("cached", 9);
        Execute(call);
        EXPECT_EQ(call->status, c.status);
        if (c.status == Status::Success) {
            // The count 9 exists only in the planted record, so it shows that the reply came from
            // the cache.
            EXPECT_EQ(call->reply()->count, 9);
        }
        if (c.status == Status::Error) {
            EXPECT_EQ(call->errorMessage(), "Not Connected to internet! Please connect and try again");
        }
    }
    // Covers the whole table: no row, whether it succeeds or fails, may reach the server while
    // offline.
    EXPECT_TRUE(server.Requests().empty());
}

// A request's time-out counts the wall clock, whichever real clock the engine runs on: frames stepped
// faster than real time do not time it out, a frame that comes late does.
TEST_F(RequestRoutineTest, ARequestTimesOutOnTheWallClockNotOnTheFrameTimes) {
    for (engine::Time::RealClock clock : {engine::Time::RealClock::Steady, engine::Time::RealClock::Frames}) {
        SCOPED_TRACE(clock == engine::Time::RealClock::Steady ? "steady" : "frames");
        engine::Time::UseRealClock(clock);
        Answer slow{200, Encoded("late", 1)};
        // Far longer than the one-second limit, so the answer cannot complete the call before the
        // time-out is checked.
        slow.delay = std::chrono::seconds(5);
        server.Script("comp/lead", slow);
        // The second pass finds the first pass's request already recorded, so arrival is measured
        // as growth over this count.
        size_t before = server.RequestsTo("comp/lead").size();
        auto call = std::make_shared<ReplyCall>("comp/lead");
        call->timeoutSec = 1;
        int calls = 0;
        Backend::instance()->ExecuteRequest(call, [&](Backend::ServerRequest&) { ++calls; });
        ASSERT_TRUE(StepUntil([&] { return server.RequestsTo("comp/lead").size() > before; }));
        for (int i = 0; i < 90; ++i) engine::Engine::Step(1.0f / 60);  // 1.5 s of frames in no wall time
        ASSERT_EQ(calls, 0);
        // Moves the clock 1.5 s past a limit of 1 s without running a frame; the single step after
        // it must notice the time-out.
        engine::Clock::Advance(std::chrono::milliseconds(1500));
        engine::Engine::Step(1.0f / 60);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(call->status, Status::Error);
        // A time-out leaves the error message unset, unlike a dropped connection, so callers can
        // tell the two apart.
        EXPECT_FALSE(call->errorMessage().has_value());
    }
}

// The clock gives 0 until the server holds the request, then the queued deltas.
class TimeoutTest : public RequestRoutineTest {
protected:
    // The base set-up runs first, then the request clock is replaced by one that takes its deltas
    // from this object's queue.
    void SetUp() override {
        RequestRoutineTest::SetUp();
        RequestClock::SetForTests([this] {
            if (deltas.empty()) return 0.0f;
            float d = deltas.front();
            deltas.pop_front();
            return d;
        });
    }
    std::deque<float> deltas;
};

TEST_F(TimeoutTest, ATransferDoneInTheFrameThatReachesTheLimitHasTimedOut) {
    struct Case {
        // Added to the 7.5 s of the earlier frame: 7.5 makes 15.0 and times out, 7.4 makes 14.9
        // and succeeds. The limit itself already counts as too late.
        float lastDelta;
        Status status;
    } cases[] = {{7.5f, Status::Error}, {7.4f, Status::Success}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastDelta);
        Answer slow{200, Encoded("late", 1)};
        slow.delay = std::chrono::milliseconds(500);
        server.Script("comp/lead", slow);
        size_t before = server.RequestsTo("comp/lead").size();
        auto call = std::make_shared<ReplyCall>("comp/lead");
        int calls = 0;
        Backend::instance()->ExecuteRequest(call, [&](Backend::ServerRequest&) { ++calls; });
        ASSERT_TRUE(StepUntil([&] { return server.RequestsTo("comp/lead").size() > before; }));
        // Queued only once the server holds the request, so the call has used exactly 7.5 s after
        // this one frame.
        deltas = {7.5f};
        engine::Engine::Step(1.0f / 60);  // the server is still waiting to answer
        ASSERT_EQ(calls, 0);
        // The answer is sent, so a poll in the next frame would find the transfer done.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        // The transfer is finished by now, so only the added time decides. Once this delta is used
        // up the clock gives 0 again, and further frames cannot change the outcome.
        deltas = {c.lastDelta};
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
        EXPECT_EQ(call->status, c.status);
        if (c.status == Status::Error) {
            EXPECT_FALSE(call->errorMessage().has_value());
        }
    }
}

}  // namespace
}  // namespace backendtest
