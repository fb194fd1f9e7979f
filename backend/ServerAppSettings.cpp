/*
 * Fetches named settings from the backend, files them in memory and picks from them the room table
 * that this player gets. RequestServer starts a request, OnRequestComplete turns its response into
 * groups of variants, and GetActiveRooms later walks from position to group to variant, converting
 * the variant's value on first use. Readers need not wait for an answer: wherever that walk finds
 * nothing, the built-in table serves. The raw pointers handed out point into `positions`, so they
 * hold only until a later answer replaces that position.
 */
#include "backend/ServerAppSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>

#include "backend/LeaderboardRequests.h"
#include "online/MultiplayerRooms.h"

namespace {

bool IsAndroidOrAny(const std::string& platform) {
    // Only the entry's letters are lowered, so this text must stay lower case. "Android" matches;
    // the size test turns away "android2" and keeps std::equal inside both strings.
    static const std::string kAndroid = "android";
    if (platform.empty()) return true;
    return platform.size() == kAndroid.size() &&
           std::equal(platform.begin(), platform.end(), kAndroid.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The built-in table, shared without ownership (it lives for the process).
std::shared_ptr<const MultiplayerRooms> BuiltInRooms() {
    const MultiplayerRooms* rooms = MultiplayerRooms::instance();
    return rooms ? std::shared_ptr<const MultiplayerRooms>(rooms, [](const MultiplayerRooms*) {}) : nullptr;
}

}  // namespace

ServerAppSettings::PositionVariant::ConversionResult ServerAppSettings::PositionVariant::Convert(
    const std::type_info& type) const {
    // GetObject caches whatever comes back, the empty result included, and casts it from void to
    // the requested type. A branch for another type must therefore return an object of exactly
    // that type.
    if (type != typeid(MultiplayerRooms) || !isConvertible()) return {};
    try {
        return {MultiplayerRooms::ConvertFromBase64Json(data.value->value)};
    } catch (const std::exception&) {
        // A table that does not decode counts as none; the built-in one serves.
        return {};
    }
}

ServerAppSettings::PositionVariant* ServerAppSettings::PositionGroup::GetVariant() {
    const int32_t count = static_cast<int32_t>(variants.size());
    if (count == 0) return nullptr;
    if (count == 1) return &variants.front();
    // The last two digits of the player id choose the variant, so a player keeps the same one
    // while the count stays the same. With 3 variants and id 1250: remainder 50, product 150, 1.5
    // floored to index 1. Id 0, which ParsePid also gives for unreadable text, takes the first.
    const int32_t remainder = static_cast<int32_t>(pid % 100);
    const int32_t product = count * remainder;
    int32_t index = static_cast<int32_t>(std::floor(static_cast<float>(product) / 100.0f));
    // A negative id has a negative remainder: -50 with 2 variants gives -1, which is lifted to 0.
    index = std::clamp(index, 0, count - 1);
    return &variants[static_cast<size_t>(index)];
}

ServerAppSettings::PositionGroup* ServerAppSettings::PositionData::GetGroupForName(const std::string& type) {
    for (PositionGroup& group : groups)
        if (group.groupType == type) return &group;
    return nullptr;
}

void ServerAppSettings::RequestServer() {
    // The pointer doubles as the in-flight mark; OnRequestComplete clears it.
    if (serverRequest) return;
    auto request = std::make_shared<QZServerRequestsBackend::AppDataPositionsRequest>();
    request->cache = QZServerRequestsBackend::CacheStategy::GetFromCache;
    request->cacheTimeToLive = std::chrono::minutes(10);
    request->AddName(RoomsPositionName);
    serverRequest = request;
    QZServerRequestsBackend::instance()->ExecuteRequestWithPid(
        request, [this](ServerRequest& finished) { OnRequestComplete(finished); });
}

int64_t ServerAppSettings::ParsePid(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a", an empty text and a value beyond 64 bits all give 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void ServerAppSettings::OnRequestComplete(ServerRequest& request) {
    // Cleared before the delegate runs, so a listener may call RequestServer again at once. The
    // comparison keeps a different request from clearing the mark of the one in flight.
    if (serverRequest.get() == &request) serverRequest.reset();
    // After an error the positions stored earlier stay in use, and the listeners are still told.
    if (request.status != ServerRequest::RequestStatus::Error) {
        if (const Positions* response = request.GetResponse<Positions>()) {
            const int64_t pid = ParsePid(response->pid);
            for (const Position& position : response->position) UpdatePosition(position, pid);
        }
    }
    onRequestComplete.Invoke(*this, request);
}

void ServerAppSettings::UpdatePosition(const Position& position, int64_t pid) {
    // Built anew for each answer, so a position is replaced as a whole, cached conversions
    // included, and variants never pile up.
    auto data = std::make_shared<PositionData>();
    data->positionName = position.name;
    for (const Position_positionData& entry : position.data) {
        if (!IsAndroidOrAny(entry.platform)) continue;
        // Entries are grouped by type alone; a group keeps the name and platform of its first
        // entry. The order of entries becomes the order of variants, on which GetVariant's index
        // rests.
        PositionGroup* group = data->GetGroupForName(entry.type);
        if (!group) {
            PositionGroup made;
            made.groupType = entry.type;
            made.groupName = entry.group;
            made.platform = entry.platform;
            data->groups.push_back(std::move(made));
            // Good only until the next push_back, so the group is looked up again for each entry.
            group = &data->groups.back();
        }
        group->Add(entry, pid);
    }
    for (const std::string& name : GetPossibleNames(data->positionName)) positions[name] = data;
}

ServerAppSettings::PositionData* ServerAppSettings::GetPositionData(const std::string& name) {
    auto found = positions.find(name);
    // A position that the server calls "Roomsc" is still found when "Rooms" is asked for.
    if (found == positions.end()) found = positions.find(name + "c");
    return found == positions.end() ? nullptr : found->second.get();
}

ServerAppSettings::PositionGroup* ServerAppSettings::GetGroupForRooms() {
    PositionData* data = GetPositionData(RoomsPositionName);
    return data ? data->GetGroupForName(RoomsFileType) : nullptr;
}

const std::vector<ServerAppSettings::PositionGroup*>& ServerAppSettings::GetAllPositionGroups() {
    // The list is a member that is refilled here, so a reference from an earlier call shows the
    // new contents.
    allGroups.clear();
    if (PositionGroup* rooms = GetGroupForRooms()) allGroups.push_back(rooms);
    return allGroups;
}

const std::vector<std::string>& ServerAppSettings::GetPossibleNames(const std::string& name) {
    // Also a shared member: the next call overwrites what the previous one returned.
    possibleNames.clear();
    possibleNames.push_back(name);
    possibleNames.push_back(name + "c");
    return possibleNames;
}

std::shared_ptr<const MultiplayerRooms> ServerAppSettings::GetActiveRooms() {
    PositionGroup* group = GetGroupForRooms();
    if (!group) return BuiltInRooms();
    PositionVariant* variant = group->GetVariant();
    if (!variant) return BuiltInRooms();
    std::shared_ptr<const MultiplayerRooms> rooms = variant->rooms();
    return rooms ? rooms : BuiltInRooms();
}
