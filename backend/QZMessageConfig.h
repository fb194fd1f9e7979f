#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"

// The social gifts that inbox messages can carry: the built-in asset "QZServerAssets/QZMessageConfig".
class QZMessageConfig : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "QZServerAssets/QZMessageConfig";

    // Stored in the asset as its number.
    enum class FbObjectType { EnergyGift = 0, CoinGift = 1, DollarGift = 2, CinemaTrip = 3, None = 4 };
    static constexpr int kFbObjectTypeCount = 5;

    struct FacebookGiftObject {
        FbObjectType objectType = FbObjectType::EnergyGift;
        std::string objectId;
        std::string message;
        float popularityBoost = 0;
        float moodBoost = 0;
        int32_t coinCost = 0;
    };

    // Null when the asset is missing (logged once, until the engine is reset).
    static const QZMessageConfig* instance();

    void ReadJson(const AssetReader& reader) override;
    // The first definition of the type, in list order; null for none.
    const FacebookGiftObject* GetGiftForType(FbObjectType type) const;

    std::vector<FacebookGiftObject> giftDefinitions;
};
