#include "engine/ui/Label.h"

namespace engine {

void Label::SetText(std::string text) {
    Change(text_, std::move(text));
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
