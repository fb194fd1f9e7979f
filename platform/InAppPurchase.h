#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"

// The catalogue of currency packs sold in the platform store, the built-in asset "InAppPurchase".
class InAppPurchase : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "InAppPurchase";

    enum class ItemType { Coins = 0, OrvaneDollars = 1, CoinDollarCombo = 2 };
    struct InAppObject {
        std::string name;
        std::string productId;
        std::string styleName;
        int getsCoins = 0;
        int getsDollars = 0;
        int getsTokens = 0;
        bool isConsumable = false;
        int cost = 0;
        std::string currency = "EUR";
        ItemType type = ItemType::Coins;
    };

    std::vector<InAppObject> inAppProducts;

    // Loaded and set up on an access that finds none; none while the catalogue asset is missing, and then
    // no billing is set up.
    static InAppPurchase* instance();

    void Init();
    void ReadJson(const AssetReader& reader) override;
};
