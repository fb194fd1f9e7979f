/*
 * Builds by hand the scene, players and match objects that the action-queue tests play on, and
 * steps the engine for them. SetUp creates the scene objects first, then wires them into the
 * holder, the game screen, the arguments and the container, and shows the holder last. Tests then
 * place balls and advance time in frames of kFrame. TearDown lets go of the shared match objects
 * before it resets the engine.
 */
#include "tests/match/ActionQueueTestSupport.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/ConfigBase.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/BocceBall.h"
#include "match/BocceBallPrefabs.h"
#include "match/CameraBehaviour.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/HumanBoccePlayer.h"
#include "ui/InputControl.h"

using engine::SceneObject;
using engine::Vector3;

namespace aqtest {

namespace {
SceneObject* Painted(const char* name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>(name));
    return object;
}
}  // namespace

void CourtTest::SetUp() {
    engine::Engine::Reset();
    // The arrow reads the ball in use from the profile.
    testsupport::UseConfig(
        [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
    engine::Screen::SetResolution(720, 1280);

    SceneObject* floor = SceneObject::Create("Floor");
    floor->transform().SetPosition({0, -0.25f, 0});
    // The box is 1 high and centred at y = -0.25, so its top lies at -0.25 + 0.5 = 0.25.
    floor->AddComponent<engine::BoxCollider>(Vector3(400, 1, 400));

    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 4, 13});
    eye->transform().SetRotation(engine::Quaternion::Euler(20, 180, 0));
    camera = eye->AddComponent<engine::Camera>();
    cameraBehaviour = eye->AddComponent<CameraBehaviour>();
    cameraBehaviour->MyCamera = camera;

    SceneObject* arrowObject = SceneObject::Create("Arrow");
    // Kept inactive until the head and body exist, so the controller wakes with both children in
    // place.
    arrowObject->SetActive(false);
    arrowObject->transform().SetPosition({0, 0.5f, 8});
    Painted("ArrowHead", arrowObject)->transform().SetLocalScale({0.3f, 0.1f, 0.3f});
    // Waking moves the arrow forward by half its body's length; a length of 0 keeps it at z = 8.
    Painted("ArrowBody", arrowObject)->transform().SetLocalScale({0.1f, 0.1f, 0});
    arrow = arrowObject->AddComponent<ArrowController>();
    arrowObject->SetActive(true);
    // Must follow the activation, because waking reads the ball in use from the profile; null
    // replaces that choice.
    arrow->SetBocceConfig(nullptr);

    marker = Painted("AreaMarker")->AddComponent<AreaMarkerController>();

    SceneObject* holder = SceneObject::Create("ui");
    ui = holder->AddComponent<GameMechanicsUI>();
    ui->palinaTemplate = &BocceBallPrefabs::Palina();
    ui->ballTemplate = &BocceBallPrefabs::Ball();
    ui->areaMarker = marker;
    ui->arrow = arrow;
    ui->mainCamera = cameraBehaviour;

    SceneObject* screenObject = SceneObject::Create("gs");
    screen = screenObject->AddComponent<GameScreen>();
    input = screenObject->AddComponent<InputControl>();
    screen->inputControl = input;

    ga = std::make_shared<GameArguments>();
    ga->ui = ui;
    ga->gameScreen = screen;
    for (int i = 0; i < 2; ++i) {
        auto player = std::make_shared<V2::HumanBoccePlayer>();
        player->data.playerId = "p" + std::to_string(i);
        // Equals the player's position in ga->players, which is how Place and human look players
        // up.
        player->data.playerIndex = i;
        player->data.color = i == 0 ? engine::Color(0.1f, 1, 0, 1) : engine::Color(0, 0.6f, 1, 1);
        ga->players.push_back(player);
    }
    screen->ga = ga;
    container = std::make_shared<V2::GameContainer>();
    container->ga = ga;
    ga->gameContainer = container;
    ui->Show();
}

void CourtTest::TearDown() {
    container.reset();
    // The screen is still null if SetUp ended before creating it. It is a raw pointer, so it is
    // used before the engine reset.
    if (screen) screen->ga.reset();
    ga.reset();
    engine::Engine::Reset();
}

// Needs a finished SetUp and a playerIndex of 0 or 1, as the lookup is unchecked. The ball gets a
// plain pointer to the player, which ga->players keeps alive.
V2::BocceBall* CourtTest::Place(bool target, Vector3 at, int playerIndex) {
    V2::BocceBall* ball = ui->CreateBall(target);
    ball->SetPlayer(ga->players[static_cast<size_t>(playerIndex)].get(), target);
    ball->isThrown = true;
    ball->Freeze();
    ball->myBody()->SetPosition(at);
    return ball;
}

bool CourtTest::StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        if (done()) return true;
        engine::Engine::Step(kFrame);
    }
    // Checks once more, so a condition met by the very last frame still counts. With 0.04 seconds
    // the loop steps at t = 0, 0.017 and 0.033, then asks here; with 0 seconds this is the only
    // check.
    return done();
}

void CourtTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
}

V2::HumanBoccePlayer& CourtTest::human(int index) const {
    // The unchecked cast holds because SetUp fills the list with human players only.
    return static_cast<V2::HumanBoccePlayer&>(*ga->players[static_cast<size_t>(index)]);
}

}  // namespace aqtest
