#pragma once
#include <memory>
#include <vector>

#include "backend/ServerAppSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Prefab;
class ScrollView;
class SceneObject;
class Table;
}  // namespace engine
class MultiplayerRooms;
class RoomSelectButton;

// The online room list: fetches the room table each time it is shown and each time the application
// regains focus (loading, then the rooms or the retry panel), builds one button per listed room and
// scrolls to the room that suits the player best.
class MultiplayerRoomsCreate : public engine::Component {
public:
    static constexpr float kAlignPadding = 50;
    static constexpr int kAlignFrames = 3;

    // The room buttons are made from the prefab under the table and reused from one build to the next.
    const engine::Prefab* roomButtonPrefab = nullptr;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::ScrollView> view;
    std::vector<engine::Ref<engine::SceneObject>> transformsToHide;
    engine::Ref<engine::SceneObject> roomsContainer;
    engine::Ref<engine::SceneObject> loadingContainer;
    engine::Ref<engine::SceneObject> retryContainer;
    bool useLocalRoomsInEditor = false;
    std::vector<engine::Ref<RoomSelectButton>> visibleRoomButtons;

    void RequestRoomsList();
    void OnRoomRequestComplete(ServerAppSettings& settings, ServerAppSettings::ServerRequest& request);
    void ButtonCallback_OnRetryClick() { RequestRoomsList(); }
    void ShowLoading();
    void ShowRetry();
    void ShowRooms();
    void Init(std::shared_ptr<const MultiplayerRooms> rooms);
    // The first listed room that asks for the scroll until it was played, else null.
    RoomSelectButton* RoomThatForcesScrollTo() const;
    // The dearest listed room (not a link) the player can afford; the first such room when none is
    // affordable; null when every room is a link.
    RoomSelectButton* RoomWihBiggestEntryPlayerCanAfford() const;
    void AlignToRoom(RoomSelectButton* button);
    // The room the list scrolled to last; null when none.
    RoomSelectButton* scrollTarget() const { return scrollTarget_.get(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void HideTransforms();
    void Unsubscribe();
    engine::Routine DoAlignToRoom(engine::Ref<RoomSelectButton> button);

    RoomSelectButton* NextButton(size_t index);

    engine::Routine action;
    std::vector<engine::Ref<RoomSelectButton>> madeButtons_;
    engine::Ref<ServerAppSettings> subscribedTo_;
    engine::Ref<RoomSelectButton> scrollTarget_;
};
