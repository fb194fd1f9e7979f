#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The platform's modal text box. Nothing is shown on this machine: the box stays open until the program or
// a test answers it, as the person typing would.
class NativeTextBox {
public:
    using OnClose = std::function<void(const std::string& text, bool success)>;

    // Opens the box; one already open is cancelled first (its callback gets its text and false).
    static void Show(const std::string& header, const std::string& text, OnClose onClose);
    static bool isOpen();
    // The header and initial text of the open box; none when it is closed.
    static std::optional<std::string> header();
    static std::optional<std::string> text();
    // Closes the open box with the typed text (success) or as cancelled; nothing when none is open.
    static void Answer(const std::string& typed, bool success);
};

}  // namespace engine
