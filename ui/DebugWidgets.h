#pragma once
#include "engine/core/Component.h"
#include "engine/ui/WidgetContainer.h"

// Components for testing builds, placed on buttons and panels of the menus; no game code calls them.

// Logs the name of its object when it is clicked.
class ButtonClickTest : public engine::WidgetContainer {
public:
    void OnClick() override;
};

// Shows its object only when the configuration's debug flag is on; decided once, when the component is
// made, so a later change of the flag leaves the object as it is.
class DebugOnlyActive : public engine::Component {
protected:
    void Awake() override;
};

// Logs, when clicked, whether the social login has an access token; never the token itself.
class ShowAccessToken : public engine::WidgetContainer {
public:
    void OnClick() override;
};
