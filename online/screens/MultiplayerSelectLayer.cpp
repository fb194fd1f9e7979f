/*
 * Turns the choices of the multiplayer menu into navigation: online play pushes the room layer
 * onto the navigation stack, while play on one device loads a match through the screen navigation.
 * Buttons cloned from a template are tied to these two operations by name, and the room layer sets
 * up its surroundings when it is enabled.
 */
#include "online/screens/MultiplayerSelectLayer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Table.h"
#include "platform/Ads.h"
#include "screens/SinglePlayerLayer.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIPrefabs.h"

void MultiplayerSelectLayer::FindServer() {
    if (NavigationManager* navigation = NavigationManager::instance.get())
        if (engine::SceneObject* rooms = multiplayerRoomSelect.get()) navigation->Push(rooms, true);
}

void MultiplayerSelectLayer::StartPassAndPlay() {
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
        navigation->LoadMatch(SinglePlayerLayer::PassAndPlayMatch());
}

engine::SceneObject* MultiplayerSelectLayer::CreateButton(const std::string& /*text*/,
                                                          const std::string& methodName) {
    engine::SceneObject* original = buttonTemplate.get();
    engine::Table* parent = table.get();
    if (!original || !parent) return nullptr;
    engine::SceneObject* button = engine::SceneObject::Instantiate(*original, parent->gameObject());
    // The index is read before it grows, so with the initial value the first copy is named "0" and
    // the next "1".
    button->SetName(std::to_string(buttonIndex++));
    engine::Button* click = button->GetComponent<engine::Button>();
    // The copy's click is this layer's alone, not the template's.
    if (click) click->onClick.Clear();
    void (MultiplayerSelectLayer::*operation)() = nullptr;
    if (methodName == "FindServer") operation = &MultiplayerSelectLayer::FindServer;
    if (methodName == "StartPassAndPlay") operation = &MultiplayerSelectLayer::StartPassAndPlay;
    // The name is checked before the button component, so an unknown operation is logged even when
    // the copy has no Button to bind.
    if (!operation)
        engine::Log::Error("MultiplayerSelectLayer has no operation " + methodName + " for a button");
    else if (click)
        click->onClick.Add(UIPrefabs::Tap(this, operation));
    return button;
}

void MultiplayerRoomSelect::OnEnable() {
    Ads::instance().hideBanner(true);
    if (TopPanel* top = TopPanel::Default()) top->SetActive(true);
}
