#pragma once
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A widget that shows a text in the widget's colour.
class Label : public Widget {
public:
    Label() = default;
    Label(const Label&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }

    const std::string& text() const { return text_; }
    void SetText(std::string text);

private:
    std::string text_;
};

}  // namespace engine
