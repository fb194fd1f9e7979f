#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TouchHandler.h"

// A text field typed into through the platform's native text box. Where the platform has no such box
// (Android) it only subscribes and logs.
class QZInput : public engine::Component, public engine::TouchHandler {
public:
    engine::Ref<engine::TextInput> label;

    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInput(const std::string& text, bool success);
};
