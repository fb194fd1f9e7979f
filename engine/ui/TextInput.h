#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace engine {

// A text field: the value typed into it, shown on its label. While `editable` is off it takes no typing
// of its own (something else supplies the text).
class TextInput : public Cloneable<TextInput> {
public:
    Ref<Label> label;
    bool editable = true;

    const std::string& value() const { return value_; }
    // Also shows the text on the label.
    void SetValue(std::string text);

private:
    std::string value_;
};

}  // namespace engine
