#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/dialogue/DialogueEvents.h"

namespace engine {
class Label;
}

// One answer of the story scenes' choice list: the statement's text; a tap reports the answer.
class ChoiceButton : public engine::Cloneable<ChoiceButton> {
public:
    using Callback = std::function<void(const engine::Statement*, int)>;

    engine::Ref<engine::Label> text;
    const engine::Statement* statement = nullptr;
    int optionIndex = 0;
    Callback callback;

    ChoiceButton() = default;
    // A copy finds its own label at Init, and is bound to its own button by the list that made it.
    ChoiceButton(const ChoiceButton& other)
        : Cloneable(other), statement(other.statement), optionIndex(other.optionIndex) {}

    void Init(const engine::Statement* statement, int optionIndex, Callback callback);
    void OnClick();
};
