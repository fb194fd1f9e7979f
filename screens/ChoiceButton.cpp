#include "screens/ChoiceButton.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/UITools.h"

void ChoiceButton::Init(const engine::Statement* shown, int index, Callback onClick) {
    if (!text) text = gameObject()->GetComponentInChildren<engine::Label>(true);
    statement = shown;
    optionIndex = index;
    callback = std::move(onClick);
    UITools::ChangeText(text.get(), shown ? shown->text : std::string());
}

void ChoiceButton::OnClick() {
    // A copy: the answer may hand out new options to this button.
    Callback answer = callback;
    if (answer) answer(statement, optionIndex);
}
