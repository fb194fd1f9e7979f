/*
 * Looks up conversions between legacy ranks and levels by linear scans over the entries read from
 * the asset. Both directions answer 0 when no entry fits.
 */
#include "profile/RankConversion.h"

#include "foundation/AssetReader.h"
#include "profile/ProfileAsset.h"

const RankConversion* RankConversion::instance() {
    return ProfileAsset<RankConversion>::Get();
}

void RankConversion::SetInstanceForTests(std::unique_ptr<RankConversion> conversion) {
    ProfileAsset<RankConversion>::Replace(std::move(conversion));
}

const RankConversion::Mapping* RankConversion::FindNewMapping(int oldRank) const {
    for (const Mapping& m : map)
        if (m.oldRank == oldRank) return &m;
    return nullptr;
}

// Scans from the end, so entries must be listed by ascending first subrank: with first subranks 1,
// 4 and 8, level 6 finds the entry starting at 4.
const RankConversion::Mapping* RankConversion::FindOldMapping(int newLevel) const {
    for (auto it = map.rbegin(); it != map.rend(); ++it)
        if (!it->subranks.empty() && it->subranks.front() <= newLevel) return &*it;
    return nullptr;
}

int RankConversion::FindNewRank(int oldRank, float oldProgress) const {
    const Mapping* m = FindNewMapping(oldRank);
    if (!m || m->subranks.empty()) return 0;
    // Splits progress into n equal parts: of 4 subranks, 0.6 fails 3/4 and passes 2/4, giving
    // subranks[2]; below 1/4 the first remains.
    const int n = static_cast<int>(m->subranks.size());
    for (int i = n - 1; i >= 1; --i)
        if (static_cast<float>(i) / static_cast<float>(n) <= oldProgress) return m->subranks[i];
    return m->subranks.front();
}

int RankConversion::FindOldRank(int newLevel) const {
    const Mapping* m = FindOldMapping(newLevel);
    return m ? m->oldRank : 0;
}

void RankConversion::ReadJson(const AssetReader& reader) {
    std::vector<Mapping> read;
    reader.ReadObjectList("map", [&read](const AssetReader& r) {
        Mapping m;
        r.Read("oldRank", m.oldRank);
        r.Read("subranks", m.subranks);
        read.push_back(std::move(m));
    });
    map = std::move(read);
}
