#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A character of dialogue trees: its scene object's name and the colour its lines are shown in.
class DialogueActor : public Component {
public:
    Color dialogueColor = Color::white();

    const std::string& actorName() const { return name(); }
};

}  // namespace engine
