/*
 * Loads the gift definitions from the configuration asset and finds them by type with a linear
 * search.
 */
#include "backend/QZMessageConfig.h"

#include "foundation/AssetReader.h"
#include "foundation/CachedAsset.h"

const QZMessageConfig* QZMessageConfig::instance() {
    return CachedAsset<QZMessageConfig, MissingAsset::StaysAbsent>::Get();
}

void QZMessageConfig::ReadJson(const AssetReader& reader) {
    // Collected in a local list and moved in at the end, so a second read replaces the definitions
    // instead of adding to them.
    std::vector<FacebookGiftObject> read;
    reader.ReadObjectList("giftDefinitions", [&read](const AssetReader& r) {
        FacebookGiftObject gift;
        // The count has to keep step with the enum: 5 for the values 0 to 4.
        r.ReadEnum("objectType", gift.objectType, kFbObjectTypeCount);
        r.Read("objectId", gift.objectId);
        r.Read("message", gift.message);
        r.Read("popularityBoost", gift.popularityBoost);
        r.Read("moodBoost", gift.moodBoost);
        int coinCost = gift.coinCost;
        r.Read("coinCost", coinCost);
        gift.coinCost = coinCost;
        read.push_back(std::move(gift));
    });
    giftDefinitions = std::move(read);
}

// The pointer leads into giftDefinitions, so it is valid only until that list is changed or read
// again.
const QZMessageConfig::FacebookGiftObject* QZMessageConfig::GetGiftForType(FbObjectType type) const {
    for (const FacebookGiftObject& gift : giftDefinitions)
        if (gift.objectType == type) return &gift;
    return nullptr;
}
