#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "foundation/BehaviourSingleton.h"
#include "platform/AndroidBridge.h"

// What the store connector of a platform offers.
class IInAppPurchaseInternals {
public:
    virtual ~IInAppPurchaseInternals() = default;
    virtual void QueryInvertory(const std::string& csvConsumableSkuList) = 0;
    virtual void StartPurchaseFlow(const std::string& sku) = 0;
    virtual std::vector<std::string> GetPurchaseSkus(const std::string& purchaseToken) = 0;
    virtual std::string GetFormatedPrice(const std::string& productId) = 0;
    virtual std::string GetPriceCurrencyCode(const std::string& productId) = 0;
    virtual std::string GetPriceAmountMicros(const std::string& productId) = 0;
    virtual void ConsumePurchaseWithToken(const std::string& purchaseToken) = 0;
};

// The billing connector plugin. Off Android the plugin is never reached: every call does nothing and the
// texts are empty.
class QZInAppPurchaseAndroid : public IInAppPurchaseInternals {
public:
    static constexpr const char* kPluginClass =
        "com.orvanegames.androidlib.GooglePlayInAppPurchaseKelvoConnector";

    QZInAppPurchaseAndroid();

    void QueryInvertory(const std::string& csvConsumableSkuList) override;
    void StartPurchaseFlow(const std::string& sku) override;
    std::vector<std::string> GetPurchaseSkus(const std::string& purchaseToken) override;
    std::string GetFormatedPrice(const std::string& productId) override;
    std::string GetPriceCurrencyCode(const std::string& productId) override;
    std::string GetPriceAmountMicros(const std::string& productId) override;
    void ConsumePurchaseWithToken(const std::string& purchaseToken) override;

    AndroidObject pluginInstance;

private:
    std::string CallText(const std::string& method, const std::string& argument);
};

// The billing bridge on the persistent object "QZInAppPurchase", which the store connector answers with
// messages of one text each.
class QZInAppPurchase : public BehaviourSingletonInit<QZInAppPurchase> {
public:
    static constexpr std::string_view kSingletonName = "QZInAppPurchase";

    struct PurchaseResponse {
        std::optional<std::string> productId;  // none on failures
        bool success = false;
    };
    struct PurchaseComplete {
        std::vector<std::string> productIds;
        std::string purchaseToken;
        QZInAppPurchase* container = nullptr;
    };
    using OnInventoryFinishedDelegate = engine::Delegate<void(bool)>;
    using OnPurchaseDialogComplete = engine::Delegate<void(const PurchaseResponse&)>;
    using OnPurchaseCompleteDelegate = std::function<void(const PurchaseComplete&)>;

    OnInventoryFinishedDelegate onInventory;
    OnPurchaseDialogComplete onPurchaseDialogComplete;
    // One handler; the catalogue sets it.
    OnPurchaseCompleteDelegate onPurchase;

    void Init() override;

    void QueryInvertory(const std::string& csvConsumableSkuList);
    void StartPurchaseFlow(const std::string& sku);
    std::vector<std::string> GetPurchaseSkus(const std::string& purchaseToken);
    std::string GetFormatedPrice(const std::string& productId);
    std::string GetPriceCurrencyCode(const std::string& productId);
    std::string GetPriceAmountMicros(const std::string& productId);
    void ConsumePurchase(const std::string& purchaseToken);

    // The connector's messages.
    void OnQueryInventoryFinished(const std::string& success);
    void OnPurchaseComplete(const std::string& purchaseToken);
    // Failure, cancel, already owned, unknown error: the screen hears of a failure without a product.
    void OnPurchaseFailure();

    IInAppPurchaseInternals& internals();
    // Tests: another connector (null: the platform's again on next use).
    void SetInternals(std::unique_ptr<IInAppPurchaseInternals> connector) {
        internals_ = std::move(connector);
    }

protected:
    void OnMessage(const std::string& method, const std::string& argument) override;

private:
    std::unique_ptr<IInAppPurchaseInternals> internals_;
};
