#include "foundation/QZGameTime.h"

#include "engine/Time.h"

float QZGameTime::deltaTime() {
    return engine::Time::DeltaTime() * gameTimescale_;
}
