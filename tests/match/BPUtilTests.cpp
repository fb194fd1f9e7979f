/*
 * Checks how BPUtil reads a match configuration out of a token and converts vector and quaternion
 * records. The good token is built from the inside out: the record is encoded, turned into Base64,
 * put into a JSON object, and that text becomes the middle of three parts joined by dots. The bad
 * tokens each break one of these layers and must give no configuration.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/BPUtil.h"
#include "savedata/records/Base64.h"
#include "savedata/records/ProtoCodec.h"

namespace {

// Base64 without its padding, as tokens carry their parts.
std::string Unpadded(const std::string& bytes) {
    // Base64 fills its last group of four with up to two signs: "a" encodes to "YQ==", which
    // leaves "YQ" here.
    std::string text = Base64::Encode(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    return text;
}

// Keeps its padding, unlike the token's parts, because it is carried as a JSON string.
std::string ConfigBase64() {
    QZBocce::BocceConfig config;
    config.PointsToWin = 7;
    config.MaxTurns = 4;
    config.LeaderboardId = "weekly";
    return Base64::Encode(*proto::Encode(config));
}

TEST(BPUtil, AWellFormedTokenGivesItsConfiguration) {
    const std::string payload = R"({"conf":")" + ConfigBase64() + R"(","ctype":"bocce"})";
    auto config = BPUtil::GetConfigFromToken("header." + Unpadded(payload) + ".signature");
    // Stops the test when there is no configuration, as the lines below dereference it.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->PointsToWin, 7);
    EXPECT_EQ(config->MaxTurns, 4);
    EXPECT_EQ(config->LeaderboardId, "weekly");
}

TEST(BPUtil, AnyMalformedTokenGivesNone) {
    const std::vector<std::optional<std::string>> tokens = {
        std::nullopt,
        "",
        "only.two",
        "a.%%%%.c",                                                                 // not Base64
        "a." + Unpadded("not json") + ".c",                                         // not JSON
        "a." + Unpadded("[1, 2]") + ".c",                                           // not an object
        "a." + Unpadded(R"({"conf": 5})") + ".c",                                   // conf of the wrong type
        "a." + Unpadded(R"({"conf":"!!!!"})") + ".c",                               // conf not Base64
        "a." + Unpadded(R"({"conf":")" + Base64::Encode("\x08") + R"("})") + ".c",  // truncated record
        "a." + Unpadded(std::string("{\"conf\":\"\xff\xfe\"}")) + ".c",             // not text
    };
    for (const auto& token : tokens) {
        SCOPED_TRACE(token ? *token : "null");
        // Checks two things for each row: the result is empty, and bad input is not reported by an
        // exception.
        EXPECT_NO_THROW(EXPECT_FALSE(BPUtil::GetConfigFromToken(token)));
    }
}

TEST(BPUtil, VectorRecordsConvertAndAbsentOnesReadAsZero) {
    QZBocce::Vector3 v = BPUtil::ToVec(1, 2, 3);
    EXPECT_EQ(BPUtil::ToV3(&v), engine::Vector3(1, 2, 3));
    EXPECT_EQ(BPUtil::ToV3(nullptr), engine::Vector3::zero());
    EXPECT_EQ(BPUtil::ToV2(nullptr), engine::Vector2::zero());
    QZBocce::Quaternion q = BPUtil::ToQuat(0, 0, 0, 1);
    EXPECT_EQ(q.k, 1);
    // An absent rotation reads as the identity, since four zeros would not be a rotation.
    EXPECT_EQ(BPUtil::FromQuat(nullptr), engine::Quaternion::identity());
}

}  // namespace
