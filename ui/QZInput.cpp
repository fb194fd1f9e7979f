/*
 * Hands typing over to the platform's native dialog: a click opens it with the current text, and
 * the result returns through the shared onInput delegate, subscribed from enable to disable.
 */
#include "ui/QZInput.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/QZKeyboardInput.h"

void QZInput::Awake() {
    // Returning here leaves label as it was; while it is null, OnClick and OnInput do nothing.
    if (!QZKeyboardInput::HasInputDialog()) return;
    label = GetComponent<engine::TextInput>();
    // The native box does the typing.
    if (label) label->editable = false;
}

void QZInput::OnEnable() {
    QZKeyboardInput::onInput.Add(this, &QZInput::OnInput);
    engine::Log::Info("QZInput enabled");
}

void QZInput::OnDisable() {
    QZKeyboardInput::onInput.Remove(this, &QZInput::OnInput);
    engine::Log::Info("QZInput disabled");
}

void QZInput::OnDestroy() {
    QZKeyboardInput::onInput.Remove(this, &QZInput::OnInput);
}

void QZInput::OnClick() {
    engine::Log::Info("QZInput click");
    if (!label) return;
    QZKeyboardInput::ShowInput("Input Dialog", label->label ? label->label->text() : label->value());
}

void QZInput::OnInput(const std::string& text, bool success) {
    if (success && label) label->SetValue(text);
}
