#include "online/MultiplayerRooms.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "foundation/AssetReader.h"
#include "foundation/CachedAsset.h"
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
    nlohmann::json json = nlohmann::json::parse(*bytes, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("room table is not a JSON object");
    auto table = std::make_shared<MultiplayerRooms>();
    table->ReadJson(AssetReader(json, kResourceName));
    return table;
}

const MultiplayerRooms::RoomInfo* MultiplayerRooms::FindRoomByType(MultiplayerRoomType type) const {
    for (const RoomInfo& info : rooms)
        if (info.room == type) return &info;
    return nullptr;
}

void MultiplayerRooms::ReadJson(const AssetReader& reader) {
    reader.Read("minVersion", minVersion);
    std::vector<RoomInfo> read;
    reader.ReadObjectList("rooms", [&read](const AssetReader& r) {
        RoomInfo info;
        r.Read("roomSprite", info.roomSprite);
        r.Read("ribbonSprite", info.ribbonSprite);
        r.Read("coinSprite", info.coinSprite);
        r.Read("fee", info.fee);
        r.Read("prize", info.prize);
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
        read.push_back(std::move(info));
    });
    rooms = std::move(read);
}
