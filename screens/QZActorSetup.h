#pragma once
#include <string>

#include "engine/core/Component.h"

// What a character of the story scenes carries: the speech panel it speaks in, its portrait and whether
// its name is shown.
class QZActorSetup : public engine::Component {
public:
    enum class Actor { LeftActor = 0, RightActor = 1, CenterActor = 2 };

    Actor actor = Actor::LeftActor;
    // May be empty: no portrait.
    std::string spriteName;
    bool hideName = false;
};
