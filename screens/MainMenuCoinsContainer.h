#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The main menu's free-gift timer: green with the amount while the gift is due, red with the countdown
// otherwise, looked at again every updateTime seconds.
class MainMenuCoinsContainer : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> button;
    float time = 0;
    float updateTime = 0.25f;

    // Collects a due gift; otherwise says when it will be due.
    void OnClick();

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    void Refresh();
};
