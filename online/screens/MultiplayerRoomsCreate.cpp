/*
 * Runs the room list from the request to the final scroll position. A request shows the loading
 * panel and listens for the settings' answer, which leads either to the retry panel or to Init;
 * Init fills pooled buttons in list order, lays them out and picks one to scroll to. The scroll
 * runs as a routine in the slot action, stepped from Update, so clearing or replacing that slot
 * cancels a scroll under way. The settings object listened to is remembered, so that the handler
 * comes off the same object it was put on.
 */
#include "online/screens/MultiplayerRoomsCreate.h"

#include "backend/ServerRequest.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/QZ.h"
#include "online/MultiplayerRooms.h"
#include "online/screens/RoomSelectButton.h"
#include "ui/UITools.h"

void MultiplayerRoomsCreate::OnEnable() {
    action = engine::Routine();
    RequestRoomsList();
}

void MultiplayerRoomsCreate::OnApplicationFocus(bool focused) {
    // A list that is not on screen asks for nothing here, because OnEnable makes the request when
    // it is shown.
    if (!focused || !gameObject()->activeInHierarchy()) return;
    action = engine::Routine();
    RequestRoomsList();
}

void MultiplayerRoomsCreate::OnDestroy() {
    // The settings object can outlive this component, and its event would still hold a handler
    // bound to it.
    Unsubscribe();
}

void MultiplayerRoomsCreate::Update() {
    QZ::UpdateEnumerator(action);
}

void MultiplayerRoomsCreate::Unsubscribe() {
    if (ServerAppSettings* settings = subscribedTo_.get())
        settings->onRequestComplete.Remove(this, &MultiplayerRoomsCreate::OnRoomRequestComplete);
    subscribedTo_ = nullptr;
}

void MultiplayerRoomsCreate::HideTransforms() {
    for (const auto& object : transformsToHide) UITools::SetActive(object.get(), false);
}

void MultiplayerRoomsCreate::ShowLoading() {
    HideTransforms();
    UITools::SetActive(loadingContainer.get(), true);
}

void MultiplayerRoomsCreate::ShowRetry() {
    HideTransforms();
    UITools::SetActive(retryContainer.get(), true);
}

void MultiplayerRoomsCreate::ShowRooms() {
    HideTransforms();
    UITools::SetActive(roomsContainer.get(), true);
}

void MultiplayerRoomsCreate::RequestRoomsList() {
    action = engine::Routine();
    ShowLoading();
    ServerAppSettings* settings = ServerAppSettings::instance();
    if (!settings) return;
    // Once, however often the list asks.
    Unsubscribe();
    // The handler is in place before the request starts, so an answer given during the call is
    // heard too.
    settings->onRequestComplete.Add(this, &MultiplayerRoomsCreate::OnRoomRequestComplete);
    subscribedTo_ = settings;
    settings->RequestServer();
}

void MultiplayerRoomsCreate::OnRoomRequestComplete(ServerAppSettings& settings,
                                                   ServerAppSettings::ServerRequest& request) {
    std::shared_ptr<const MultiplayerRooms> rooms = settings.GetActiveRooms();
    // An error wins over any rooms the settings still hold: the player gets the retry panel, not
    // an older list.
    if (request.status == ServerAppSettings::ServerRequest::RequestStatus::Error) {
        ShowRetry();
        return;
    }
    // An answer without a room table falls back to the built-in one. The empty deleter lets the
    // shared pointer refer to that table without owning it.
    if (!rooms)
        if (const MultiplayerRooms* builtIn = MultiplayerRooms::instance())
            rooms = std::shared_ptr<const MultiplayerRooms>(builtIn, [](const MultiplayerRooms*) {});
    Init(std::move(rooms));
}

void MultiplayerRoomsCreate::Init(std::shared_ptr<const MultiplayerRooms> rooms) {
    ShowRooms();
    action = engine::Routine();
    // All pooled buttons go dark first and those in use are lit again below, so when a list
    // shrinks from five rooms to three the last two buttons stay hidden.
    for (const auto& made : madeButtons_)
        if (RoomSelectButton* button = made.get()) button->gameObject()->SetActive(false);
    visibleRoomButtons.clear();
    if (rooms) {
        for (const MultiplayerRooms::RoomInfo& room : rooms->roomList()) {
            if (room.isHidden()) continue;
            // Hidden rooms take no index, so the buttons in use are the first ones of the pool,
            // without gaps.
            RoomSelectButton* button = NextButton(visibleRoomButtons.size());
            if (!button) continue;
            button->Init(room, rooms);
            button->gameObject()->SetActive(true);
            visibleRoomButtons.emplace_back(button);
        }
    }
    // The rows are placed only after the buttons' active states are settled, and before the scroll
    // view and the alignment work with them.
    if (engine::Table* rows = table.get()) rows->Reposition();
    if (engine::ScrollView* scroll = view.get()) {
        scroll->gameObject()->SetActive(false);
        scroll->gameObject()->SetActive(true);
    }
    RoomSelectButton* target = RoomThatForcesScrollTo();
    if (!target) target = RoomWihBiggestEntryPlayerCanAfford();
    AlignToRoom(target);
}

// Returns the pooled button at index or makes one more. Init asks for rising indices, so a call
// never has to make more than one; without a prefab, or with one that lacks RoomSelectButton, the
// result is null and Init skips the room.
RoomSelectButton* MultiplayerRoomsCreate::NextButton(size_t index) {
    // Buttons destroyed meanwhile are made again.
    std::erase_if(madeButtons_, [](const engine::Ref<RoomSelectButton>& b) { return !b; });
    if (index < madeButtons_.size()) return madeButtons_[index].get();
    engine::SceneObject* parent = table ? table->gameObject() : gameObject();
    if (!roomButtonPrefab) return nullptr;
    engine::SceneObject* made = roomButtonPrefab->Instantiate(parent);
    auto* button = made->GetComponent<RoomSelectButton>();
    if (button) madeButtons_.emplace_back(button);
    return button;
}

RoomSelectButton* MultiplayerRoomsCreate::RoomThatForcesScrollTo() const {
    for (const auto& ref : visibleRoomButtons)
        if (RoomSelectButton* button = ref.get(); button && button->room.isForcingScroll()) return button;
    return nullptr;
}

// Starts from the first room that is not a link and moves on only to an affordable room with a
// strictly higher fee. With fees 100, 500 and 2000 and money for 500, the choice goes from 100 to
// 500 and stays there; equal fees keep the earlier room.
RoomSelectButton* MultiplayerRoomsCreate::RoomWihBiggestEntryPlayerCanAfford() const {
    RoomSelectButton* choice = nullptr;
    for (const auto& ref : visibleRoomButtons) {
        RoomSelectButton* button = ref.get();
        if (!button || button->room.isLink()) continue;
        if (!choice) {
            choice = button;
            continue;
        }
        if (button->IsPlayerHavingEnoughMoneyForFee() && button->room.fee > choice->room.fee) choice = button;
    }
    return choice;
}

void MultiplayerRoomsCreate::AlignToRoom(RoomSelectButton* button) {
    scrollTarget_ = button;
    if (!button) return;
    action = DoAlignToRoom(engine::Ref<RoomSelectButton>(button));
    // Takes the first step at once, so the list is aligned in the frame it appears; Update runs
    // the remaining steps.
    QZ::UpdateEnumerator(action);
}

engine::Routine MultiplayerRoomsCreate::DoAlignToRoom(engine::Ref<RoomSelectButton> button) {
    for (int frame = 0; frame < kAlignFrames; ++frame) {
        if (frame > 0) co_yield nullptr;
        // Both references are read again after each wait, since the button or the view may be
        // destroyed between frames.
        RoomSelectButton* target = button.get();
        engine::ScrollView* scroll = view.get();
        if (!target || !scroll) co_return;
        if (auto* widget = target->gameObject()->GetComponent<engine::Widget>())
            UITools::AlignToLeftOnScroll(widget, scroll, kAlignPadding, false);
    }
}
