#pragma once
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "foundation/ConfigBase.h"

// Shows its object only on the listed platforms, or everywhere but on them with `everythingExcept`;
// optionally only with one social provider. Decided once, when the component is made.
class UIPlatformSpecific : public engine::Component {
public:
    bool everythingExcept = false;
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::vector<engine::RuntimePlatform> platforms;
    bool socialProviderSpecific = false;
    ConfigBase::SocialProvider socialProvider = ConfigBase::SocialProvider::GooglePlayServices;

protected:
    void Awake() override;
};
