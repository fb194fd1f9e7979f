/*
 * Keeps one box for the whole program and moves it between open and closed. Show fills it, the
 * getters read it only while it is open, and Answer empties it and then reports to the callback.
 */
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

Box& TextBox() {
    static Box* box = NewResetSlot<Box>();
    return *box;
}
}  // namespace

void NativeTextBox::Show(const std::string& header, const std::string& text, OnClose onClose) {
    // Answering with the old text and false lets the earlier caller hear of the cancel before its
    // callback is overwritten.
    if (TextBox().open) Answer(TextBox().text, false);
    TextBox() = Box{true, header, text, std::move(onClose)};
}

bool NativeTextBox::isOpen() {
    return TextBox().open;
}

std::optional<std::string> NativeTextBox::header() {
    return TextBox().open ? std::optional(TextBox().header) : std::nullopt;
}

std::optional<std::string> NativeTextBox::text() {
    return TextBox().open ? std::optional(TextBox().text) : std::nullopt;
}

void NativeTextBox::Answer(const std::string& typed, bool success) {
    if (!TextBox().open) return;
    // Copies first: `typed` may be the box's own text, which closing clears.
    std::string text = typed;
    OnClose onClose = std::move(TextBox().onClose);
    // The box is closed before the callback runs, so a callback that calls Show opens a new box
    // that stays open.
    TextBox() = Box{};
    if (onClose) onClose(text, success);
}

}  // namespace engine
