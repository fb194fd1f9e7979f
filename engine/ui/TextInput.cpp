/*
 * Stores the value whether or not there is a label to show it.
 */
#include "engine/ui/TextInput.h"

namespace engine {

void TextInput::SetValue(std::string text) {
    value_ = std::move(text);
    if (label) label->SetText(value_);
}

}  // namespace engine
