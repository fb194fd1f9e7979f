/*
 * Sends a typed coupon code to the service and turns the plain-text answer into a status line and
 * a wallet credit. RedeemCoupon starts the Request routine, which waits frame by frame for the
 * transfer, lets ReadReply interpret the body, then credits and reports. inRequest spans that
 * whole wait: it turns away a second request and, through RefuseLeaving, holds back OnDone and the
 * back key.
 */
#include "screens/CouponLayer.h"

#include <cctype>
#include <charconv>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/Uri.h"
#include "engine/ui/Label.h"
#include "platform/Ads.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

namespace {

constexpr const char* kRequestError =
    "Error with the request, please check your internet connection or try again later";

// A decimal 32-bit integer with blanks around it and an optional sign.
std::optional<int> ParseAmount(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars accepts a minus but no plus, so a leading plus is stepped over: "+50" gives 50.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return std::nullopt;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [stop, error] = std::from_chars(first, last, value);
    // The number has to fill the trimmed text: "50 balls" stops early and "3000000000" overflows
    // int, so both give nothing.
    if (error != std::errc() || stop != last) return std::nullopt;
    return value;
}

}  // namespace

CouponLayer::Reply CouponLayer::ReadReply(bool failed, const std::string& body) {
    if (failed || body.empty()) return {kRequestError, std::nullopt};
    if (body == "redeemed") return {"Coupon already redeemed", std::nullopt};
    if (body == "no") return {"Wrong coupon code, please check and try again", std::nullopt};
    std::optional<int> amount = ParseAmount(body);
    // Not an answer the service gives: nothing is credited.
    if (!amount) return {kRequestError, std::nullopt};
    // A negative amount takes nothing away.
    const int credit = *amount < 0 ? 0 : *amount;
    return {"Coupon redeemed, added " + std::to_string(credit) + " balls!", credit};
}

void CouponLayer::OnEnable() {
    Ads::instance().hideBanner(true);
}

void CouponLayer::RedeemCoupon() {
    if (inRequest) {
        UITools::ChangeText(statusLabel.get(), "Currently Checking coupon...");
        return;
    }
    // The code is passed by value, so later typing doesn't reach a request under way.
    StartRoutine(Request(coupon ? coupon->text() : std::string()));
    // The routine's first step may have answered at once.
    if (inRequest) UITools::ChangeText(statusLabel.get(), "Checking coupon...");
}

engine::Routine CouponLayer::Request(std::string code) {
    inRequest = true;
    CurrencyType currency = CurrencyType::coins;
    // "od1234" is sent as "1234" and credits qzdollars; "od123" is too short, goes out whole and
    // credits coins.
    if (code.size() > 5 && code.compare(0, 2, "od") == 0) {
        currency = CurrencyType::qzdollars;
        code.erase(0, 2);
    }
    bool failed = true;
    std::string body;
    if (!couponUrl.empty()) {
        // Escaping keeps a typed & or # inside the code instead of letting it end the query value.
        const std::string url = couponUrl + engine::net::Uri::EscapeDataString(code) +
                                "&ts=" + std::to_string(engine::Clock::LocalNowTicks());
        std::unique_ptr<engine::net::HttpTransfer> transfer = engine::net::HttpTransfer::Get(url);
        float waited = 0;
        // Unscaled time keeps the timeout in real seconds even when game time is slowed.
        while (!transfer->IsDone() && waited < kRequestTimeout) {
            co_yield engine::NextFrame{};
            waited += engine::Time::UnscaledDeltaTime();
        }
        // After a timeout, or without a service address, failed is still true and the body empty,
        // which ReadReply turns into the request error.
        if (transfer->IsDone()) {
            const long status = transfer->Status();
            failed = !transfer->Error().empty() || status < 200 || status >= 300;
            body = transfer->Body();
        }
    }
    const Reply reply = ReadReply(failed, body);
    if (reply.credit) QZPlayerSettings::instance().walletManager().AddCurrency(currency, *reply.credit);
    UITools::ChangeText(statusLabel.get(), reply.status);
    inRequest = false;
}

bool CouponLayer::RefuseLeaving() const {
    if (!inRequest) return false;
    // Leaving is refused even when there is no dialog to explain it.
    if (UIDialog* dialog = UIDialog::instance.get())
        dialog->ShowOk("In Request", "Please wait till the coupon is checked", "OK");
    return true;
}

void CouponLayer::OnDone() {
    if (RefuseLeaving()) return;
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}

void CouponLayer::OnBackPressed() {
    if (!RefuseLeaving()) UILayer::OnBackPressed();
}

void CouponLayer::OnEnterKey() {
    UITools::ChangeText(statusLabel.get(), std::string());
}
