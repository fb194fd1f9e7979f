#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/MultiplayerRooms.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine
class FindMatchScreen;
class RoomServer;
class UIRemoteImage;

// One room of the room list: its logo, ribbons, fee and prize, or a link with its text. A tap checks the
// client's version and the player's coins and opens the find-match screen, whose end opens the match.
class RoomSelectButton : public engine::Component {
public:
    engine::Ref<engine::Sprite> logoSprite;
    engine::Ref<engine::Sprite> ribbonCentre;
    engine::Ref<engine::Sprite> ribbonLeft;
    engine::Ref<engine::Sprite> ribbonRight;
    engine::Ref<engine::Sprite> coinSprite;
    engine::Ref<engine::Label> feeLabel;
    engine::Ref<engine::Label> winLabel;
    engine::Ref<engine::SceneObject> roomContainer;
    engine::Ref<engine::SceneObject> linkContainer;
    engine::Ref<engine::Label> linkBottomLabel;
    engine::Ref<UIRemoteImage> remoteImage;
    int coinsNeeded = 0;
    // Pushed after a purchase.
    engine::Ref<engine::SceneObject> Shop;
    MultiplayerRooms::RoomInfo room;
    // The table the room came from (its minimum version); kept alive for the button.
    std::shared_ptr<const MultiplayerRooms> table;
    bool hasRoom = false;

    void Init(const MultiplayerRooms::RoomInfo& info, std::shared_ptr<const MultiplayerRooms> rooms);
    void ChangeSprites(const MultiplayerRooms::RoomInfo& info);
    bool IsPlayerHavingEnoughMoneyForFee() const;
    void OnClick();
    // The find-match screen's end: the match's arguments go to the game screen.
    void OnMatchFound(RoomServer* server, FindMatchScreen* screen);
    void OnPurchase(bool success);
};
