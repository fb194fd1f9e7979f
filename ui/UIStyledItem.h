#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/UIStyle.h"

// Gives the widget on its own object a named style of the current theme: when enabled, when its style
// name changes and, while enabled, whenever the theme changes.
class UIStyledItem : public engine::Component {
public:
    struct ItemStyleSetting {
        engine::Ref<UIStyledItem> item;
        std::string styleName;
        engine::Ref<engine::SceneObject> targetObject;
        bool hide = false;
    };

    // Switches a group of items (and shows or hides objects) at once.
    struct StyleSet {
        std::vector<ItemStyleSetting> setting;

        void Apply() const;
    };

    UIStyle::UIStyleId styleId;

    // Without a theme, a style of that name or a widget the widget keeps its look.
    void ApplyStyle();
    // Nothing when the name is the current one; applies even while disabled.
    void SetStyle(const std::string& styleName);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
