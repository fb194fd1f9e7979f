/*
 * Loads the reward table and answers both lookups through one linear search by mode, so experience
 * and coins for a mode come from the same entry.
 */
#include "match/services/SinglePlayerRewards.h"

#include "foundation/AssetReader.h"
#include "match/services/MatchAsset.h"

const SinglePlayerRewards* SinglePlayerRewards::instance() {
    return MatchAsset<SinglePlayerRewards>::Get();
}

void SinglePlayerRewards::SetInstanceForTests(std::unique_ptr<SinglePlayerRewards> rewards) {
    MatchAsset<SinglePlayerRewards>::Replace(std::move(rewards));
}

const SinglePlayerRewards::RoomRewards* SinglePlayerRewards::Find(int mode) const {
    // List order decides between duplicates: a later entry with the same mode is never reached.
    for (const auto& entry : roomRewards)
        if (entry.mode == mode) return &entry;
    return nullptr;
}

float SinglePlayerRewards::ScoreLookUp(int mode) const {
    const RoomRewards* entry = Find(mode);
    // A mode without an entry gives the same 0 as an entry whose reward is 0, so the caller cannot
    // tell them apart.
    return entry ? entry->Score : 0;
}

int SinglePlayerRewards::CoinsLookUp(int mode) const {
    const RoomRewards* entry = Find(mode);
    return entry ? entry->coins : 0;
}

void SinglePlayerRewards::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("roomRewards", [this](const AssetReader& r) {
        RoomRewards& entry = roomRewards.emplace_back();
        r.Read("mode", entry.mode);
        r.Read("Score", entry.Score);
        r.Read("coins", entry.coins);
    });
}
