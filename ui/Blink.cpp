#include "ui/Blink.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void Blink::Awake() {
    if (!widget) widget = GetComponent<engine::Widget>();
    Step();
}

void Blink::Update() {
    Step();
}

void Blink::Step() {
    if (!widget) return;
    // Without a duration it swings end to end every frame rather than dividing by zero.
    float swing = static_cast<float>(direction);
    time += duration > 0 ? engine::Time::DeltaTime() * swing / duration : swing;
    if (time >= 1)
        direction = -1;
    else if (time <= 0)
        direction = 1;
    time = engine::Mathf::Clamp01(time);
    widget->SetAlpha(startAlpha + (endAplha - startAlpha) * time);
}
