/*
 * Checks the exact requests that the social, inbox and challenge calls send: path, method,
 * parameter order, player id and body. Each test scripts an answer, starts the request through a
 * chosen Backend method and then inspects what the server recorded. Parameter order matters
 * throughout, with the time stamp and platform in front and the signature at the end. The last
 * test looks at how long an inbox answer is reused from memory.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/ChallengeRequests.h"
#include "backend/InboxRequests.h"
#include "backend/SocialRequests.h"
#include "foundation/QZUID.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using Names = std::vector<std::string>;

// Gives the encoded bytes of a bare success message. It serves as the answer for calls whose reply
// content is not examined.
std::string Ok() {
    StatusMessage status;
    status.success = true;
    return *ProtoSerializer().Encode(status);
}

class SocialAndInboxRequestsTest : public BackendFixture {
protected:
    // The one request the server saw for `call`.
    testsupport::LocalBackend::Recorded SentTo(const std::string& call) {
        auto sent = server.RequestsTo(call);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. If
        // nothing was sent, an empty record comes back and the test goes on without touching a
        // missing element.
        EXPECT_EQ(sent.size(), 1u) << call;
        return sent.empty() ? testsupport::LocalBackend::Recorded{} : sent.front();
    }
};

TEST_F(SocialAndInboxRequestsTest, EachCallGoesToItsPathWithItsParametersInOrder) {
    using Start = void (Backend::*)(Backend::Request, Backend::OnComplete);
    struct Case {
        const char* call;
        // A factory, not a ready request, so each object is created only when its row runs.
        std::function<Backend::Request()> make;
        // The Backend method that starts the call. It is part of the case because the calls go
        // through different methods, some of which prepare the player id or the nonce.
        Start start;
        Names params;  // between run_platform and ap
    } cases[] = {
        {"facebook/getInvitableFriends",
         [] { return std::make_shared<Backend::FacebookInviteFriends>(); },
         &Backend::GetFacebookInvites,
         {"app", "pid", "pages"}},
        {"facebook/getPlayingFriends",
         [] { return std::make_shared<Backend::FacebookPlayingFriends>(); },
         &Backend::GetFacebookPlayers,
         {"app", "pid"}},
        {"messages/getMessages",
         [] { return std::make_shared<Backend::QZServerPlayerMessages>(); },
         &Backend::GetMessagesForPlayer,
         {"app", "pid"}},
        {"messages/markAsRead",
         [] { return std::make_shared<Backend::QZServerMarkMessagesAsRead>("r1,r2"); },
         &Backend::MarkMessagesAsRead,
         {"app", "pid", "requestIds"}},
        {"getMessage",
         [] { return std::make_shared<Backend::AppMessagesRequest>(); },
         &Backend::GetAppMessagesRequest,
         {"app", "playerID"}},
        {"messageforevent",
         [] { return std::make_shared<Backend::EventMessagesRequest>(); },
         &Backend::ExecuteRequestAllInterfacesRequest,
         {"app", "playerId"}},
        {"updateMessage",
         [] { return std::make_shared<Backend::UpdateAppMessageRead>("77"); },
         &Backend::UpdateAppMessagesRequest,
         {"message_id", "pid"}},
        {"insertMessage",
         [] { return std::make_shared<Backend::CreateAppMessagesRequest>("hi there"); },
         &Backend::ExecuteRequestAllInterfacesRequest,
         {"app", "player_id", "message_body"}},
        {"likereplay",
         [] {
             auto like = std::make_shared<Backend::LikeReplayRequest>();
             // Only the event is set. The player is left out on purpose, and the expected list for
             // this row has no player parameter.
             like->eventId = "e9";
             return like;
         },
         &Backend::ExecuteRequestWithNonce,
         {"app", "eventId", "nonce"}},
        {"setlikelevel",
         [] {
             auto like = std::make_shared<Backend::LikeUserChallengeRequest>();
             like->challengeId = "c1";
             return like;
         },
         &Backend::ExecuteRequestWithNonce,
         {"challengeId", "nonce"}},
        {"setratinglevel",
         [] {
             auto rate = std::make_shared<Backend::RateUserChallengeRequest>();
             rate->challengeId = "c1";
             // Read back as the text "4" after the loop, which shows that the number reaches the
             // URL.
             rate->rating = 4;
             return rate;
         },
         &Backend::ExecuteRequestWithNonce,
         {"challengeId", "rating", "nonce"}},
        {"incDownloadCount",
         [] {
             auto count = std::make_shared<Backend::UserChallengeIncrementDownloadRequest>();
             count->challengeId = "c1";
             return count;
         },
         &Backend::ExecuteRequestAllInterfacesRequest,
         {"challengeId", "nonce"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Every row gets the same success bytes, whatever its own reply type, because the row is
        // about the request that goes out.
        server.Script(c.call, Answer{200, Ok()});
        Backend::Request request = c.make();
        EXPECT_EQ(RunThrough(request, c.start), 1);
        EXPECT_EQ(request->status, Status::Success);
        auto sent = SentTo(c.call);
        EXPECT_EQ(sent.method, "GET");
        // Wraps the row's own names in the common ones. For setratinglevel this gives timestamp,
        // run_platform, challengeId, rating, nonce, ap, sig.
        Names expected = {"timestamp", "run_platform"};
        expected.insert(expected.end(), c.params.begin(), c.params.end());
        expected.insert(expected.end(), {"ap", "sig"});
        EXPECT_EQ(ParamNames(sent.target), expected);
        // Some calls, such as updateMessage and setlikelevel, carry no app parameter, so its value
        // is compared only where it is present.
        if (sent.Query("app")) {
            EXPECT_EQ(sent.Query("app"), QZServerConstants::Required().appName);
        }
    }
    // The player id goes in under each call's own name; the like of a replay names no player by itself.
    const std::string pid = *server.PlayerIdOf(QZUID::InstallId());
    EXPECT_EQ(SentTo("getMessage").Query("playerID"), pid);
    EXPECT_EQ(SentTo("insertMessage").Query("player_id"), pid);
    EXPECT_EQ(SentTo("insertMessage").Query("message_body"), "hi there");
    EXPECT_EQ(SentTo("updateMessage").Query("message_id"), "77");
    EXPECT_EQ(SentTo("messages/markAsRead").Query("requestIds"), "r1,r2");
    // No row sets a page count, so 2 is what the request sends by default.
    EXPECT_EQ(SentTo("facebook/getInvitableFriends").Query("pages"), "2");
    EXPECT_EQ(SentTo("setratinglevel").Query("rating"), "4");
}

TEST_F(SocialAndInboxRequestsTest, FriendProfilesNameEachFileAfterTheKeyAndBeforeTheSignature) {
    server.Script("cs/getProfiles", Answer{200, Ok()});
    auto profiles =
        std::make_shared<Backend::QZServerGetFriendProfiles>(Names{"player.bytes", "league.bytes"});
    EXPECT_EQ(RunThrough(profiles, &Backend::GetFriendProfiles), 1);
    EXPECT_EQ(profiles->status, Status::Success);
    auto sent = SentTo("cs/getProfiles");
    // The file names sit between the key and the signature, while ordinary parameters such as app
    // and pid come before the key.
    EXPECT_EQ(ParamNames(sent.target),
              (Names{"timestamp", "run_platform", "app", "pid", "ap", "filename", "filename", "sig"}));
    // The list of names cannot tell the two filename entries apart, so the raw text is searched to
    // prove that they keep the caller's order and that the signature follows directly.
    EXPECT_NE(sent.target.find("filename=player.bytes&filename=league.bytes&sig="), std::string::npos);
}

TEST_F(SocialAndInboxRequestsTest, ALikedReplayNamesThePlayerOnlyWhenTheCallerSetIt) {
    server.Script("likereplay", Answer{200, Ok()});
    auto like = std::make_shared<Backend::LikeReplayRequest>();
    like->eventId = "e1";
    // With this set, playerId appears in the URL ahead of eventId; without it the parameter is
    // absent, as in the table test above.
    like->playerId = "p42";
    EXPECT_EQ(RunThrough(like, &Backend::ExecuteRequestAllInterfacesRequest), 1);
    auto sent = SentTo("likereplay");
    EXPECT_EQ(ParamNames(sent.target),
              (Names{"timestamp", "run_platform", "app", "playerId", "eventId", "nonce", "ap", "sig"}));
    // The id step leaves the caller's player alone.
    EXPECT_EQ(sent.Query("playerId"), "p42");
}

TEST_F(SocialAndInboxRequestsTest, AReportIsASignedFormPostWithItsFieldsInTheUrlAndATextAnswer) {
    // The answer is plain text, not an encoded record, so the result is read through Text().
    server.Script("createchallengereport", Answer{200, "reported", "text/plain"});
    auto report = std::make_shared<Backend::ReportChallenge>();
    report->challengeId = "c7";
    // The spaces and the ampersand need escaping in the URL. A bare "&" would end the message
    // after "rude " and start another parameter, and the signed text would no longer match.
    report->message = "rude & mean";
    EXPECT_EQ(RunThrough(report, &Backend::ExecuteRequestAllInterfacesRequest), 1);
    EXPECT_EQ(report->status, Status::Success);
    EXPECT_EQ(report->Text(), "reported");
    auto sent = SentTo("createchallengereport");
    EXPECT_EQ(sent.method, "POST");
    // The form body is a fixed filler; the report's real fields are checked in the URL below.
    EXPECT_EQ(sent.body, "post=post");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(ParamNames(sent.target),
              (Names{"timestamp", "run_platform", "challengeId", "reporterId", "message", "ap", "sig"}));
    // The test never sets a reporter, so the value must have been filled in from this
    // installation's player id.
    EXPECT_EQ(sent.Query("reporterId"), server.PlayerIdOf(QZUID::InstallId()));
    EXPECT_EQ(sent.Query("message"), "rude & mean");
}

TEST_F(SocialAndInboxRequestsTest, TheInboxIsAnsweredFromMemoryForTenMinutes) {
    ServerMessages inbox;
    ServerMessages::QZServerMessage message;
    message.title = "Gift";
    inbox.messages.push_back(message);
    server.Script("messages/getMessages", Answer{200, *ProtoSerializer().Encode(inbox)});
    // Builds a new request each time, so a repeated answer has to come from memory that outlives
    // the request object. Completion is expected exactly once whether or not the server is asked.
    auto fetch = [&] {
        auto request = std::make_shared<Backend::QZServerPlayerMessages>();
        EXPECT_EQ(RunThrough(request, &Backend::GetMessagesForPlayer), 1);
        EXPECT_EQ(request->status, Status::Success);
        EXPECT_TRUE(request->response() && request->response()->messages.size() == 1);
        return request;
    };
    fetch();
    // Nine minutes after the first fetch is still inside the ten, so the next one must not add to
    // the server's count.
    engine::Clock::SetUtcNow(engine::Clock::UtcNow() + std::chrono::minutes(9));
    fetch();
    EXPECT_EQ(server.RequestsTo("messages/getMessages").size(), 1u);
    // Now eleven minutes after the first fetch but only two after the second. The new request
    // shows that an answer from memory does not start the ten minutes again.
    engine::Clock::SetUtcNow(engine::Clock::UtcNow() + std::chrono::minutes(2));
    fetch();
    EXPECT_EQ(server.RequestsTo("messages/getMessages").size(), 2u);
}

}  // namespace
}  // namespace backendtest
