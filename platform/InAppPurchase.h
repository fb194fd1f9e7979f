#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"
#include "platform/QZInAppPurchase.h"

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
    // The billing bridge, set by Init.
    QZInAppPurchase* inApp = nullptr;

    // Loaded and set up on an access that finds none; none while the catalogue asset is missing, and then
    // no billing is set up.
    static InAppPurchase* instance();

    // Takes the bridge, receives its completed purchases and asks the store for the inventory.
    void Init();
    void ReadJson(const AssetReader& reader) override;

    // The first pack with exactly that product id, or null.
    const InAppObject* FindInAppForId(const std::string& id) const;
    // The consumable packs' product ids, joined by ",", to the store; prices come with its answer.
    void QueryInventory();
    void restorePurchases() { QueryInventory(); }
    // The store's formatted price; empty while it has given none (always, off the device).
    std::string GetFormatedPrice(const std::string& productId) const;
    // Starts the store's purchase flow; an id not in the catalogue is ignored.
    void buyProduct(const std::string& productId);
    std::vector<InAppObject> GetItemsForType(ItemType type) const;

    // Credits the first known pack of the purchase, reports it and consumes the purchase. A token already
    // credited (the store delivering the same purchase again, in this run or after a restart) is only
    // consumed again: the profile keeps the last kMaxCreditedTokens tokens, saved with the coins.
    void OnProductPurchased(const QZInAppPurchase::PurchaseComplete& purchase);

    // A purchase is consumed as soon as it is credited, so only the last few can be delivered again.
    static constexpr size_t kMaxCreditedTokens = 50;
};
