#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

// Fades between two widgets in cycles, in scaled time: a still wait, a cross-fade, a hold, then the two
// swap roles. The label among them that carries `texts` gets a random one each time before it fades in.
class CrossFade : public engine::Component {
public:
    engine::Ref<engine::Widget> fadeIn;
    engine::Ref<engine::Widget> fadeOut;
    engine::Ref<engine::Label> changeTextLabel;
    std::vector<std::string> texts;
    float crossFadeDuration = 0.25f;
    float initialDelay = 0.5f;
    float delay = 1;
    float time = 0;

protected:
    void Update() override;
};
