/*
 * Each helper creates a named object under the given parent and adds its components there. Buttons
 * and text fields pair a hit area with a child label made by AddLabel. The results are raw
 * pointers that do not notice destruction, so a caller that keeps one for long should hold it in a
 * Ref.
 */
#include "ui/UIPrefabs.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "ui/QZInput.h"

using engine::SceneObject;

namespace UIPrefabs {

engine::Label* AddLabel(SceneObject* parent, const std::string& name, const std::string& text) {
    auto* label = SceneObject::Create(name, parent)->AddComponent<engine::Label>();
    label->SetText(text);
    return label;
}

CaptionedButton AddButton(SceneObject* parent, const std::string& name, const std::string& caption,
                          std::function<void()> onClick) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::HitArea>();
    object->AddComponent<engine::Button>()->onClick.Add(std::move(onClick));
    // The label is a child of the button's object, so it moves and hides with it.
    return {object, AddLabel(object, "Label", caption)};
}

engine::Label* AddTextField(SceneObject* parent, const std::string& name) {
    SceneObject* field = SceneObject::Create(name, parent);
    field->AddComponent<engine::HitArea>();
    field->AddComponent<engine::Sprite>()->SetDimensions(600, 80);
    auto* input = field->AddComponent<engine::TextInput>();
    // Ties the input to the label that shows its text; the same label is what the caller gets.
    input->label = AddLabel(field, "Text");
    field->AddComponent<QZInput>();
    return input->label.get();
}

SceneObject* AddScreen(SceneObject* root, const std::string& name) {
    SceneObject* object = SceneObject::Create(name, root);
    // AddTitledScreen adds the screen's component after this, to an object that is already
    // inactive.
    object->SetActive(false);
    return object;
}

}  // namespace UIPrefabs
