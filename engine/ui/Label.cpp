#include "engine/ui/Label.h"

namespace engine {

void Label::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    MarkAsChanged();
}

}  // namespace engine
