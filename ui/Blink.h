#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

// Moves a widget's alpha back and forth between two values, `duration` seconds each way, in scaled time.
class Blink : public engine::Component {
public:
    // The widget of the own object when the scene sets none.
    engine::Ref<engine::Widget> widget;
    float startAlpha = 0.5f;
    float endAplha = 1;
    float duration = 1;
    float time = 0;
    int32_t direction = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    void Step();
};

// The same effect under the name other scenes use.
class BlinkWidget : public Blink {};
