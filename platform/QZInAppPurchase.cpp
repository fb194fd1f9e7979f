/*
 * Carries purchase requests from the game to the billing plugin and the plugin's answers back to
 * listeners. QZInAppPurchase passes each request to the connector held in internals_, which turns
 * it into a call by name on the plugin object. Answers to queries and purchases arrive later as
 * text messages, which OnMessage sorts to a handler that raises the matching delegate. A completed
 * purchase crosses in both directions: its message brings only a token, and the product ids are
 * then asked of the connector with that token.
 */
#include "platform/QZInAppPurchase.h"

#include <algorithm>
#include <cctype>

#include "foundation/QZDebug.h"

// The plugin object is fetched once and kept in pluginInstance, so every later call of this
// connector goes to the same object.
QZInAppPurchaseAndroid::QZInAppPurchaseAndroid()
    : pluginInstance(AndroidBridge::AsObject(AndroidBridge::CallStatic(kPluginClass, "Instance"))) {}

void QZInAppPurchaseAndroid::QueryInvertory(const std::string& csvConsumableSkuList) {
    AndroidBridge::Call(pluginInstance, "startSetup", {csvConsumableSkuList, false});
}

void QZInAppPurchaseAndroid::StartPurchaseFlow(const std::string& sku) {
    AndroidBridge::Call(pluginInstance, "startPurchaseFlow", {sku});
}

std::vector<std::string> QZInAppPurchaseAndroid::GetPurchaseSkus(const std::string& purchaseToken) {
    const std::optional<std::string> csv =
        AndroidBridge::AsString(AndroidBridge::Call(pluginInstance, "getPurchaseSkus", {purchaseToken}));
    std::vector<std::string> skus;
    // A missing text gives an empty list, but an empty text gives a list holding one empty id,
    // because the loop pushes before it tests for the end.
    if (!csv) return skus;
    // Every "," splits, empty pieces included.
    size_t start = 0;
    // For "a,b" the first comma is at 1, so "a" is pushed and start becomes 2; no further comma is
    // found, so the rest, "b", is pushed and the loop ends. After a trailing comma start equals
    // the length, which substr still accepts and answers with an empty piece.
    while (true) {
        const size_t comma = csv->find(',', start);
        skus.push_back(csv->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return skus;
}

// A missing answer becomes an empty text here, so callers cannot tell it from a price text that is
// really empty.
std::string QZInAppPurchaseAndroid::CallText(const std::string& method, const std::string& argument) {
    return AndroidBridge::AsString(AndroidBridge::Call(pluginInstance, method, {argument})).value_or("");
}

std::string QZInAppPurchaseAndroid::GetFormatedPrice(const std::string& productId) {
    return CallText("getFormatedPrice", productId);
}

std::string QZInAppPurchaseAndroid::GetPriceCurrencyCode(const std::string& productId) {
    return CallText("getPriceCurrencyCode", productId);
}

std::string QZInAppPurchaseAndroid::GetPriceAmountMicros(const std::string& productId) {
    return CallText("getPriceAmountMicros", productId);
}

void QZInAppPurchaseAndroid::ConsumePurchaseWithToken(const std::string& purchaseToken) {
    AndroidBridge::Call(pluginInstance, "consumePurchaseWithToken", {purchaseToken});
}

// Called for its side effect: the connector, and with it the plugin object, is made at
// initialisation and not at the first request.
void QZInAppPurchase::Init() {
    internals();
}

IInAppPurchaseInternals& QZInAppPurchase::internals() {
    // A connector given to SetInternals earlier is kept. After SetInternals with null, the next
    // request makes the platform's connector again.
    if (!internals_) internals_ = std::make_unique<QZInAppPurchaseAndroid>();
    return *internals_;
}

void QZInAppPurchase::QueryInvertory(const std::string& csvConsumableSkuList) {
    internals().QueryInvertory(csvConsumableSkuList);
}

void QZInAppPurchase::StartPurchaseFlow(const std::string& sku) {
    internals().StartPurchaseFlow(sku);
}

std::vector<std::string> QZInAppPurchase::GetPurchaseSkus(const std::string& purchaseToken) {
    return internals().GetPurchaseSkus(purchaseToken);
}

std::string QZInAppPurchase::GetFormatedPrice(const std::string& productId) {
    return internals().GetFormatedPrice(productId);
}

std::string QZInAppPurchase::GetPriceCurrencyCode(const std::string& productId) {
    return internals().GetPriceCurrencyCode(productId);
}

std::string QZInAppPurchase::GetPriceAmountMicros(const std::string& productId) {
    return internals().GetPriceAmountMicros(productId);
}

void QZInAppPurchase::ConsumePurchase(const std::string& purchaseToken) {
    internals().ConsumePurchaseWithToken(purchaseToken);
}

void QZInAppPurchase::OnQueryInventoryFinished(const std::string& success) {
    std::string lower = success;
    // Case is dropped so that "True" and "true" both count as success; any other text, the empty
    // one included, reports a failure. The unsigned char parameter matters because tolower is
    // undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    onInventory.Invoke(lower == "true");
}

void QZInAppPurchase::OnPurchaseComplete(const std::string& purchaseToken) {
    // The ids are fetched before any handler runs, so both notifications below describe the same
    // list.
    const std::vector<std::string> ids = GetPurchaseSkus(purchaseToken);
    for (const std::string& id : ids) QZDebug::DebugLog("ProductId " + id);
    // A copy: the handlers may change what this bridge holds.
    if (OnPurchaseCompleteDelegate handler = onPurchase) handler(PurchaseComplete{ids, purchaseToken, this});
    // The dialog hears only after the onPurchase handler has returned. It is told of the first id
    // alone, while onPurchase gets the whole list and the token needed to consume the purchase.
    if (!onPurchaseDialogComplete.Empty()) {
        PurchaseResponse response;
        if (!ids.empty()) response.productId = ids.front();
        response.success = true;
        onPurchaseDialogComplete.Invoke(response);
    }
}

void QZInAppPurchase::OnPurchaseFailure() {
    // A default response already means failure: success is false and productId is unset.
    onPurchaseDialogComplete.Invoke(PurchaseResponse{});
}

// Names are compared exactly, case included, and a name that matches no branch is dropped
// silently.
void QZInAppPurchase::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "OnQueryInventoryFinished") {
        OnQueryInventoryFinished(argument);
    } else if (method == "OnPurchaseComplete") {
        OnPurchaseComplete(argument);
    } else if (method == "OnPurchaseUnknownError" || method == "OnPurchaseAlreadyOwned" ||
               method == "OnPurchaseFailed" || method == "OnPurchaseCanceled") {
        OnPurchaseFailure();
    }
    // OnSetupFinished, OnPurchaseConsumeFailed and OnPurchaseConsumeSuccess need nothing.
}
