#include "engine/ui/NativeTextBox.h"

#include "engine/core/ResetSlot.h"

namespace engine {

namespace {
struct Box {
    bool open = false;
    std::string header;
    std::string text;
    NativeTextBox::OnClose onClose;
};

Box& State() {
    static Box* box = NewResetSlot<Box>();
    return *box;
}
}  // namespace

void NativeTextBox::Show(const std::string& header, const std::string& text, OnClose onClose) {
    if (State().open) Answer(State().text, false);
    State() = Box{true, header, text, std::move(onClose)};
}

bool NativeTextBox::isOpen() {
    return State().open;
}

std::optional<std::string> NativeTextBox::header() {
    return State().open ? std::optional(State().header) : std::nullopt;
}

std::optional<std::string> NativeTextBox::text() {
    return State().open ? std::optional(State().text) : std::nullopt;
}

void NativeTextBox::Answer(const std::string& typed, bool success) {
    if (!State().open) return;
    // Copies first: `typed` may be the box's own text, which closing clears.
    std::string text = typed;
    OnClose onClose = std::move(State().onClose);
    State() = Box{};
    if (onClose) onClose(text, success);
}

}  // namespace engine
