#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/dialogue/DialogueEvents.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine
class ChoiceButton;

// The answers of a story scene's question: one button per option, made from the first as needed and
// stacked down from it, the list centred on the screen's middle. An answer is handed to the dialogue and
// the list hides.
class ChoiceUI : public engine::Component {
public:
    // Holds the answer buttons.
    engine::Ref<engine::SceneObject> dialogTable;
    // The first answer and the template of the others.
    engine::Ref<ChoiceButton> templateButton;
    engine::Ref<engine::Sprite> titleBck;
    std::vector<engine::Ref<ChoiceButton>> buttons;
    // The world height of the button's sprite, measured once.
    float buttonHeight = 0;
    std::shared_ptr<const engine::OptionsEvent> info;
    bool initComplete = false;

    // Once: hides the list and measures the button.
    void Init();
    void ShowChoices(std::shared_ptr<const engine::OptionsEvent> event);
    void OnButtonClicked(const engine::Statement* statement, int optionIndex);

protected:
    void Awake() override { Init(); }

private:
    ChoiceButton* MakeButton();
};
