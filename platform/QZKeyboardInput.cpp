/*
 * Sends a request for text to a replaceable hook and the box's answer to the onInput listeners.
 * The two halves are separate: ShowInput returns no text, so a caller must be listening on onInput
 * before the box reports through NotifyOfTextInput.
 */
#include "platform/QZKeyboardInput.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/NativeTextBox.h"

QZKeyboardInput::OnTextInputReceived QZKeyboardInput::onInput;

namespace {
QZKeyboardInput::ShowTextInput PlatformHook() {
    // An empty hook is what makes HasInputDialog answer false on Android.
    if (engine::Application::IsAndroid()) return nullptr;
    return [](const std::string& header, const std::string& text) {
        engine::NativeTextBox::Show(header, text, &QZKeyboardInput::NotifyOfTextInput);
    };
}
}  // namespace

QZKeyboardInput::ShowTextInput& QZKeyboardInput::textInputShower() {
    static ShowTextInput* hook = [] {
        auto* h = new ShowTextInput(PlatformHook());
        // Registered once, on the first use of the hook. Each engine reset then drops a replaced
        // hook and all listeners, so neither carries over into the next run.
        engine::Engine::AfterReset().Add([h] {
            *h = PlatformHook();
            onInput.Clear();
        });
        return h;
    }();
    return *hook;
}

void QZKeyboardInput::ShowInput(const std::string& header, const std::string& text) {
    if (auto& hook = textInputShower()) hook(header, text);
}

void QZKeyboardInput::NotifyOfTextInput(const std::string& message, bool succes) {
    if (!onInput.Empty()) onInput.Invoke(message, succes);
}
