/*
 * Checks how answers to a position request become the table of multiplayer rooms. Entries are
 * filtered by platform and grouped by type, the player id picks one variant of a group, and its
 * Base64 JSON is converted to rooms, with a built-in table to fall back on. Most tests hand a
 * made-up answer straight to the completion handler of the shared settings object; the last one
 * sends a real request to the local server.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/LeaderboardRequests.h"
#include "backend/ServerAppSettings.h"
#include "online/MultiplayerRooms.h"
#include "savedata/records/Base64.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Settings = ServerAppSettings;

// Makes one entry whose group name is derived from its type, so "RoomsProto" lands in
// "g-RoomsProto". An empty platform means the entry fits any platform.
Position_positionData Entry(const std::string& type, const std::string& platform, const std::string& value,
                            const std::string& name = "v") {
    Position_positionData entry;
    entry.name = name;
    entry.type = type;
    entry.platform = platform;
    entry.group = "g-" + type;
    Position_PositionDataValue text;
    text.value = value;
    entry.value = text;
    return entry;
}

// Encodes a table with minVersion 2 and a single room named "server". The fee is the only part
// that varies, so tests use it to tell which variant was chosen.
std::string RoomsText(int fee) {
    return Base64::Encode(R"({"minVersion": 2, "rooms": [{"roomSprite": "server", "fee": )" +
                          std::to_string(fee) + "}]}");
}

class ServerAppSettingsTest : public FrozenClockFixture {
protected:
    void SetUp() override {
        FrozenClockFixture::SetUp();
        // The fallback table gets a room with its own name, so the sprite alone shows whether the
        // built-in or the server's table is active.
        auto builtIn = std::make_unique<MultiplayerRooms>();
        builtIn->rooms.push_back({});
        builtIn->rooms.back().roomSprite = "built-in";
        MultiplayerRooms::SetInstanceForTests(std::move(builtIn));
    }

    // Completes a position request answered with `positions`, with `status`.
    void Answer(const std::string& pid, std::vector<Position> list, Status status = Status::Success) {
        // Skips the network: the request is a local object filled by hand and passed to the same
        // handler that a finished request reaches. The response is set even when the status is
        // Error.
        Backend::AppDataPositionsRequest request;
        Positions response;
        response.pid = pid;
        response.position = std::move(list);
        request.SetResponse(response);
        request.status = status;
        settings().OnRequestComplete(request);
    }

    static Position RoomsPosition(std::vector<Position_positionData> entries,
                                  const std::string& name = "Rooms") {
        Position position;
        position.name = name;
        position.data = std::move(entries);
        return position;
    }

    static Settings& settings() { return *Settings::instance(); }
    std::string ActiveRoom() {
        auto rooms = settings().GetActiveRooms();
        // Both a missing table and one without rooms give an empty string, which matches neither
        // "built-in" nor "server", so a check fails instead of reading past the end.
        return rooms && !rooms->rooms.empty() ? rooms->rooms[0].roomSprite : "";
    }
};

// The rows fit a split of 100 into equal shares, chosen by the last two digits of the id. For 967
// with two variants, 67 falls in the second half and gives index 1; 49 gives 0. With four
// variants, 75 opens the last quarter and gives 3. A negative id gets the first variant, not a
// negative index.
TEST(PositionGroupTest, TheVariantComesFromThePlayerId) {
    struct Case {
        int variants;
        int64_t pid;
        int expected;  // -1: none
    } cases[] = {
        {2, 967, 1}, {2, 49, 0}, {3, 199, 2}, {3, 0, 0}, {1, 55, 0}, {0, 55, -1}, {2, -967, 0}, {4, 75, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variants) + " variants, pid " + std::to_string(c.pid));
        Settings::PositionGroup group;
        // Each variant is named after its index, so the name of the chosen one can be compared
        // with the expected number.
        for (int i = 0; i < c.variants; ++i) group.Add(Entry("t", "", "", std::to_string(i)), c.pid);
        // Set explicitly because the row with no variants never calls Add.
        group.pid = c.pid;
        Settings::PositionVariant* variant = group.GetVariant();
        if (c.expected < 0) {
            EXPECT_EQ(variant, nullptr);
        } else {
            ASSERT_NE(variant, nullptr);
            EXPECT_EQ(variant->name(), std::to_string(c.expected));
        }
    }
    EXPECT_EQ(Settings::ParsePid("abc"), 0);
    EXPECT_EQ(Settings::ParsePid("967"), 967);
    // The whole text has to be a number; leading digits are not enough, so this gives 0 and not
    // 12.
    EXPECT_EQ(Settings::ParsePid("12abc"), 0);
}

TEST_F(ServerAppSettingsTest, AnAndroidOrAnyPlatformVariantGivesTheServerRooms) {
    Answer("967", {RoomsPosition({Entry("RoomsProto", "ios", RoomsText(1)), Entry("Other", "", "x"),
                                  Entry("RoomsProto", "ANDROID", RoomsText(5), "a"),
                                  Entry("RoomsProto", "", RoomsText(7), "b")})});
    Settings::PositionData* data = settings().GetPositionData("Rooms");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, settings().GetPositionData("Roomsc"));
    // Four entries give two groups. The ios entry opens none, so "Other" comes first although a
    // RoomsProto entry precedes it in the list.
    ASSERT_EQ(data->groups.size(), 2u);
    EXPECT_EQ(data->groups[0].groupType, "Other");
    EXPECT_EQ(data->groups[1].groupName, "g-RoomsProto");
    ASSERT_EQ(data->groups[1].variants.size(), 2u);  // the ios entry is dropped
    EXPECT_EQ(data->groups[1].pid, 967);
    auto rooms = settings().GetActiveRooms();
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->minVersion, 2);
    EXPECT_EQ(rooms->rooms.at(0).fee, 7);  // remainder 67 of two variants: the second
    EXPECT_EQ(settings().GetAllPositionGroups().size(), 1u);

    // An error keeps what is known; the event comes in every case.
    int completed = 0;
    // Subscribed after the first answer, so the count covers only the two that follow.
    settings().onRequestComplete.Add([&](Settings&, Backend::ServerRequest&) { ++completed; });
    Answer("967", {}, Status::Error);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(settings().GetActiveRooms()->rooms.at(0).fee, 7);

    // A pid that is not a number picks the first variant.
    Answer("abc",
           {RoomsPosition({Entry("RoomsProto", "", RoomsText(3)), Entry("RoomsProto", "", RoomsText(4))})});
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(settings().GetActiveRooms()->rooms.at(0).fee, 3);
}

TEST_F(ServerAppSettingsTest, EveryMissingOrBadLevelGivesTheBuiltInTable) {
    EXPECT_EQ(ActiveRoom(), "built-in");  // nothing known
    Answer("1", {RoomsPosition({Entry("Other", "", RoomsText(1))})});
    EXPECT_EQ(ActiveRoom(), "built-in");  // no rooms group
    Answer("1", {RoomsPosition({Entry("RoomsProto", "ios", RoomsText(1))})});
    EXPECT_EQ(ActiveRoom(), "built-in");  // every entry for another platform
    Answer("1", {RoomsPosition({Entry("RoomsProto", "", "not base64!")})});
    EXPECT_EQ(ActiveRoom(), "built-in");
    // Points into the stored position, so the edit below changes the very text that has already
    // failed to convert.
    Settings::PositionVariant* variant = settings().GetGroupForRooms()->GetVariant();
    EXPECT_EQ(variant->cachedConversions.size(), 1u);  // remembered, not tried again
    // The text is valid now, yet the remembered failure still decides; only a new answer clears
    // it.
    variant->data.value->value = RoomsText(9);
    EXPECT_EQ(ActiveRoom(), "built-in");
    // This text is valid Base64 but holds cut-off JSON, so the failure comes one stage later than
    // in the case above.
    Answer("1", {RoomsPosition({Entry("RoomsProto", "", Base64::Encode("{\"rooms\": [1, "))})});
    EXPECT_EQ(ActiveRoom(), "built-in");  // bad JSON
    Answer("1", {RoomsPosition({Entry("RoomsProto", "", RoomsText(2))})});
    EXPECT_EQ(ActiveRoom(), "server");  // a new answer replaces the position and its conversions
}

class ServerAppSettingsRequestTest : public BackendFixture {};

TEST_F(ServerAppSettingsRequestTest, OneRequestAtATimeAndTheEventOnce) {
    // With no time passing for the request, the delayed answer cannot run into the time-out,
    // however many frames are stepped.
    RequestClock::SetForTests([] { return 0.0f; });
    // The answer must not be there before the second call, or that call would rightly ask again.
    server.Delay("getposition", std::chrono::milliseconds(100));
    Settings& settings = *Settings::instance();
    int completed = 0;
    settings.onRequestComplete.Add([&](Settings&, Backend::ServerRequest& request) {
        ++completed;
        EXPECT_EQ(request.status, Status::Success);
    });
    settings.RequestServer();
    // Made while the first request is still under way, so it must not send another one.
    settings.RequestServer();
    ASSERT_TRUE(StepUntil([&] { return completed > 0; }));
    // Ten more frames give a second completion the chance to show up before the count is checked.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(completed, 1);
    // The finished request has to be let go, since one still held would look like a request under
    // way.
    EXPECT_FALSE(settings.serverRequest);
    auto sent = server.RequestsTo("getposition");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(settings.GetPositionData("Rooms"), nullptr);
}

}  // namespace
}  // namespace backendtest
