/*
 * Starts matches straight on game screens, either one local match on the registered screen and
 * court or two online ones side by side. FindMatch opens two finders in the two panels; each one's
 * completion leads to OnMatchFound, which builds a screen and court and puts them in the finder's
 * place. The finder's index ties these together: it picks the court's offset, the half of the
 * display and the panel. In both cases the match begins when a GameArguments is handed to
 * GameScreen::Show.
 */
#include "screens/DoubleScreen.h"

#include "backend/QZUser.h"
#include "engine/core/Log.h"
#include "engine/core/ResetSlot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"
#include "match/BocceGameType.h"
#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/HumanBoccePlayer.h"
#include "online/MultiplayerRooms.h"
#include "online/RoomServer.h"
#include "online/screens/FindMatchScreen.h"
#include "online/screens/OnlineBocceGameType.h"
#include "online/screens/OnlineScreenPrefabs.h"
#include "online/screens/RoomMatch.h"
#include "profile/QZPlayerSettings.h"
#include "screens/GameScreenCopies.h"
#include "ui/NavigationManager.h"

namespace {
// The registered game screen and court objects.
std::shared_ptr<GameArguments> RegisteredGameArguments() {
    // Without a navigation manager the screen and court stay unset, so the caller has to check
    // both before use.
    auto arguments = std::make_shared<GameArguments>();
    if (NavigationManager* navigation = NavigationManager::instance.get()) {
        arguments->gameScreen = navigation->GetObject<GameScreen>();
        arguments->ui = navigation->GetObject<GameMechanicsUI>();
    }
    return arguments;
}
}  // namespace

QZUser& DoubleScreen::TestUser() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZUser>>();
    // The slot is set up once, but the user in it is made again whenever the slot is found empty.
    if (!*slot) *slot = std::make_unique<QZUser>(kTestUserFile);
    return **slot;
}

std::shared_ptr<GameArguments> DoubleScreen::CreateGameArguments(int index) {
    auto arguments = std::make_shared<GameArguments>();
    const bool first = index == 0;
    // Index 0 gives a zero offset and index 1 gives 100 to the right. The same offset goes to the
    // court copy and into the arguments, so the match and its court agree on where they stand.
    arguments->worldOffset =
        first ? engine::Vector3::zero() : engine::Vector3::right() * kSecondCourtDistance;
    const GameScreenCopies::Copy copy = Service<GameScreenCopies>::Get().Make(
        index, arguments->worldOffset, first ? kUpperViewport : kLowerViewport);
    arguments->gameScreen = copy.screen;
    arguments->ui = copy.ui;
    return arguments;
}

void DoubleScreen::FillSinglePlayerArgs(GameArguments& arguments) {
    for (int i = 0; i < 2; ++i) {
        auto player = std::make_shared<OrvaneGames::Bocce::V2::HumanBoccePlayer>();
        player->data.profile.Name = "Player" + std::to_string(i + 1);
        arguments.players.push_back(std::move(player));
    }
    arguments.gameType = std::make_shared<BocceGameType>();
}

void DoubleScreen::PlayLocalMatch() {
    std::shared_ptr<GameArguments> arguments = RegisteredGameArguments();
    GameScreen* screen = arguments->gameScreen.get();
    if (!screen || !arguments->ui) {
        engine::Log::Error("No game screen or court to play a local match on");
        return;
    }
    FillSinglePlayerArgs(*arguments);
    screen->Show(arguments, NavigationManager::instance.get());
}

void DoubleScreen::FindMatch() {
    const MultiplayerRooms* table = MultiplayerRooms::instance();
    // The index must lie inside the list: with two rooms 2 <= 2 stops the search, and with three
    // the last one is used.
    if (!table || table->roomList().size() <= kTestRoomIndex) {
        engine::Log::Error("No room " + std::to_string(kTestRoomIndex) + " in the room table to search");
        return;
    }
    const MultiplayerRooms::RoomInfo& room = table->roomList()[kTestRoomIndex];
    NavigationManager* navigation = NavigationManager::instance.get();
    const FindMatchScreen* registered = navigation ? navigation->GetObject<FindMatchScreen>() : nullptr;
    // The new finders go beside the registered one, or beside this screen when none is registered.
    engine::SceneObject* parent = registered ? registered->gameObject()->parent() : gameObject()->parent();

    // A search can end after this screen has been destroyed, so the callbacks hold a reference and
    // test it instead of capturing a bare pointer.
    engine::Ref<DoubleScreen> self = this;
    FindMatchScreen* finders[2] = {};
    for (int i = 0; i < 2; ++i) {
        FindMatchScreen* finder = OnlineScreenPrefabs::BuildFindMatch(parent);
        finder->gameObject()->SetName("findMatch" + std::to_string(i + 1));
        FindMatchScreen::InitArgs args = RoomMatch::NewFindMatchArguments(room);
        // Both searches get the same suffix and therefore ask for the same room name, which lets
        // them meet.
        args.roomName += "Test";
        if (i == 0) {
            engine::Log::Info("Address " + args.address);
        } else {
            // Only the second search is given another login and index; the first keeps what
            // NewFindMatchArguments set.
            args.user = &TestUser();
            args.index = 1;
        }
        args.onComplete = [self](RoomServer* server, FindMatchScreen* found) {
            if (DoubleScreen* bench = self.get()) {
                bench->OnMatchFound(server, found);
            } else if (server) {
                // With no bench left to take over the match, the callback itself closes the
                // connection and destroys the server's object.
                server->StopConnection();
                engine::Object::Destroy(server->gameObject());
            }
        };
        finder->Show(std::move(args), nullptr);
        finders[i] = finder;
    }
    Show(finders[0]->gameObject(), finders[1]->gameObject());
}

void DoubleScreen::OnMatchFound(RoomServer* server, FindMatchScreen* finder) {
    if (!finder) return;
    // This refers to data inside the finder, not to a copy, so the finder must stay alive while it
    // is read below.
    const FindMatchScreen::InitArgs& found = finder->initArgs();
    const int index = found.index;
    const std::shared_ptr<GameArguments> copy = CreateGameArguments(index);
    GameScreen* screen = copy->gameScreen.get();
    OnlineBocceGameType::MatchArguments match;
    match.roomServer = server;
    match.localUserId = finder->localPlayerId();
    // An opponent whose id is not known is passed on as an empty id, and a room that was not
    // recorded as a null pointer to RemoteProfile.
    match.opponentUserId = finder->remotePlayerId().value_or("");
    match.backendPlayerId = finder->lastKnowPlayerId();
    match.localProfile = QZPlayerSettings::instance().boccePlayerProfile();
    match.opponentProfile =
        FindMatchScreen::RemoteProfile(finder->roomCreated() ? &*finder->roomCreated() : nullptr);
    match.arenaType = static_cast<int>(found.room.arenaType);
    match.worldOffset = copy->worldOffset;
    std::shared_ptr<GameArguments> arguments = OnlineBocceGameType::CreateGameArguments(match);
    // CreateGameArguments of the online game type returns a new object, so the copied screen and
    // court are carried over by hand. The court's offset has already gone in through
    // match.worldOffset.
    arguments->gameScreen = copy->gameScreen;
    arguments->ui = copy->ui;
    // The finder goes first: leaving, it shows the menu's background again, which the match hides.
    finder->gameObject()->SetActive(false);
    if (screen) screen->Show(arguments, nullptr);
    // If no screen was made, the null content makes SetContent return without touching the panel.
    SetContent(index == 0 ? screen1.get() : screen2.get(), screen ? screen->gameObject() : nullptr);
}

void DoubleScreen::SetContent(engine::SceneObject* panel, engine::SceneObject* content) {
    if (!panel || !content) return;
    content->SetParent(panel, false);
    content->transform().SetLocalPosition(engine::Vector3::zero());
    auto* widget = content->GetComponent<engine::Widget>();
    const auto* frame = panel->GetComponent<engine::Widget>();
    if (widget && frame) {
        // With the panel's pivot and size, and a local position of zero, the content covers the
        // same rectangle as the panel.
        widget->SetPivot(frame->pivot());
        widget->SetDimensions(frame->width(), frame->height());
    }
    // Activation comes last, when the parent, position and size are already set.
    content->SetActive(true);
}

void DoubleScreen::Show(engine::SceneObject* content1, engine::SceneObject* content2) {
    SetContent(screen1.get(), content1);
    SetContent(screen2.get(), content2);
    if (NavigationManager* navigation = NavigationManager::instance.get())
        navigation->Push(gameObject(), true);
}
