#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchHandler.h"

// Cycles the interface through a list of themes, one per click, and shows the current theme's name.
class UIStyleChangerButton : public engine::Component, public engine::TouchHandler {
public:
    engine::Ref<engine::Label> label;
    std::vector<std::string> styleNames;
    int currentStyle = 0;

    // The theme at currentStyle; nothing when the list has no such entry.
    void Apply();
    void OnClick() override;

protected:
    void Awake() override { Apply(); }
};
