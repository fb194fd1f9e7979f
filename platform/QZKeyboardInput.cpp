#include "platform/QZKeyboardInput.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/NativeTextBox.h"

QZKeyboardInput::OnInput QZKeyboardInput::onInput;

namespace {
QZKeyboardInput::ShowInputHook PlatformHook() {
    if (engine::Application::IsAndroid()) return nullptr;
    return [](const std::string& header, const std::string& text) {
        engine::NativeTextBox::Show(header, text, &QZKeyboardInput::OnInputFinished);
    };
}
}  // namespace

QZKeyboardInput::ShowInputHook& QZKeyboardInput::showInputHook() {
    static ShowInputHook* hook = [] {
        auto* h = new ShowInputHook(PlatformHook());
        engine::Engine::AfterReset().Add([h] {
            *h = PlatformHook();
            onInput.Clear();
        });
        return h;
    }();
    return *hook;
}

void QZKeyboardInput::ShowInput(const std::string& header, const std::string& text) {
    if (auto& hook = showInputHook()) hook(header, text);
}

void QZKeyboardInput::OnInputFinished(const std::string& text, bool success) {
    if (!onInput.Empty()) onInput.Invoke(text, success);
}
