#include "platform/InAppPurchase.h"

#include <memory>

#include "engine/core/ResetSlot.h"
#include "foundation/AssetReader.h"

namespace {
std::unique_ptr<InAppPurchase>& Held() {
    static auto* held = engine::NewResetSlot<std::unique_ptr<InAppPurchase>>();
    return *held;
}
}  // namespace

InAppPurchase* InAppPurchase::instance() {
    std::unique_ptr<InAppPurchase>& held = Held();
    if (!held) {
        held = ConfigAsset::Load<InAppPurchase>(kResourceName);
        if (held) held->Init();
    }
    return held.get();
}

void InAppPurchase::Init() {
    // Purchases and the inventory query go through the store's billing bridge, which acts only on the
    // device; here there is no store to ask.
}

void InAppPurchase::ReadJson(const AssetReader& reader) {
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
        r.ReadEnum("type", product.type, 3);
        read.push_back(std::move(product));
    });
    inAppProducts = std::move(read);
}
