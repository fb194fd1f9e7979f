#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// A waiting message with a growing row of dots: one more every `dotLoadSeconds`, none again after
// `maxDots` (scaled time).
class LoadingText : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    std::string loadingText;
    float dotLoadSeconds = 1;
    int32_t maxDots = 3;
    float currentTimer = 0;
    int32_t dotCount = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
};
