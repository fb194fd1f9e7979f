#pragma once
#include <functional>
#include <string>

#include "engine/core/Delegate.h"

// Bridge to the platform's native text box. Off Android the box is the engine's own, which the program
// or a test answers; on Android no box exists and ShowInput does nothing.
class QZKeyboardInput {
public:
    using OnTextInputReceived = engine::Delegate<void(const std::string& text, bool succes)>;
    // Shows a box with a header and an initial text; the box reports through NotifyOfTextInput.
    using ShowTextInput = std::function<void(const std::string& header, const std::string& text)>;

    // Raised when the box closes, with the text and whether it was confirmed.
    static OnTextInputReceived onInput;

    // The platform's hook; empty on Android. Tests may replace it.
    static ShowTextInput& textInputShower();
    static bool HasInputDialog() { return static_cast<bool>(textInputShower()); }

    // Calls textInputShower when set, else nothing.
    static void ShowInput(const std::string& header, const std::string& text);
    // The box closed; nothing happens when nobody listens.
    static void NotifyOfTextInput(const std::string& message, bool succes);
};
