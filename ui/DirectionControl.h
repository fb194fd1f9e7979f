#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TouchHandler.h"

// A pad of an on-screen direction control. Within a frame `direction` is the sum of the directions of the
// pressed pads; a pad marked as key 1 also gives press and release edges that hold for that one frame.
class DirectionControl : public engine::Component, public engine::TouchHandler {
public:
    static inline engine::Vector3 direction;
    static inline bool key1Down = false;
    static inline bool key1Pressed = false;
    static inline bool key1Up = false;

    bool down = false;
    bool prevDown = false;
    engine::Vector3 desiredDirection;
    bool isKey1 = false;

    void OnPress(bool pressed) override { down = pressed; }

protected:
    void Awake() override { direction = engine::Vector3::zero(); }
    void Update() override;
    void LateUpdate() override;
};
