#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

// The short toast message of the match screens: fades in over 0.2 s, stays 2 s, fades out over 0.2 s and
// hides its object (scaled time). A new message cuts the one showing off at once.
class MessageDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    // The background.
    engine::Ref<engine::Sprite> bck;
    // Set when the component is made, whatever the scene held.
    float bckAlpha = kBckAlpha;

    static constexpr float kBckAlpha = 173.0f / 256.0f;

    void TweenMessage(const std::string& message);

protected:
    void Awake() override;

private:
    engine::Routine DoShowMessage();
};
