/*
 * Stores a label's text and looks. SetText does its own comparing and marking, while the effect
 * and gradient setters hand field and new value to Change.
 */
#include "engine/ui/Label.h"

#include "engine/core/SceneChanges.h"

namespace engine {

void Label::SetText(std::string text) {
    // Setting the text it already has ends here, so it neither marks the label nor raises a scene
    // change.
    if (text == text_) return;
    text_ = std::move(text);
    MarkAsChanged();
    SceneChanges::Raise();
}

void Label::SetEffectStyle(Effect effect) {
    Change(effectStyle_, effect);
}
void Label::SetEffectDistance(Vector2 distance) {
    Change(effectDistance_, distance);
}
void Label::SetEffectColor(Color color) {
    Change(effectColor_, color);
}
void Label::SetApplyGradient(bool apply) {
    Change(applyGradient_, apply);
}
void Label::SetGradient(Color top, Color bottom) {
    Change(gradientTop_, top);
    Change(gradientBottom_, bottom);
}

}  // namespace engine
