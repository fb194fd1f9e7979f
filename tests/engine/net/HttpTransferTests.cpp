/*
 * Runs HttpTransfer against a local server with scripted answers. Each transfer starts at once and
 * is then polled through Finish, and its status, body and error are read after it is done. An HTTP
 * error status is an answer, while a transfer that gets none reports an error text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Pacing.h"
#include "engine/net/HttpTransfer.h"
#include "tests/support/LocalBackend.h"

namespace {

using engine::net::HttpTransfer;
using Answer = testsupport::LocalBackend::Answer;

// Polls as a frame loop would, with a short real wait between polls; bounded.
bool Finish(HttpTransfer& transfer) {
    // 2500 polls with 2 ms between them give a transfer at least five seconds. After that the
    // result is false, which the callers assert on, so a hanging transfer fails the test instead
    // of blocking it.
    for (int i = 0; i < 2500; ++i) {
        if (transfer.IsDone()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The requests in these tests carry no signature, so the server is told not to ask for one.
Answer Unsigned(int status, std::string body) {
    Answer answer{status, std::move(body)};
    answer.signatureRequired = false;
    return answer;
}

TEST(HttpTransfer, GetsAndPostsWithoutBlocking) {
    testsupport::LocalBackend server;
    server.Script("a", Unsigned(200, "answer"));
    server.Script("missing", Unsigned(404, "gone"));

    auto get = HttpTransfer::Get(server.BaseUrl() + "a?x=1");
    ASSERT_TRUE(Finish(*get));
    EXPECT_EQ(get->Status(), 200);
    EXPECT_EQ(get->Error(), "");
    EXPECT_EQ(get->Body(), "answer");
    EXPECT_EQ(get->Url(), server.BaseUrl() + "a?x=1");

    auto post = HttpTransfer::Post(server.BaseUrl() + "a", "the body", {{"Content-Type", "text/plain"}});
    ASSERT_TRUE(Finish(*post));
    auto seen = server.RequestsTo("a");
    // The query is not part of the scripted name: the GET of "a?x=1" and the POST to "a" are both
    // counted, in the order they came.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, "the body");
    EXPECT_EQ(seen[1].Header("Content-Type"), "text/plain");

    // An error status is an answer, not a failure of the transfer.
    auto missing = HttpTransfer::Get(server.BaseUrl() + "missing");
    ASSERT_TRUE(Finish(*missing));
    EXPECT_EQ(missing->Status(), 404);
    EXPECT_EQ(missing->Error(), "");
    EXPECT_EQ(missing->Body(), "gone");
}

TEST(HttpTransfer, FailuresAreReportedNotThrown) {
    std::string closed;
    {
        // The server lives just for this block. Its address stays in closed when it is gone, so a
        // connection to it finds nobody listening.
        testsupport::LocalBackend gone;
        closed = gone.BaseUrl() + "a";
    }
    testsupport::LocalBackend server;
    server.Script("big", Unsigned(200, std::string(4096, 'x')));
    HttpTransfer::Request tooLong;
    tooLong.url = server.BaseUrl() + "big";
    // The body of 4096 bytes is over this limit, so the transfer has to fail, and what it keeps of
    // the body may not exceed 1000 bytes.
    tooLong.maxBodyBytes = 1000;

    struct Case {
        const char* name;
        std::unique_ptr<HttpTransfer> transfer;
    } cases[] = {
        {"a closed port", HttpTransfer::Get(closed)},
        {"another scheme", HttpTransfer::Get("file:///etc/hostname")},
        {"not a URL", HttpTransfer::Get("")},
        {"an answer too long", HttpTransfer::Start(tooLong)},
    };
    // By reference, as each case owns its transfer. All four were started while the table was
    // built, so they run side by side.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Finish(*c.transfer));
        EXPECT_NE(c.transfer->Error(), "");
        EXPECT_LE(c.transfer->Body().size(), 1000u);
    }
}

// A transfer holds the program's frames to the wall clock while its answer is awaited, and lets go once
// it has ended, answered or not, or is dropped.
TEST(HttpTransfer, PacesTheFramesWhileItsAnswerIsAwaited) {
    testsupport::LocalBackend server;
    Answer slow = Unsigned(200, "late");
    // The delay keeps the answer away long enough for the hold to be seen right after the start.
    slow.delay = std::chrono::milliseconds(100);
    server.Script("slow", slow);
    // The hold is shared by the program, so one left over from elsewhere would make the checks
    // below meaningless.
    ASSERT_FALSE(engine::Pacing::Held());
    auto answered = HttpTransfer::Get(server.BaseUrl() + "slow");
    EXPECT_TRUE(engine::Pacing::Held());
    ASSERT_TRUE(Finish(*answered));
    EXPECT_FALSE(engine::Pacing::Held());

    auto dropped = HttpTransfer::Get(server.BaseUrl() + "slow");
    EXPECT_TRUE(engine::Pacing::Held());
    // Dropped without waiting, while the answer is still due: the hold has to end with the object,
    // not with the answer.
    dropped.reset();
    EXPECT_FALSE(engine::Pacing::Held());
    auto failed = HttpTransfer::Get("file:///etc/hostname");
    ASSERT_TRUE(Finish(*failed));
    EXPECT_FALSE(engine::Pacing::Held());
}

}  // namespace
