/*
 * Shows a question's options as buttons and returns the index of the one tapped. ShowChoices
 * switches the pooled buttons off, then binds one per option, calling MakeButton when the pool
 * runs short. A tap goes from ChoiceButton to OnButtonClicked, which hides the list and calls the
 * event's SelectOption.
 */
#include "screens/ChoiceUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "screens/ChoiceButton.h"
#include "ui/UIPrefabs.h"

void ChoiceUI::Init() {
    // Awake and ShowChoices both call this. ShowChoices does so before activating the object, so
    // an Awake set off by that activation returns here and does not hide the list again.
    if (initComplete) return;
    initComplete = true;
    gameObject()->SetActive(false);
    buttons.clear();
    if (!templateButton) return;
    buttons.push_back(templateButton);
    if (const auto* sprite = templateButton->gameObject()->GetComponentInChildren<engine::Sprite>(true)) {
        const auto corners = sprite->worldCorners();
        // Takes the lowest and highest corner, so their order doesn't matter: corners at y 2 and 5
        // give a height of 3.
        float low = corners[0].y, high = corners[0].y;
        for (const auto& corner : corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        buttonHeight = high - low;
    }
}

// Needs the template, which ShowChoices has checked.
ChoiceButton* ChoiceUI::MakeButton() {
    ChoiceButton* original = templateButton.get();
    engine::SceneObject* parent = dialogTable ? dialogTable.get() : original->gameObject()->parent();
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*original->gameObject(), parent);
    copy->SetName(original->gameObject()->name() + std::to_string(buttons.size() + 1));
    // The size is read before the new button is added: with one button in the pool, the copy lands
    // one height below the template.
    copy->transform().SetPosition(original->transform().position() -
                                  engine::Vector3{0, buttonHeight * static_cast<float>(buttons.size()), 0});
    auto* button = copy->GetComponent<ChoiceButton>();
    // The copied click still reaches the template.
    if (auto* click = copy->GetComponent<engine::Button>()) {
        click->onClick.Clear();
        click->onClick.Add(UIPrefabs::Tap(button, &ChoiceButton::OnClick));
    }
    buttons.push_back(button);
    return button;
}

void ChoiceUI::ShowChoices(std::shared_ptr<const engine::OptionsEvent> event) {
    Init();
    gameObject()->SetActive(true);
    info = std::move(event);
    for (auto& button : buttons)
        if (button) button->gameObject()->SetActive(false);
    // Tested after the buttons are switched off, so no answer of an earlier question stays up.
    if (!info || !templateButton || info->options.empty()) return;
    size_t i = 0;
    for (const auto& [statement, index] : info->options) {
        ChoiceButton* button = i < buttons.size() ? buttons[i].get() : MakeButton();
        if (!button) break;
        button->gameObject()->SetActive(true);
        button->Init(statement, index,
                     [this, self = engine::Ref<ChoiceUI>(this)](const engine::Statement* s, int o) {
                         if (self) OnButtonClicked(s, o);
                     });
        ++i;
    }
    if (engine::SceneObject* table = dialogTable.get()) {
        const float depth = table->transform().position().z;
        const float answers = static_cast<float>(info->options.size());
        // Raises the table by half the stack's extent: 3 answers of height 0.2 put it at y 0.2,
        // with the rows below at 0 and -0.2 if the first sits at the table's origin.
        table->transform().SetPosition({0, (answers - 1) * buttonHeight / 2, depth});
    }
}

void ChoiceUI::OnButtonClicked(const engine::Statement*, int optionIndex) {
    // Held here: the answer may bring the next question.
    std::shared_ptr<const engine::OptionsEvent> answered = info;
    // Hidden before the answer is passed on, because SelectOption may show the next question at
    // once and hiding afterwards would remove it.
    gameObject()->SetActive(false);
    if (answered && answered->SelectOption) answered->SelectOption(optionIndex);
}
