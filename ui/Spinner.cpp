/*
 * Turns the referenced object about its z axis every frame, by 10 degrees at speed 500 and a frame
 * of 0.02 seconds; an empty reference is skipped.
 */
#include "ui/Spinner.h"

#include "engine/core/Time.h"

void Spinner::Update() {
    if (spinnerTransform) spinnerTransform->transform().Rotate({0, 0, speed * engine::Time::DeltaTime()});
}
