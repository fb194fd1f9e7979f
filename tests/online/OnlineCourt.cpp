/*
 * Builds one client's court, game screen and room client in the test scene and plays them frame by
 * frame. Build comes first, because it creates the room that Join connects and the screen that
 * StartMatch starts. StartMatch then fills ga, which type needs and IsAiming reads, and hooks up
 * the callbacks that record starts and ends. Step and StepUntil advance the whole engine, so two
 * courts in one scene move together. Positions are given in court coordinates and shifted by the
 * offset from Build.
 */
#include "tests/online/OnlineCourt.h"

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/BocceBallPrefabs.h"
#include "match/CameraBehaviour.h"
#include "match/ConnectingContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreenMessage.h"
#include "match/GameScreenPlayerDisplay.h"
#include "match/HumanBoccePlayer.h"
#include "online/BocceGameMessageConverter.h"
#include "tests/support/TestSupport.h"
#include "ui/InputControl.h"

using engine::SceneObject;
using engine::Vector3;

namespace onlinetest {

// The condition is checked before the first frame, so one that already holds steps none. The limit
// runs on the steady clock, which tests that move the engine clock do not affect. It is looked at
// between checks, so a condition that itself waits can run a little past it.
bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        testsupport::StepFrame(kFrame);
    }
    return true;
}

// Steps a fixed number of frames whatever happens, which suits checks that something does not
// occur. The short sleep lets the server's thread work in between; twenty frames give it at least
// 4 ms.
void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Step(kFrame);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

namespace {
// Each object gets a material of its own, named after it, so that a change to one object's
// material does not show on another.
SceneObject* Painted(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>(name));
    return object;
}
}  // namespace

void OnlineCourt::Build(const std::string& name, Vector3 at) {
    offset = at;
    SceneObject* floor = SceneObject::Create(name + " Floor");
    // Wide enough that no ball leaves it, narrow enough that the courts 100 apart keep their own.
    floor->transform().SetPosition(Vector3(0, -0.25f, 0) + offset);
    // The width of 90 reaches 45 to each side, which leaves a gap of 10 between two courts whose
    // centres are 100 apart.
    floor->AddComponent<engine::BoxCollider>(Vector3(90, 1, 400));

    SceneObject* eye = SceneObject::Create("Main Camera");
    // The ball in hand waits at the bottom of the view: on the throw line, before the back board.
    eye->transform().SetPosition(Vector3(0, 4, 11) + offset);
    // The half turn makes the camera look towards negative z, the way the balls are thrown.
    eye->transform().SetRotation(engine::Quaternion::Euler(20, 180, 0));
    camera = eye->AddComponent<engine::Camera>();
    auto* behaviour = eye->AddComponent<CameraBehaviour>();
    behaviour->MyCamera = camera;

    SceneObject* arrowObject = SceneObject::Create("Arrow");
    // Inactive until the head and body exist, so the controller comes to life with both parts in
    // place.
    arrowObject->SetActive(false);
    arrowObject->transform().SetPosition(Vector3(0, 0.5f, 8) + offset);
    Painted("ArrowHead", arrowObject)->transform().SetLocalScale({0.3f, 0.1f, 0.3f});
    Painted("ArrowBody", arrowObject)->transform().SetLocalScale({0.1f, 0.1f, 0});
    arrow = arrowObject->AddComponent<ArrowController>();
    arrowObject->SetActive(true);
    arrow->SetBocceConfig(nullptr);

    SceneObject* holder = SceneObject::Create(name + " Court");
    ui = holder->AddComponent<GameMechanicsUI>();
    // The ball templates are shared by all courts and the court just points at them; the marker
    // and the arrow are its own.
    ui->palinaTemplate = &BocceBallPrefabs::Palina();
    ui->ballTemplate = &BocceBallPrefabs::Ball();
    ui->areaMarker = Painted("AreaMarker")->AddComponent<AreaMarkerController>();
    ui->arrow = arrow;
    ui->mainCamera = behaviour;

    SceneObject* screenObject = SceneObject::Create(name + " GameScreen");
    screen = screenObject->AddComponent<GameScreen>();
    input = screenObject->AddComponent<InputControl>();
    screen->inputControl = input;
    // The order gives the index its meaning: 0 is the local player's side and 1 the opponent's, as
    // in the player list that IsAiming reads and the index that Banner takes.
    for (int i = 0; i < 2; ++i) {
        SceneObject* display = SceneObject::Create("Display", screenObject);
        screen->playerDisplays.push_back(display->AddComponent<GameScreenPlayerDisplay>());
        SceneObject* side = SceneObject::Create("Message", screenObject);
        auto* message = side->AddComponent<GameScreenMessage>();
        message->label = side->AddComponent<engine::Label>();
        message->moverTransform = side;
        side->SetActive(false);
        screen->messages.push_back(message);
    }
    SceneObject* connecting = SceneObject::Create("Connecting", screenObject);
    screen->connecting = connecting->AddComponent<ConnectingContainer>();
    screen->connecting->waitingForOpponent = SceneObject::Create("WaitingForOpponent", connecting);
    screen->connecting->reconnecting = SceneObject::Create("Reconnecting", connecting);
    connecting->SetActive(false);

    room = RoomServer::Create();
    // Set here, before Join can open a connection, so that no game message arrives without a
    // converter.
    room->SetGameMessageConverter(std::make_shared<BocceGameMessageConverter>());
}

void OnlineCourt::Join(const std::string& url, const std::string& roomName, const std::string& userId,
                       const std::string& token, bool create) {
    // Starts the connection and returns; the caller steps frames until the room reports that it is
    // joined.
    room->ConnectToRoom({url, roomName, create, userId, token});
}

void OnlineCourt::StartMatch(const std::string& userId, const std::string& opponentId) {
    OnlineBocceGameType::MatchArguments match;
    match.roomServer = room;
    match.localUserId = userId;
    match.opponentUserId = opponentId;
    match.backendPlayerId = "backend-" + userId;
    match.localProfile.Name = userId;
    match.opponentProfile.Name = opponentId;
    match.worldOffset = offset;
    ga = OnlineBocceGameType::CreateGameArguments(match);
    ga->ui = ui;
    // The callbacks are set before Init, because Init can book the start and, if the room's first
    // state is a cancel, the end as well. They hold this court's address, so the court has to
    // outlive the match.
    ga->onMatchStart = [this](GameArguments&) { ++starts; };
    ga->onMatchEnd = [this](const MatchEndArguments& end) {
        // Has to come before the push, since the empty list marks the first end. Later ends leave
        // the value alone.
        if (ends.empty()) startsAtFirstEnd = starts;
        ends.push_back(end.endType);
        return GameArguments::Winnings{};
    };
    screen->Init(ga);
}

OnlineBocceGameType& OnlineCourt::type() const {
    // The cast is unchecked and relies on ga coming from CreateGameArguments; it needs a started
    // match.
    return static_cast<OnlineBocceGameType&>(*ga->gameType);
}

bool OnlineCourt::IsAiming() const {
    // Player 0 is the local one. Without a match, or if that player is not a human one, the answer
    // is false.
    auto* human =
        ga ? dynamic_cast<OrvaneGames::Bocce::V2::HumanBoccePlayer*>(ga->players[0].get()) : nullptr;
    return human && human->isInTurn();
}

// Adds the offset before projecting, so both courts take the same coordinates. The mouse position
// is shared by the whole engine while the button belongs to this court's input, so the press is
// held and lifted within this one call, before another court can move the pointer.
void OnlineCourt::Throw(Vector3 courtPoint) {
    const Vector3 target = camera->WorldToScreenPoint(courtPoint + offset);
    engine::Input::SetMousePosition({target.x, target.y});
    input->mouseButton = true;
    Step(3);
    input->mouseButton = false;
    Step(1);
}

std::string OnlineCourt::Banner(int index) const {
    GameScreenMessage* message = screen->messages[static_cast<size_t>(index)].get();
    // Gives an empty text if the message or its label is gone; the index itself is not checked and
    // must be 0 or 1.
    return message && message->label ? message->label->text() : std::string();
}

}  // namespace onlinetest
