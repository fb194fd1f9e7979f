#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// How a scene button reaches its label.
class ButtonWithText : public engine::Component {
public:
    engine::Ref<engine::Label> text;
};
