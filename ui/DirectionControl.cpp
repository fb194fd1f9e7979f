/*
 * Pads add to shared statics in Update and each pad's LateUpdate wipes them, so readers must run
 * between the two.
 */
#include "ui/DirectionControl.h"

void DirectionControl::Update() {
    if (down) direction += desiredDirection;
    if (isKey1) {
        if (down != prevDown) {
            key1Down = down;
            key1Up = !down;
        }
        key1Pressed = down;
    }
    prevDown = down;
}

void DirectionControl::LateUpdate() {
    direction = engine::Vector3::zero();
    key1Down = key1Pressed = key1Up = false;
}
