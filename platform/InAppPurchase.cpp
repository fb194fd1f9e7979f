/*
 * Sells the catalogue's currency packs and turns completed store purchases into wallet currency.
 * ReadJson fills the catalogue, then Init connects the billing bridge and queries the store.
 * buyProduct only starts a purchase; its result comes back later through the bridge's onPurchase
 * handler to OnProductPurchased, which credits, reports and consumes it. The profile's list of
 * credited tokens links these deliveries, so a purchase delivered twice is paid out once.
 */
#include "platform/InAppPurchase.h"

#include <algorithm>
#include <cstddef>

#include "foundation/AssetReader.h"
#include "foundation/CachedAsset.h"
#include "foundation/QZDebug.h"
#include "platform/Analytics.h"
#include "profile/QZPlayerSettings.h"
#include "profile/WalletManager.h"
#include "savedata/records/PlayerModel.h"
#include "ui/services/PurchaseScreenService.h"

InAppPurchase* InAppPurchase::instance() {
    return CachedAsset<InAppPurchase, MissingAsset::TryAgain, &InAppPurchase::Init>::Get();
}

void InAppPurchase::Init() {
    inApp = QZInAppPurchase::instance();
    if (!inApp) return;
    // The handler is set before the query goes out, so whatever the bridge reports from then on
    // finds it. It captures this object, which must therefore stay alive as long as the bridge can
    // call it.
    inApp->onPurchase = [this](const QZInAppPurchase::PurchaseComplete& purchase) {
        OnProductPurchased(purchase);
    };
    QueryInventory();
}

// The pointer refers into inAppProducts, so it must not be kept across a ReadJson, which replaces
// the whole list.
const InAppPurchase::InAppObject* InAppPurchase::FindInAppForId(const std::string& id) const {
    for (const InAppObject& product : inAppProducts)
        if (product.productId == id) return &product;
    return nullptr;
}

void InAppPurchase::QueryInventory() {
    std::string csv;
    for (const InAppObject& product : inAppProducts) {
        // Skipped before the comma is considered, so packs a, b and c with only b not consumable
        // give "a,c".
        if (!product.isConsumable) continue;
        if (!csv.empty()) csv += ",";
        csv += product.productId;
    }
    if (inApp) inApp->QueryInvertory(csv);
}

std::string InAppPurchase::GetFormatedPrice(const std::string& productId) const {
    return inApp ? inApp->GetFormatedPrice(productId) : std::string();
}

void InAppPurchase::buyProduct(const std::string& productId) {
    const InAppObject* product = FindInAppForId(productId);
    if (product && inApp) inApp->StartPurchaseFlow(product->productId);
}

std::vector<InAppPurchase::InAppObject> InAppPurchase::GetItemsForType(ItemType type) const {
    std::vector<InAppObject> items;
    for (const InAppObject& product : inAppProducts)
        if (product.type == type) items.push_back(product);
    return items;
}

namespace {
// Records the token in the profile, the oldest ones dropped past the bound; false when it was there.
bool RecordCreditedToken(PlayerModel& profile, const std::string& token, size_t bound) {
    std::vector<std::string>& tokens = profile.creditedPurchaseTokens
                                           ? *profile.creditedPurchaseTokens
                                           : profile.creditedPurchaseTokens.emplace();
    if (std::find(tokens.begin(), tokens.end(), token) != tokens.end()) return false;
    tokens.push_back(token);
    // With a bound of 50, the 51st token makes the list one too long and the single oldest entry
    // at the front is erased.
    if (tokens.size() > bound)
        tokens.erase(tokens.begin(), tokens.end() - static_cast<std::ptrdiff_t>(bound));
    return true;
}
}  // namespace

void InAppPurchase::OnProductPurchased(const QZInAppPurchase::PurchaseComplete& purchase) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    if (RecordCreditedToken(profile.Model(), purchase.purchaseToken, kMaxCreditedTokens)) {
        // The token goes into the profile before the pack's amounts, so the first save of the credit
        // holds it too.
        bool credited = false;
        // One purchase pays out one pack. With ids x and a, where x is not in the catalogue, x is
        // logged and skipped, a is credited and the break ends the search.
        for (const std::string& id : purchase.productIds) {
            const InAppObject* product = FindInAppForId(id);
            if (!product) {
                QZDebug::DebugLogError("CANT FIND PRODUCT ID " + id);
                continue;
            }
            WalletManager& wallet = profile.walletManager();
            wallet.AddCurrency(CurrencyType::coins, product->getsCoins);
            wallet.AddCurrency(CurrencyType::qzdollars, product->getsDollars);
            wallet.AddCurrency(CurrencyType::diamonds, product->getsTokens);
            if (Analytics* analytics = Analytics::instance()) analytics->ReportPurchase(*product);
            credited = true;
            break;
        }
        // With no pack credited there was no wallet change to bring the new token into a save, so
        // it is saved here.
        if (!credited) profile.Save();
    } else {
        QZDebug::DebugLog("Purchase already credited, consumed again");
    }
    // Reached for new and repeated deliveries alike. The bridge that delivered the purchase is
    // preferred, with the one from Init used when the purchase names none.
    if (QZInAppPurchase* bridge = purchase.container ? purchase.container : inApp)
        bridge->ConsumePurchase(purchase.purchaseToken);

    // front() on an empty list is undefined, so a purchase without ids ends here, after it has
    // been consumed.
    if (purchase.productIds.empty()) return;
    Service<PurchaseScreenService>::Get().ShowItemPurchased(FindInAppForId(purchase.productIds.front()));
}

void InAppPurchase::ReadJson(const AssetReader& reader) {
    // Built aside and moved in at the end, so a second read replaces the catalogue instead of
    // appending to it.
    std::vector<InAppObject> read;
    reader.ReadObjectList("inAppProducts", [&read](const AssetReader& r) {
        InAppObject product;
        r.Read("name", product.name);
        r.Read("productId", product.productId);
        r.Read("styleName", product.styleName);
        r.Read("getsCoins", product.getsCoins);
        r.Read("getsDollars", product.getsDollars);
        r.Read("getsTokens", product.getsTokens);
        r.Read("isConsumable", product.isConsumable);
        r.Read("cost", product.cost);
        r.Read("currency", product.currency);
        // The 3 equals the number of ItemType values, 0 to 2, so this argument needs attention
        // when a type is added.
        r.ReadEnum("type", product.type, 3);
        read.push_back(std::move(product));
    });
    inAppProducts = std::move(read);
}
