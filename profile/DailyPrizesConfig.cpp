/*
 * Reads the daily prize table and picks the prize for a streak; ProfileAsset holds the shared
 * instance.
 */
#include "profile/DailyPrizesConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/AssetReader.h"
#include "profile/ProfileAsset.h"

const DailyPrizesConfig* DailyPrizesConfig::instance() {
    return ProfileAsset<DailyPrizesConfig>::Get();
}

void DailyPrizesConfig::SetInstanceForTests(std::unique_ptr<DailyPrizesConfig> config) {
    ProfileAsset<DailyPrizesConfig>::Replace(std::move(config));
}

const DailyPrizesConfig::Prize* DailyPrizesConfig::PrizeForConsecutiveDays(int consecutiveDays) const {
    if (prizes.empty()) return nullptr;
    const int last = static_cast<int>(prizes.size()) - 1;
    // With five prizes, 0 days give the first, 4 the fifth and 9 the fifth again; a negative count
    // gives the first.
    return &prizes[std::clamp(consecutiveDays, 0, last)];
}

void DailyPrizesConfig::Validate() const {
    if (prizes.empty()) engine::Log::Error("DailyPrizesConfig has no prizes: no daily prize can be paid");
}

void DailyPrizesConfig::ReadJson(const AssetReader& reader) {
    reader.Read("minTimeHours", minTimeHours);
    // Collected aside and moved in at the end, so a second read replaces the table instead of
    // adding to it.
    std::vector<Prize> read;
    reader.ReadObjectList("prizes", [&read](const AssetReader& r) {
        Prize p;
        r.Read("spriteName", p.spriteName);
        r.Read("prize", p.prize);
        read.push_back(std::move(p));
    });
    prizes = std::move(read);
}
