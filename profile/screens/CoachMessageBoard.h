#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// The coach's speech bubble on the career map.
class CoachMessageBoard : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Vector3 offset;  // added to the requested position
    bool initialized = false;

    // Hides the bubble, once.
    void Init();
    void Hide();
    // "[name]" in the text becomes the player's name.
    void Show(const std::string& text, engine::Vector3 position);
};
