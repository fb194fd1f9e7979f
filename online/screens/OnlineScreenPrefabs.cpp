/*
 * Builds the scene objects of the multiplayer menu, the room list and the find-match screen in
 * code, and wires their parts together. Build is the entry point: it makes the room list and the
 * find-match screen first, then the menu, which needs the room list, and returns pointers to the
 * three. The builders create child objects, attach components and store pointers to them in the
 * fields of the screen components, so those components need not search by name. Each screen root
 * is left inactive, and nothing here turns one on.
 */
#include "online/screens/OnlineScreenPrefabs.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/TextureWidget.h"
#include "match/GameScreen.h"
#include "online/screens/FindMatchScreen.h"
#include "online/screens/FindMatchScreenPlayerDisplay.h"
#include "online/screens/MultiplayerRoomsCreate.h"
#include "online/screens/MultiplayerSelectLayer.h"
#include "online/screens/PotDisplay.h"
#include "online/screens/RewardCoinsAnimation.h"
#include "online/screens/RoomSelectButton.h"
#include "ui/NavigationManager.h"
#include "ui/UIPrefabs.h"
#include "ui/UIRemoteImage.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace OnlineScreenPrefabs {

namespace {

// W cannot be deduced from the arguments, so the caller names it, as in
// AddWidget<engine::Sprite>(main, "Flag"). The new child object is reachable only through the
// returned component.
template <class W>
W* AddWidget(SceneObject* parent, const std::string& name) {
    return SceneObject::Create(name, parent)->AddComponent<W>();
}

// The manager is looked up at each tap, not when the button is built, so a screen can be built
// before a manager exists. Without one the tap does nothing.
std::function<void()> GoesBack() {
    return [] {
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
    };
}

// One room of the list: a button whose caption is its fee and prize, or the link's text.
const engine::Prefab kRoomButton("RoomButton", [](SceneObject& root) {
    // Runs on the root of each button made from this prefab, so every pointer stored below refers
    // to that button's own children.
    root.AddComponent<engine::Sprite>()->SetDimensions(300, 300);
    root.AddComponent<engine::HitArea>();
    auto* button = root.AddComponent<RoomSelectButton>();
    button->logoSprite = AddWidget<engine::Sprite>(&root, "Logo");
    SceneObject* ribbon = SceneObject::Create("Ribbon", &root);
    button->ribbonLeft = AddWidget<engine::Sprite>(ribbon, "Left");
    button->ribbonCentre = AddWidget<engine::Sprite>(ribbon, "Centre");
    button->ribbonRight = AddWidget<engine::Sprite>(ribbon, "Right");
    // The fee and prize go under one object and the link text under another, so either look can be
    // switched as a whole. Both are left active here; the choice falls to the code that fills the
    // button.
    SceneObject* roomPart = SceneObject::Create("Room", &root);
    button->coinSprite = AddWidget<engine::Sprite>(roomPart, "Coin");
    button->feeLabel = AddLabel(roomPart, "Fee");
    button->winLabel = AddLabel(roomPart, "Win");
    button->roomContainer = roomPart;
    SceneObject* linkPart = SceneObject::Create("Link", &root);
    button->linkBottomLabel = AddLabel(linkPart, "Text");
    button->linkContainer = linkPart;
    SceneObject* picture = SceneObject::Create("Picture", &root);
    auto* image = picture->AddComponent<UIRemoteImage>();
    image->texture = picture->AddComponent<engine::TextureWidget>();
    // The picture starts hidden, while the button keeps the pointer it needs to reach it later.
    picture->SetActive(false);
    button->remoteImage = image;
    root.AddComponent<engine::Button>()->onClick.Add(Tap(button, &RoomSelectButton::OnClick));
});

SceneObject* BuildRoomSelect(SceneObject* root) {
    SceneObject* object = SceneObject::Create("RoomSelect", root);
    object->SetActive(false);
    object->AddComponent<MultiplayerRoomSelect>();
    AddLabel(object, "Title", "Online Rooms");
    SceneObject* listObject = SceneObject::Create("RoomList", object);
    auto* list = listObject->AddComponent<MultiplayerRoomsCreate>();

    SceneObject* loading = SceneObject::Create("Loading", listObject);
    AddLabel(loading, "Text", "Loading rooms...");
    SceneObject* retry = SceneObject::Create("Retry", listObject);
    AddLabel(retry, "Text", "The rooms could not be loaded.");
    AddButton(retry, "Retry", "Retry", Tap(list, &MultiplayerRoomsCreate::ButtonCallback_OnRetryClick));
    SceneObject* rooms = SceneObject::Create("Rooms", listObject);
    SceneObject* scroll = SceneObject::Create("Scroll", rooms);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->clipping = engine::Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 1280, 480};
    list->view = scroll->AddComponent<engine::ScrollView>();
    list->table = AddWidget<engine::Table>(scroll, "Table");
    // The list keeps the prefab's address, not a copy. That is sound because kRoomButton has
    // static storage and outlives the screens' construction.
    list->roomButtonPrefab = &kRoomButton;
    list->roomsContainer = rooms;
    list->loadingContainer = loading;
    list->retryContainer = retry;
    list->transformsToHide = {rooms, loading, retry};
    // With all three parts off, a newly built list shows neither rooms, loading text nor the retry
    // prompt until one is activated. A part added here also belongs in transformsToHide if it is
    // to be hidden with the others.
    for (SceneObject* part : {rooms, loading, retry}) part->SetActive(false);

    AddButton(object, "Back", "Back", GoesBack());
    return object;
}

// The index counts from zero but the object's name from one: index 0 gives "Player1", index 1
// gives "Player2". The details and the searching text share the scaler as parent, so scaling it
// affects both.
FindMatchScreenPlayerDisplay* BuildCard(SceneObject* parent, int index) {
    SceneObject* object = SceneObject::Create("Player" + std::to_string(index + 1), parent);
    auto* card = object->AddComponent<FindMatchScreenPlayerDisplay>();
    SceneObject* scaler = SceneObject::Create("Scaler", object);
    card->scalerContainer = scaler;
    SceneObject* main = SceneObject::Create("Main", scaler);
    card->flagSprite = AddWidget<engine::Sprite>(main, "Flag");
    card->nameLabel = AddLabel(main, "Name");
    AddLabel(main, "Level", "Level");
    card->starLevelLabel = AddLabel(main, "Stars");
    card->mainContainer = main;
    SceneObject* searching = SceneObject::Create("Searching", scaler);
    AddLabel(searching, "Text", "Searching...");
    // A new card starts with its details active and only the searching text off.
    searching->SetActive(false);
    card->searchingContainer = searching;
    return card;
}

}  // namespace

FindMatchScreen* BuildFindMatch(SceneObject* root) {
    SceneObject* object = SceneObject::Create("FindMatch", root);
    object->SetActive(false);
    auto* screen = object->AddComponent<FindMatchScreen>();
    AddLabel(object, "Title", "Find Match");
    SceneObject* cards = SceneObject::Create("Cards", object);
    // Cards are appended in index order, so playerDisplays[0] is "Player1" and playerDisplays[1]
    // is "Player2".
    for (int i = 0; i < 2; ++i) screen->playerDisplays.push_back(BuildCard(cards, i));
    SceneObject* searching = SceneObject::Create("Searching", object);
    AddLabel(searching, "Text", "Looking for an opponent...");
    screen->searchingTransform = searching;
    SceneObject* potObject = SceneObject::Create("Pot", object);
    auto* pot = potObject->AddComponent<PotDisplay>();
    pot->coinsCountLabel = AddLabel(potObject, "Coins");
    SceneObject* coins = SceneObject::Create("CoinEffect", potObject);
    coins->AddComponent<engine::Sprite>()->SetSpriteName("coin");
    auto* effect = coins->AddComponent<RewardCoinsAnimation>();
    effect->target = SceneObject::Create("Target", coins);
    // The coin effect is off in its own right as well as sitting under the pot, which is also
    // turned off below. Activating the pot alone does not show the coins.
    coins->SetActive(false);
    pot->coinsAnimations.push_back(effect);
    potObject->SetActive(false);
    screen->potDisplay = pot;
    // Back goes to the screen's own handler instead of GoesBack, so the screen decides what
    // leaving means. The button's object is kept so that the screen can reach it too.
    screen->backTransform =
        AddButton(object, "Back", "Back", Tap(screen, &FindMatchScreen::ButtonCallback_OnBack)).object;
    return screen;
}

// Nothing is remembered between calls: a second call would add another full set of screens under
// the root.
Screens Build(SceneObject* root) {
    Screens built;
    built.roomSelect = BuildRoomSelect(root);
    built.findMatch = BuildFindMatch(root);
    SceneObject* object = SceneObject::Create("Multiplayer", root);
    object->SetActive(false);
    auto* menu = object->AddComponent<MultiplayerSelectLayer>();
    AddLabel(object, "Title", "Multiplayer");
    // The menu takes the room list's object from the result, so BuildRoomSelect has to run before
    // this line.
    menu->multiplayerRoomSelect = built.roomSelect;
    AddButton(object, "Online", "Online Rooms", Tap(menu, &MultiplayerSelectLayer::FindServer));
    AddButton(object, "PassAndPlay", "Pass and Play", Tap(menu, &MultiplayerSelectLayer::StartPassAndPlay));
    AddButton(object, "Back", "Back", GoesBack());
    built.menu = menu;
    return built;
}

}  // namespace OnlineScreenPrefabs
