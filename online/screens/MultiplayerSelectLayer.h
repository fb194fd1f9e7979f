#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
class Table;
}  // namespace engine

// The multiplayer menu: online rooms, or a match of two people on one device.
class MultiplayerSelectLayer : public UILayer {
public:
    engine::Ref<engine::Table> table;
    engine::Ref<engine::SceneObject> buttonTemplate;
    engine::Ref<engine::SceneObject> lobbyLayer;
    engine::Ref<engine::SceneObject> multiplayerRoomSelect;
    int buttonIndex = 0;

    // Opens the room select layer.
    void FindServer();
    void StartPassAndPlay();
    // A copy of buttonTemplate under table, named with the running buttonIndex, whose button calls the
    // operation named methodName ("FindServer" or "StartPassAndPlay"); the text is not shown. An unknown
    // name is logged and leaves the button unbound. Null without a template or a table.
    engine::SceneObject* CreateButton(const std::string& text, const std::string& methodName);
};

// The room select layer: hides the ad banner and shows the menus' top bar when it is shown.
class MultiplayerRoomSelect : public UILayer {
protected:
    void OnEnable() override;
};
