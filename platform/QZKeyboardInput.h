#pragma once
#include <functional>
#include <string>

#include "engine/core/Delegate.h"

// Bridge to the platform's native text box. Off Android the box is the engine's own, which the program
// or a test answers; on Android no box exists and ShowInput does nothing.
class QZKeyboardInput {
public:
    using OnInput = engine::Delegate<void(const std::string& text, bool success)>;
    // Shows a box with a header and an initial text; the box reports through OnInputFinished.
    using ShowInputHook = std::function<void(const std::string& header, const std::string& text)>;

    // Raised when the box closes, with the text and whether it was confirmed.
    static OnInput onInput;

    // The platform's hook; empty on Android. Tests may replace it.
    static ShowInputHook& showInputHook();
    static bool HasInputDialog() { return static_cast<bool>(showInputHook()); }

    static void ShowInput(const std::string& header, const std::string& text);
    // The box closed; nothing happens when nobody listens.
    static void OnInputFinished(const std::string& text, bool success);
};
