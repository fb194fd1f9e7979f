#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "profile/records/CurrencyType.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
}

// The coupon screen: the typed code goes to the coupon service in one GET, and the amount it answers is
// credited, in coins or, for a code of the premium form ("od" and more than three characters after it),
// in the premium currency. While a request runs the screen can't be left and a second one can't start;
// a service that never answers ends as a failed request after kRequestTimeout.
class CouponLayer : public UILayer {
public:
    // Real seconds a request may take before it counts as failed.
    static constexpr float kRequestTimeout = 15;

    // The code input's text is the code.
    engine::Ref<engine::Label> coupon;
    engine::Ref<engine::Label> statusLabel;
    // The service's address up to and including the query key of the code; empty: no service.
    std::string couponUrl;
    bool inRequest = false;

    // What a reply means: the status line and the amount to credit (none: nothing is credited).
    struct Reply {
        std::string status;
        std::optional<int> credit;
    };
    static Reply ReadReply(bool failed, const std::string& body);

    void RedeemCoupon();
    void OnDone();
    // The code input's enter key: clears the status line. The stack's enter notice leaves it, so the line
    // keeps the last result between visits.
    void OnEnterKey();
    void OnBackPressed() override;

protected:
    void OnEnable() override;

private:
    engine::Routine Request(std::string code);
    bool RefuseLeaving() const;
};
