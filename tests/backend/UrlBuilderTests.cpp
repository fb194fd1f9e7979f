/*
 * Checks the addresses that the builder makes, character by character, under a frozen clock.
 * Parameters are gathered by chained calls and written after a time stamp and a platform; ToString
 * gives the plain form, while SignAndToString adds the public key and a digest over path, query,
 * body and private key. The stamp is part of the signed text, so the expected signatures hold only
 * for the fixture's instant. The last test checks the hash by itself.
 */
#include <chrono>
#include <stdexcept>

#include "backend/Hash.h"
#include "tests/backend/BackendFixture.h"

namespace {

using UrlBuilder = QZServerRequestsBackend::UrlBuilder;

// 2026-06-01 21:05:03 UTC as the time stamp reads, encoded.
constexpr const char* kStamp = "6%2F1%2F2026%209%3A05%3A03%20PM";

using UrlBuilderTest = backendtest::FrozenClockFixture;

TEST_F(UrlBuilderTest, PlainFormStartsWithTheStampAndPlatformAndEncodesValuesOnly) {
    EXPECT_EQ(
        UrlBuilder("https://h.example/api/").addPath("client/nonce").ToString(),
        std::string("https://h.example/api/client/nonce?timestamp=") + kStamp + "&run_platform=android");

    UrlBuilder b("https://h.example/api/x");
    // Names go out as they are, so the space in "na me" stays, while the value "a b&c" becomes
    // a%20b%26c and "é" becomes its two UTF-8 bytes, %C3%A9.
    b.addParams("na me", "a b&c")
        .addParams("tags", std::vector<std::string>{"1", "é"})
        .addParams("n", -7)
        .addParams("f", 0.5f)
        .addParams("absent", std::optional<std::string>())
        .addParams("empty", "");
    // Lists come after every single value; an absent value is left out silently, an empty one is sent.
    EXPECT_EQ(b.ToString(), std::string("https://h.example/api/x?timestamp=") + kStamp +
                                "&run_platform=android&na me=a%20b%26c&n=-7&f=0.5&empty=&tags=1&tags=%C3%A9");
    // The plain form drops the absent value without a word; signing logs it, as a later test
    // shows.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UrlBuilderTest, StampReadsInTheTwelveHourUsForm) {
    struct Case {
        int hour, minute, second;
        const char* text;
    } cases[] = {{0, 0, 0, "1/2/2027 12:00:00 AM"},
                 {9, 5, 7, "1/2/2027 9:05:07 AM"},
                 {12, 30, 0, "1/2/2027 12:30:00 PM"},
                 {23, 59, 59, "1/2/2027 11:59:59 PM"}};
    // Hour 0 reads as 12 AM and hour 23 as 11 PM. Month, day and hour get no leading zero, minutes
    // and seconds do, as in 9:05:07.
    for (const auto& c : cases) {
        engine::Clock::SetUtcNow(engine::Clock::FromCalendar(2027, 1, 2, c.hour, c.minute, c.second));
        EXPECT_EQ(UrlBuilder::TimestampText(), c.text);
    }
}

// The signatures below were computed with Python's hashlib and base64, not with the code under test.
TEST_F(UrlBuilderTest, SignedGetCoversPathAndQueryWithoutSchemeAndHost) {
    // The port belongs to the host here, so the signed text starts at /api/ and not at :8443.
    UrlBuilder b("https://backend.example:8443/api/");
    b.addPath("users/getId").addParams("installId", "install-1").addParams("app", "Bocce");
    std::string url = b.SignAndToString("pub-key", "secret-private-key");
    // Signed text:
    // "/api/users/getId?timestamp=...&run_platform=android&installId=install-1&app=Bocce&ap=pub-key"
    // + "" + "secret-private-key"; its digest is yr+rUhrwl3t37GQybv7Pi9F6IOIq/Av5zh+CB9H12wk=.
    EXPECT_EQ(url, std::string("https://backend.example:8443/api/users/getId?timestamp=") + kStamp +
                       "&run_platform=android&installId=install-1&app=Bocce&ap=pub-key"
                       "&sig=yr%2BrUhrwl3t37GQybv7Pi9F6IOIq%2FAv5zh%2BCB9H12wk%3D");
    // The private key feeds the digest and must not show up in the address itself.
    EXPECT_EQ(url.find("secret-private-key"), std::string::npos);
}

TEST_F(UrlBuilderTest, SignedPostCoversTheBody) {
    UrlBuilder b("http://backend.example/api/cs/update");
    // The body takes the place of the empty string in the signed text of the GET above, between
    // the query and the private key. It changes the signature but does not appear in the address.
    b.addParams("installId", "install-1").addData("hello body");
    EXPECT_EQ(b.SignAndToString("pub-key", "secret-private-key"),
              std::string("http://backend.example/api/cs/update?timestamp=") + kStamp +
                  "&run_platform=android&installId=install-1&ap=pub-key"
                  "&sig=dW%2FU5xaryq1eGN66DgOS2Gfq8c2vZtHbytgVOer01OA%3D");
}

TEST_F(UrlBuilderTest, SignerLogsAndSkipsAnAbsentValueAndRefusesAnAbsentListItem) {
    UrlBuilder b("http://h/api/");
    b.addParams("fbIdForApp", std::optional<std::string>());
    std::string url = b.SignAndToString("k", "p");
    EXPECT_EQ(url.find("fbIdForApp"), std::string::npos);
    EXPECT_TRUE(log.Contains("Problem with key = fbIdForApp value: \"\""));

    // An absent list item is accepted when added and dropped by ToString, which writes ids=a; only
    // signing throws. The error therefore comes later than the call that caused it.
    UrlBuilder list("http://h/api/");
    list.addParams("ids", std::vector<std::optional<std::string>>{"a", std::nullopt});
    EXPECT_EQ(list.ToString(),
              std::string("http://h/api/?timestamp=") + kStamp + "&run_platform=android&ids=a");
    EXPECT_THROW(list.SignAndToString("k", "p"), std::invalid_argument);
}

TEST_F(UrlBuilderTest, ANameIsAddedOnlyOnce) {
    UrlBuilder b("http://h/");
    // The builder holds the stamp's name from the start, so a caller can neither replace nor
    // repeat it.
    EXPECT_THROW(b.addParams("timestamp", "again"), std::invalid_argument);
    // An empty list adds nothing to the address but still claims its name, so the second call must
    // throw.
    b.addParams("list", std::vector<std::string>{});
    EXPECT_THROW(b.addParams("list", std::vector<std::string>{}), std::invalid_argument);
}

TEST_F(UrlBuilderTest, UrlsASecondApartDifferInStampAndSignatureOnly) {
    // Makes a new builder on each call, so the second address takes its stamp from the advanced
    // clock.
    auto make = [] {
        UrlBuilder b("http://h/api/comp/lead");
        b.addParams("pid", "p1");
        return b.SignAndToString("k", "p");
    };
    std::string first = make();
    engine::Clock::Advance(std::chrono::seconds(1));
    std::string second = make();
    EXPECT_NE(first, second);
    auto stripped = [](const std::string& url) {
        return QZServerRequestsBackend::ServerRequest::RemoveChangingParams(url);
    };
    EXPECT_EQ(stripped(first), stripped(second));
    // Only the values of timestamp and sig are cut out, while their names stay. Two addresses for
    // the same thing thus compare equal whenever they were made.
    EXPECT_EQ(stripped(first), "http://h/api/comp/lead?timestamp&run_platform=android&pid=p1&ap=k&sig");
}

TEST(Hash, Sha256IsStandardBase64) {
    // Base64 is taken of the 32 raw digest bytes, not of their hex text, which gives 44 characters
    // with one = at the end.
    EXPECT_EQ(Hash::getHashSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    EXPECT_EQ(Hash::getHashSha256(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

}  // namespace
