// The online room list and its room buttons: loading, the retry panel and the rooms, the buttons' texts,
// the scroll target, and what a tap on a room opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/LeaderboardRequests.h"
#include "backend/ServerAppSettings.h"
#include "backend/records/PositionRecords.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "foundation/AppVersioning.h"
#include "foundation/ConfigBase.h"
#include "online/MultiplayerRooms.h"
#include "online/screens/FindMatchScreen.h"
#include "online/screens/MultiplayerRoomsCreate.h"
#include "online/screens/MultiplayerSelectLayer.h"
#include "online/screens/OnlineScreenPrefabs.h"
#include "online/screens/RoomSelectButton.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/UIDialog.h"
#include "ui/UIPrefabs.h"
#include "ui/UIRemoteImage.h"

namespace {

using engine::SceneObject;
using Room = MultiplayerRooms::RoomInfo;

// Fills in just the fields the tests read back. The type, version and arena are fixed because the
// tap test expects them joined as the room name "Rookie1ParkArena", and fields not set here, such
// as openLink and hideOnAndroid, keep their defaults until a test changes them.
Room MakeRoom(const std::string& id, int fee, int prize = 0) {
    Room room;
    room.roomSprite = id;
    room.ribbonSprite = "gold";
    room.coinSprite = "coin";
    room.fee = fee;
    room.prize = prize;
    room.room = MultiplayerRoomType::Rookie;
    room.roomVersion = 1;
    room.arenaType = ArenaType::ParkArena;
    return room;
}

// Wraps the rooms as the shared read-only table that Init takes. A minVersion of 0 keeps the
// download dialog out of the way; only the newer-client test passes a higher one.
std::shared_ptr<const MultiplayerRooms> Table(std::vector<Room> rooms, int minVersion = 0) {
    auto table = std::make_shared<MultiplayerRooms>();
    table->rooms = std::move(rooms);
    table->minVersion = minVersion;
    return table;
}

// Gives each test a navigation stack with "Menu" at the bottom, the store, the online screens, a
// dialog and 600 coins. The tests then drive the list directly through Init, or push the room
// screen so that it makes its own request.
class RoomListTest : public ::testing::Test {
protected:
    // The order matters: the world is reset before anything is created, and the find-match layer
    // is registered after Build because the online prefabs exist only from that point. Without
    // that registration the navigation would not have the layer a room tap is expected to open.
    void SetUp() override {
        uitest::ResetWorld();
        testsupport::UseConfig([](ConfigBase& c) {
            c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly;
            c.rateProvider = "google";
        });
        base = scene.Layer("Menu");
        store = scene.Layer("Store")->gameObject()->AddComponent<CurrencyPurchaseLayer>();
        scene.Build([&](NavigationManager& nav) {
            nav.startLayer = base->gameObject();
            nav.objects.push_back({store->gameObject(), true});
        });
        screens = OnlineScreenPrefabs::Build(scene.root);
        scene.nav->objects.push_back({screens.findMatch->gameObject(), true});
        list = screens.roomSelect->GetComponentInChildren<MultiplayerRoomsCreate>(true);
        BuildDialog();
        // The tests lean on this balance: a fee of 500 is affordable, while fees of 1000 and 2500
        // are not.
        Coins() = 600;
    }
    // Clears the replaced room table and versioning here, so a test that installs its own need not
    // undo it, even when an ASSERT leaves the test early.
    void TearDown() override {
        MultiplayerRooms::SetInstanceForTests(nullptr);
        AppVersioning::SetInstanceForTests(nullptr);
        uitest::ResetWorld();
    }

    // Builds by hand the dialog parts the tests use. Ok and SignIn are bare objects, while Yes and
    // No also get labels because their texts are checked. The static instance pointer is set last,
    // once the parts are in place.
    void BuildDialog() {
        SceneObject* object = SceneObject::Create("Dialog", scene.root);
        object->SetActive(false);
        dialog = object->AddComponent<UIDialog>();
        dialog->dialogObject = object;
        dialog->headerLabel = UIPrefabs::AddLabel(object, "Header");
        dialog->textLabel = UIPrefabs::AddLabel(object, "Text");
        dialog->yesObject = SceneObject::Create("Yes", object);
        dialog->yesLabel = UIPrefabs::AddLabel(dialog->yesObject.get(), "Label");
        dialog->noObject = SceneObject::Create("No", object);
        dialog->noLabel = UIPrefabs::AddLabel(dialog->noObject.get(), "Label");
        dialog->okObject = SceneObject::Create("Ok", object);
        dialog->signInObject = SceneObject::Create("SignIn", object);
        UIDialog::instance = dialog;
    }

    // Returns a reference into the player model, so a test can both set the balance and read it
    // through the same call.
    static int32_t& Coins() { return QZPlayerSettings::instance().Model().coins; }
    // The newest history entry is the layer on top, so this name tells which screen a tap led to.
    const std::string& TopName() const { return scene.nav->history.back().layerObject->name(); }
    // The index counts visible buttons, not rooms in the table, so a hidden room shifts the later
    // ones down. at() throws when the list is shorter than expected instead of reading past its
    // end.
    RoomSelectButton& Button(size_t i) const { return *list->visibleRoomButtons.at(i).get(); }
    // Rooms are identified by the sprite id given to MakeRoom; an empty string stands for no
    // scroll target.
    std::string Target() const { return list->scrollTarget() ? list->scrollTarget()->room.roomSprite : ""; }

    // Declared first, so it is constructed before the scene and destroyed after it.
    testsupport::TempDataDir dir;
    uitest::NavigationScene scene;
    uitest::CountingLayer* base = nullptr;
    CurrencyPurchaseLayer* store = nullptr;
    OnlineScreenPrefabs::Screens screens;
    MultiplayerRoomsCreate* list = nullptr;
    UIDialog* dialog = nullptr;
};

TEST_F(RoomListTest, AFailedRequestOffersARetryAndTheRetryAsksAgain) {
    auto builtIn = std::make_unique<MultiplayerRooms>();
    builtIn->rooms = {MakeRoom("first", 0)};
    MultiplayerRooms::SetInstanceForTests(std::move(builtIn));
    // Without a backend address the request is not sent and ends at once: the built-in rooms.
    scene.nav->Push(screens.roomSelect, true);
    EXPECT_TRUE(list->roomsContainer->activeSelf());
    EXPECT_FALSE(list->loadingContainer->activeSelf());
    ASSERT_EQ(list->visibleRoomButtons.size(), 1u);
    QZServerRequestsBackend::AppDataPositionsRequest failed;
    failed.status = QZServerRequestsBackend::ServerRequest::RequestStatus::Error;
    // Raises the completion event by hand with a failed request, since the real one here ends
    // without an error. The list reacts through its own subscription, and just one of the three
    // containers may then be active.
    ServerAppSettings::instance()->onRequestComplete.Invoke(*ServerAppSettings::instance(), failed);
    EXPECT_TRUE(list->retryContainer->activeSelf());
    EXPECT_FALSE(list->roomsContainer->activeSelf());
    EXPECT_FALSE(list->loadingContainer->activeSelf());
    // The retry also ends at once, so the rooms are back when the call returns and no frame has to
    // be stepped.
    list->ButtonCallback_OnRetryClick();
    EXPECT_FALSE(list->retryContainer->activeSelf());
    EXPECT_TRUE(list->roomsContainer->activeSelf());
    // Regaining focus asks again too.
    ServerAppSettings::instance()->onRequestComplete.Invoke(*ServerAppSettings::instance(), failed);
    // The list is in the retry state again at this point, so active rooms can only come from the
    // new request that the focus event starts.
    engine::Application::NotifyFocus(true);
    EXPECT_TRUE(list->roomsContainer->activeSelf());
}

TEST_F(RoomListTest, AnAnswerWithoutARoomTableListsTheBuiltInRooms) {
    auto builtIn = std::make_unique<MultiplayerRooms>();
    builtIn->rooms = {MakeRoom("first", 0), MakeRoom("second", 100)};
    MultiplayerRooms::SetInstanceForTests(std::move(builtIn));
    scene.nav->Push(screens.roomSelect, true);
    QZServerRequestsBackend::AppDataPositionsRequest answered;
    answered.status = QZServerRequestsBackend::ServerRequest::RequestStatus::Success;
    // Calls the handler directly with a successful answer in which no room table was set. The list
    // must fall back to the two built-in rooms and keep their order.
    list->OnRoomRequestComplete(*ServerAppSettings::instance(), answered);
    EXPECT_TRUE(list->roomsContainer->activeSelf());
    ASSERT_EQ(list->visibleRoomButtons.size(), 2u);
    EXPECT_EQ(Button(1).room.roomSprite, "second");
}

TEST_F(RoomListTest, AButtonShowsItsRoom) {
    Room room = MakeRoom("rookie", 2500, 2500);
    Room link = MakeRoom("site", 0);
    link.openLink = "https://example.org/";
    link.linkBottomLabelText = "Visit us";
    Room hidden = MakeRoom("hidden", 100);
    hidden.hideOnAndroid = true;
    // The hidden room sits in the middle on purpose: with it skipped, the link room becomes button
    // 1 and the count is 2.
    list->Init(Table({room, hidden, link}));
    ASSERT_EQ(list->visibleRoomButtons.size(), 2u);
    RoomSelectButton& b = Button(0);
    // Fees are written out with a space between thousands, while prizes are shortened: 2500 gives
    // "2 500" as a fee but "2k" as a prize.
    EXPECT_EQ(b.feeLabel->text(), "Entry fee: 2 500");
    EXPECT_EQ(b.winLabel->text(), "Win 2k");
    EXPECT_EQ(b.logoSprite->spriteName(), "rookie");
    // The room's ribbonSprite is the middle part of the three sprite names; 1 is the centre, 2 the
    // left and 3 the right piece.
    EXPECT_EQ(b.ribbonCentre->spriteName(), "ribbon gold 1");
    EXPECT_EQ(b.ribbonLeft->spriteName(), "ribbon gold 2");
    EXPECT_EQ(b.ribbonRight->spriteName(), "ribbon gold 3");
    EXPECT_TRUE(b.roomContainer->activeSelf());
    EXPECT_FALSE(b.linkContainer->activeSelf());
    EXPECT_FALSE(b.remoteImage->gameObject()->activeSelf());
    RoomSelectButton& l = Button(1);
    EXPECT_FALSE(l.roomContainer->activeSelf());
    EXPECT_TRUE(l.linkContainer->activeSelf());
    EXPECT_EQ(l.linkBottomLabel->text(), "Visit us");
    for (const auto& [prize, text] :
         std::vector<std::pair<int, std::string>>{{2000000, "Win 2M"}, {999, "Win 999"}, {2500, "Win 2k"}}) {
        // Each Init replaces the list, so the button is looked up again instead of going through
        // the references taken above. A prize of 999 stays as it is, since shortening starts
        // higher up.
        list->Init(Table({MakeRoom("r", 0, prize)}));
        EXPECT_EQ(Button(0).winLabel->text(), text);
    }
}

// A room that forces the scroll wins even when its fee is out of reach: 2500 against 600 coins.
// Otherwise the highest affordable fee wins, so 600 coins choose 500 over 0 and 100. With 50 coins
// nothing is affordable and r100 is still the target. Link and hidden rooms are passed over, and a
// list with only a link has no target.
TEST_F(RoomListTest, TheListScrollsToTheForcingRoomElseTheDearestAffordable) {
    auto link = MakeRoom("link", 0);
    link.openLink = "https://example.org/";
    auto hidden = MakeRoom("hidden", 400);
    hidden.hideOnAndroid = true;
    auto forcing = MakeRoom("forcing", 2500);
    forcing.forceScrollToUntilClick = true;
    struct Case {
        int coins;
        std::vector<Room> rooms;
        std::string target;
    };
    for (const Case& c : std::vector<Case>{
             {600,
              {MakeRoom("r0", 0), MakeRoom("r100", 100), MakeRoom("r500", 500), MakeRoom("r2500", 2500)},
              "r500"},
             {50, {MakeRoom("r100", 100), MakeRoom("r500", 500)}, "r100"},
             {600, {link, MakeRoom("r0", 0)}, "r0"},
             {600, {MakeRoom("r0", 0), hidden}, "r0"},
             {600, {MakeRoom("r0", 0), forcing, MakeRoom("r500", 500)}, "forcing"},
             {600, {link}, ""}}) {
        // The balance is set before Init, so the list is built against the coins of this case.
        Coins() = c.coins;
        list->Init(Table(c.rooms));
        EXPECT_EQ(Target(), c.target) << c.target;
    }
    // Played once, the room no longer forces the scroll.
    forcing.data().timesPlayed = 1;
    // The last case left 600 coins, so once the forcing room counts as an ordinary one, its fee of
    // 2500 is too high and r500 wins.
    list->Init(Table({MakeRoom("r0", 0), forcing, MakeRoom("r500", 500)}));
    EXPECT_EQ(Target(), "r500");
}

TEST_F(RoomListTest, ATapOpensTheFindMatchScreenWithTheRoomsArguments) {
    scene.nav->Push(screens.roomSelect, true);
    // Replaces the rooms loaded by the push with a single known one, whose fee of 100 is within
    // the 600 coins.
    list->Init(Table({MakeRoom("rookie", 100, 180)}));
    Button(0).OnClick();
    EXPECT_EQ(TopName(), "FindMatch");
    const FindMatchScreen::InitArgs& args = screens.findMatch->initArgs();
    EXPECT_EQ(args.roomName, "Rookie1ParkArena");
    EXPECT_EQ(args.address, "ws://127.0.0.1:7400/");
    EXPECT_EQ(args.room.prize, 180);
    EXPECT_EQ(args.gameType, "bocceBalls");
    EXPECT_EQ(args.rank, QZPlayerSettings::instance().Level());
    EXPECT_TRUE(static_cast<bool>(args.onComplete));
    // No fee is taken before the match starts.
    EXPECT_EQ(Coins(), 600);
}

TEST_F(RoomListTest, TheMultiplayerMenuMakesNumberedButtonsBoundToItsOperations) {
    MultiplayerSelectLayer& menu = *screens.menu;
    // The menu gets its table and template from the test, and both must be set before CreateButton
    // is called.
    menu.table = SceneObject::Create("Table", menu.gameObject())->AddComponent<engine::Table>();
    int templateClicks = 0;
    auto countClick = [&templateClicks] { ++templateClicks; };
    // The template's own click handler counts its calls. The count staying 0 shows that the
    // created buttons do not run the template's handler. The lambda refers to a local, so the
    // template must not be clicked after the test body ends.
    menu.buttonTemplate = UIPrefabs::AddButton(menu.gameObject(), "Template", "", countClick).object;
    scene.nav->Push(menu.gameObject(), true);

    SceneObject* rooms = menu.CreateButton("Online Rooms", "FindServer");
    SceneObject* unknown = menu.CreateButton("Dance", "Dance");
    ASSERT_NE(rooms, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(rooms->name(), "0");
    EXPECT_EQ(unknown->name(), "1");
    // Buttons are named by the index before it is raised, so after "0" and "1" the next number is
    // 2.
    EXPECT_EQ(menu.buttonIndex, 2);
    EXPECT_EQ(rooms->parent(), menu.table->gameObject());
    rooms->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(TopName(), "RoomSelect");
    EXPECT_EQ(templateClicks, 0);
    // An operation the menu does not have: the button is made, and its click does nothing.
    unknown->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(TopName(), "RoomSelect");
    EXPECT_EQ(templateClicks, 0);
}

TEST_F(RoomListTest, ATapShortOfCoinsOpensTheCoinStore) {
    scene.nav->Push(screens.roomSelect, true);
    // The fee of 1000 exceeds the 600 coins, so the tap leads to the store with coins preselected
    // instead of to the match search.
    list->Init(Table({MakeRoom("pro", 1000)}));
    Button(0).OnClick();
    EXPECT_EQ(TopName(), "Store");
    EXPECT_EQ(store->selectedCurrency, CurrencyType::coins);
}

TEST_F(RoomListTest, ATapOnALinkOpensItAndCountsThePlay) {
    Room link = MakeRoom("site", 0);
    link.openLink = "https://example.org/";
    list->Init(Table({link}));
    Button(0).OnClick();
    Button(0).OnClick();
    // The taps went to the copy held by the list, yet the count shows on the local room: data()
    // reaches a record that copies of a room share. The top layer stays "Menu" because a link
    // opens no layer.
    EXPECT_EQ(link.data().timesPlayed, 2);
    EXPECT_EQ(TopName(), "Menu");
}

TEST_F(RoomListTest, ATableForANewerClientAsksForTheDownload) {
    auto versioning = std::make_unique<AppVersioning>();
    versioning->MultiplayerRoomVersion = 1;
    AppVersioning::SetInstanceForTests(std::move(versioning));
    // The table asks for version 2 and the client has 1, so the tap brings up the dialog. The room
    // is free, which rules out a shortage of coins as the cause.
    list->Init(Table({MakeRoom("rookie", 0)}, 2));
    Button(0).OnClick();
    EXPECT_EQ(dialog->headerLabel->text(), "This room contains new features!");
    EXPECT_EQ(dialog->textLabel->text(), "You need to download a new version to play in this room!");
    EXPECT_EQ(dialog->yesLabel->text(), "Download");
    EXPECT_EQ(dialog->noLabel->text(), "Later");
    EXPECT_EQ(TopName(), "Dialog");
    // Cancelling takes the dialog off the stack, back to "Menu", as the room screen was never
    // pushed here.
    dialog->OnCancel();
    EXPECT_EQ(TopName(), "Menu");
}

}  // namespace
