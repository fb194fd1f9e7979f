#include "online/screens/MultiplayerSelectLayer.h"

#include "engine/core/SceneObject.h"
#include "platform/Ads.h"
#include "screens/SinglePlayerLayer.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"

void MultiplayerSelectLayer::FindServer() {
    if (NavigationManager* navigation = NavigationManager::instance.get())
        if (engine::SceneObject* rooms = multiplayerRoomSelect.get()) navigation->Push(rooms, true);
}

void MultiplayerSelectLayer::StartPassAndPlay() {
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
        navigation->LoadMatch(SinglePlayerLayer::PassAndPlayMatch());
}

void MultiplayerRoomSelect::OnEnable() {
    Ads::instance().hideBanner(true);
    if (TopPanel* top = TopPanel::Default()) top->SetActive(true);
}
