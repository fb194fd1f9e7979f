/*
 * Loads the online room table, finds rooms in it and derives the key and address matchmaking
 * needs. ReadJson fills a table, including one sent as Base64 text. Each room points back to its
 * table; loading sets these pointers and roomList() renews them. What the player has done in a
 * room lives in the player settings and is looked up by the room's id.
 */
#include "online/MultiplayerRooms.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/AssetReader.h"
#include "foundation/CachedAsset.h"
#include "foundation/ConfigBase.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/Base64.h"

namespace {
using BuiltInRooms = CachedAsset<MultiplayerRooms, MissingAsset::StaysAbsent>;
}

const MultiplayerRooms* MultiplayerRooms::instance() {
    return BuiltInRooms::Get();
}

void MultiplayerRooms::SetInstanceForTests(std::unique_ptr<MultiplayerRooms> rooms) {
    BuiltInRooms::Replace(std::move(rooms));
}

std::shared_ptr<MultiplayerRooms> MultiplayerRooms::ConvertFromBase64Json(const std::string& base64Json) {
    std::optional<std::string> bytes = Base64::Decode(base64Json);
    if (!bytes) throw std::runtime_error("room table is not Base64");
    // With exceptions switched off, malformed text gives a discarded value, which is not an
    // object, so the next check catches both broken JSON and valid JSON of another kind, such as a
    // list.
    nlohmann::json json = nlohmann::json::parse(*bytes, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("room table is not a JSON object");
    auto table = std::make_shared<MultiplayerRooms>();
    table->ReadJson(AssetReader(json, kResourceName));
    return table;
}

const char* MultiplayerRooms::RoomTypeName(MultiplayerRoomType type) {
    switch (type) {
        case MultiplayerRoomType::Open:
            return "Open";
        case MultiplayerRoomType::PeeWee:
            return "PeeWee";
        case MultiplayerRoomType::Rookie:
            return "Rookie";
        case MultiplayerRoomType::Pro:
            return "Pro";
        case MultiplayerRoomType::AllStar:
            return "AllStar";
        case MultiplayerRoomType::Legend:
            return "Legend";
        case MultiplayerRoomType::King:
            return "King";
        case MultiplayerRoomType::Wizard:
            return "Wizard";
        case MultiplayerRoomType::Warrior:
            return "Warrior";
        case MultiplayerRoomType::Ninja:
            return "Ninja";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "";
}

namespace {
const char* ArenaName(ArenaType type) {
    switch (type) {
        case ArenaType::OldArena:
            return "OldArena";
        case ArenaType::DockArena:
            return "DockArena";
        case ArenaType::ParkArena:
            return "ParkArena";
    }
    return "";
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

// The record is keyed by roomSprite, so changing a room's sprite name also detaches the room from
// what the player has saved for it.
MultiplayerRoomsData::MultiplayerRoomData& MultiplayerRooms::RoomInfo::data() const {
    return QZPlayerSettings::instance().DataForRoom(id());
}

void MultiplayerRooms::RoomInfo::Save() const {
    QZPlayerSettings::instance().Save();
}

bool MultiplayerRooms::RoomInfo::isLink() const {
    return !IsBlank(openLink);
}

bool MultiplayerRooms::RoomInfo::isForcingScroll() const {
    // The flag is tested first because data() makes and saves a record when there is none; this
    // check creates none for rooms without the flag.
    return forceScrollToUntilClick && data().timesPlayed == 0;
}

std::string MultiplayerRooms::RoomInfo::matchingId() const {
    // King, version 2, DockArena and token "abc" give "King2DockArenaabc". The names are part of
    // the pairing key, so changing one changes the key.
    return std::string(RoomTypeName(room)) + std::to_string(roomVersion) + ArenaName(arenaType) +
           gameConfigToken;
}

const std::vector<MultiplayerRooms::RoomInfo>& MultiplayerRooms::roomList() const {
    // The vector is public and a copied table's rooms still point to the source table, so the
    // pointers are renewed on each call.
    for (RoomInfo& info : rooms) info.Init(this);
    return rooms;
}

std::string MultiplayerRooms::MatchmakingAddress() {
    const ConfigBase* config = ConfigBase::TryInstance();
    if (config && !config->matchServerUrl.empty()) return config->matchServerUrl;
    return kDefaultMatchmakingAddress;
}

const MultiplayerRooms::RoomInfo* MultiplayerRooms::FindRoomByType(MultiplayerRoomType type) const {
    for (const RoomInfo& info : rooms)
        if (info.room == type) return &info;
    return nullptr;
}

void MultiplayerRooms::ReadJson(const AssetReader& reader) {
    reader.Read("minVersion", minVersion);
    // Collected aside, so that an exception while reading leaves the earlier rooms in place.
    std::vector<RoomInfo> read;
    reader.ReadObjectList("rooms", [&read](const AssetReader& r) {
        RoomInfo info;
        r.Read("roomSprite", info.roomSprite);
        r.Read("ribbonSprite", info.ribbonSprite);
        r.Read("coinSprite", info.coinSprite);
        r.Read("fee", info.fee);
        r.Read("prize", info.prize);
        // 10 is the number of room types, Open to Ninja, and has to grow with the enum.
        r.ReadEnum("room", info.room, 10);
        r.Read("score", info.score);
        r.Read("scoreToWin", info.scoreToWin);
        r.ReadEnum("arenaType", info.arenaType, 3);
        r.Read("EloRatingK", info.EloRatingK);
        r.Read("roomVersion", info.roomVersion);
        r.Read("gameType", info.gameType);
        r.Read("gameConfigToken", info.gameConfigToken);
        r.Read("textureUrl", info.textureUrl);
        r.Read("openLink", info.openLink);
        r.Read("linkBottomLabelText", info.linkBottomLabelText);
        r.Read("hideOnAndroid", info.hideOnAndroid);
        r.Read("hideOnIOS", info.hideOnIOS);
        r.Read("forceScrollToUntilClick", info.forceScrollToUntilClick);
        // The negated comparison also rejects a NaN score, which "score < 0" would let through. A
        // fee of 0 passes and -1 does not; the return skips just this room.
        if (info.fee < 0 || info.prize < 0 || !(info.score >= 0)) {
            // Such a room would pay the player for entering or take coins from the winner.
            engine::Log::Error(r.Context() + ": room \"" + info.roomSprite +
                               "\" left out: its fee, prize and score must not be negative");
            return;
        }
        read.push_back(std::move(info));
    });
    rooms = std::move(read);
    for (RoomInfo& info : rooms) info.Init(this);
}
