/*
 * Builds the action-queue match out of scene objects: a hidden court holder, a hidden game screen,
 * the win screen, and the bench and director that run the scene. BuildGameScreenObjects does the
 * shared part, and BuildLocalMatchObjects wires its results into the director.
 * BenchMatchCopies::Make reuses the same helpers for extra screen and court pairs, shifted in the
 * world and drawn into their own viewport. The navigation manager must be awake beforehand, or the
 * screens are built but not registered. A holder without its own court view finds the scene's
 * camera, arrow and marker by name.
 */
#include "app/LocalMatchScene.h"

#include <string>

#include "app/LocalMatchCommands.h"
#include "app/LocalMatchDirector.h"
#include "app/MatchScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/BocceBallPrefabs.h"
#include "match/CameraBehaviour.h"
#include "match/ConnectingContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/GameScreenMessage.h"
#include "match/GameScreenPlayerDisplay.h"
#include "match/UIScoredBall.h"
#include "screens/DoubleScreen.h"
#include "screens/UIBocceBall.h"
#include "screens/WinScreen.h"
#include "screens/WinScreenPrefabs.h"
#include "ui/InputControl.h"
#include "ui/NavigationManager.h"
#include "ui/QZTapButton.h"

using engine::SceneObject;

namespace app {

namespace {

template <class W>
W* AddWidget(SceneObject* parent, const std::string& name) {
    return SceneObject::Create(name, parent)->AddComponent<W>();
}

constexpr int kBallIconSize = 40;
constexpr int kMarkerSize = 20;

// The index counts from 0 and the object names from 1, so index 0 builds "Player1". Both pools get
// a template that is complete and already switched off, so the templates themselves never show
// beside the icons and markers.
GameScreenPlayerDisplay* BuildDisplay(SceneObject* parent, int index) {
    SceneObject* object = SceneObject::Create("Player" + std::to_string(index + 1), parent);
    auto* display = object->AddComponent<GameScreenPlayerDisplay>();
    display->flagSprite = AddWidget<engine::Sprite>(object, "Flag");
    display->nameLabel = AddWidget<engine::Label>(object, "Name");
    display->starLevelLabel = AddWidget<engine::Label>(object, "Stars");
    SceneObject* ballTemplate = SceneObject::Create("BallIcon", object);
    ballTemplate->AddComponent<engine::Sprite>()->SetDimensions(kBallIconSize, kBallIconSize);
    ballTemplate->SetActive(false);
    display->ballsPool.Init(SceneObject::Create("Balls", object), ballTemplate);
    SceneObject* markerTemplate = SceneObject::Create("Marker", object);
    markerTemplate->AddComponent<engine::Sprite>()->SetDimensions(kMarkerSize, kMarkerSize);
    AddWidget<engine::Sprite>(markerTemplate, "Possible");
    markerTemplate->AddComponent<UIScoredBall>();
    markerTemplate->SetActive(false);
    display->scorePool.Init(SceneObject::Create("Scores", object), markerTemplate);
    SceneObject* active = SceneObject::Create("Active", object);
    AddWidget<engine::Sprite>(active, "Frame");
    display->playerActiveContainer = active;
    display->timerFill = AddWidget<engine::Sprite>(object, "Timer");
    return display;
}

GameScreen* BuildGameScreen(SceneObject* root) {
    SceneObject* object = SceneObject::Create("GameScreen", root);
    // Switched off before the first component is added, so GameScreen cannot wake with half its
    // fields empty. It is returned still inactive; showing it is left to the caller's side.
    object->SetActive(false);
    auto* screen = object->AddComponent<GameScreen>();
    // The whole screen is the surface the players aim on.
    SceneObject* input = SceneObject::Create("Input", object);
    auto* area = input->AddComponent<engine::HitArea>();
    area->size = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                  0};
    screen->inputControl = input->AddComponent<InputControl>();
    for (int i = 0; i < 2; ++i) screen->playerDisplays.push_back(BuildDisplay(object, i));
    for (int i = 0; i < 2; ++i) {
        SceneObject* side = SceneObject::Create("Message" + std::to_string(i + 1), object);
        auto* message = side->AddComponent<GameScreenMessage>();
        message->moverTransform = SceneObject::Create("Mover", side);
        message->label = AddWidget<engine::Label>(message->moverTransform.get(), "Label");
        // Side 0 starts 300 to the left of its place and side 1 300 to the right, so the two
        // messages come in from opposite edges.
        message->startPosLocalOffset = {i == 0 ? -300.0f : 300.0f, 0, 0};
        side->SetActive(false);
        screen->messages.push_back(message);
    }
    SceneObject* central = SceneObject::Create("CentralMessage", object);
    screen->centralMessage = central->AddComponent<GameScreenCentralMessage>();
    screen->centralMessage->moverTransform = SceneObject::Create("Mover", central);
    screen->centralMessage->label =
        AddWidget<engine::Label>(screen->centralMessage->moverTransform.get(), "Label");
    central->SetActive(false);
    SceneObject* bottom = SceneObject::Create("BottomBall", object);
    bottom->AddComponent<engine::Widget>()->SetDimensions(64, 64);
    auto* icon = bottom->AddComponent<UIBocceBall>();
    icon->spriteTemplate = AddWidget<engine::Sprite>(bottom, "Layer");
    icon->spriteTemplate->gameObject()->SetActive(false);
    bottom->SetActive(false);
    screen->bottomBall = icon;
    SceneObject* connecting = SceneObject::Create("Connecting", object);
    screen->connecting = connecting->AddComponent<ConnectingContainer>();
    screen->connecting->waitingForOpponent = SceneObject::Create("WaitingForOpponent", connecting);
    AddWidget<engine::Label>(screen->connecting->waitingForOpponent.get(), "Label")
        ->SetText("Waiting for opponent...");
    screen->connecting->reconnecting = SceneObject::Create("Reconnecting", connecting);
    AddWidget<engine::Label>(screen->connecting->reconnecting.get(), "Label")->SetText("Reconnecting...");
    connecting->SetActive(false);
    SceneObject* pause = SceneObject::Create("PauseButton", object);
    pause->AddComponent<engine::HitArea>();
    // The button keeps a reference that is looked up at the tap, so a tap after the screen has
    // gone does nothing.
    engine::Ref<GameScreen> ref = screen;
    pause->AddComponent<QZTapButton>()->onClick.push_back([ref] {
        if (GameScreen* s = ref.get()) s->ButtonCallback_OnPausePressed();
    });
    AddWidget<engine::Label>(pause, "Label")->SetText("Pause");
    return screen;
}

// Gives a hidden holder that has its ball and palina templates but no camera, arrow or marker yet;
// both callers add those before the court is shown.
GameMechanicsUI* NewCourtHolder(const std::string& name) {
    SceneObject* holder = SceneObject::Create(name);
    holder->SetActive(false);
    auto* ui = holder->AddComponent<GameMechanicsUI>();
    ui->palinaTemplate = &BocceBallPrefabs::Palina();
    ui->ballTemplate = &BocceBallPrefabs::Ball();
    return ui;
}

// Either way the holder ends up with a camera, an arrow and a marker. Its own ones come straight
// from the builders, because a search by name skips objects under a hidden holder.
GameMechanicsUI* BuildCourtObjects(bool ownCourtView) {
    GameMechanicsUI* ui = NewCourtHolder("GameMechanicsUI");
    if (ownCourtView) {
        // Under the hidden holder they wake with the court, not with the scene.
        SceneObject* holder = ui->gameObject();
        ui->mainCamera = BuildCamera(holder);
        ui->arrow = BuildArrow(holder);
        ui->areaMarker = BuildAreaMarker(holder);
    } else {
        // These names must match the ones BuildAreaMarker, BuildArrow and BuildCamera give their
        // objects, and those objects must be active by now to be found.
        ui->areaMarker = SceneObject::FindComponent<AreaMarkerController>("AreaMarker");
        ui->arrow = SceneObject::FindComponent<ArrowController>("Arrow");
        ui->mainCamera = SceneObject::FindComponent<CameraBehaviour>("Main Camera");
    }
    return ui;
}

}  // namespace

// Builds one more screen and court, named by index: index 1 gives "gs1" and "ui1". Neither is
// added to the navigation manager's objects here; the caller gets both pointers and has to show
// them itself.
GameScreenCopies::Copy BenchMatchCopies::Make(int index, engine::Vector3 offset, engine::Rect viewport) {
    const std::string suffix = std::to_string(index);
    NavigationManager* navigation = NavigationManager::instance.get();
    const GameScreen* registered = navigation ? navigation->GetObject<GameScreen>() : nullptr;
    // The copy becomes a sibling of the registered game screen. Without a navigation manager or a
    // registered screen the parent is null and the copy stands at the top of the scene.
    GameScreen* screen = BuildGameScreen(registered ? registered->gameObject()->parent() : nullptr);
    screen->gameObject()->SetName("gs" + suffix);

    // The copy's camera, arrow and marker live under its holder, which is then moved as a whole; they
    // wake when the court is first shown, where they then stand.
    GameMechanicsUI* ui = NewCourtHolder("ui" + suffix);
    SceneObject* holder = ui->gameObject();
    // The false leaves the MainCamera tag off, so a copy does not compete with the scene's own
    // camera for it.
    ui->mainCamera = BuildCamera(holder, false);
    ui->arrow = BuildArrow(holder);
    ui->areaMarker = BuildAreaMarker(holder);
    if (engine::Camera* camera = ui->mainCamera->MyCamera.get()) camera->SetRect(viewport);
    // Moved last on purpose: the builders set world positions, so a holder moved earlier would
    // leave its camera, arrow and marker at the unshifted spot.
    holder->transform().Translate(offset);
    return {screen, ui};
}

GameScreenObjects BuildGameScreenObjects(SceneObject* root, bool ownCourtView) {
    GameScreenObjects built;
    built.ui = BuildCourtObjects(ownCourtView);
    built.screen = BuildGameScreen(root);
    built.win = WinScreenPrefabs::Build(root);
    // A missing navigation manager is tolerated: the objects are still built and returned, just
    // not registered.
    if (NavigationManager* navigation = NavigationManager::instance.get()) {
        for (SceneObject* object :
             {built.ui->gameObject(), built.screen->gameObject(), built.win->gameObject()})
            navigation->objects.push_back(ScreenObject{engine::Ref<SceneObject>(object), false});
    }
    // Typed throws become the player in turn's touches.
    SceneObject::Create("LocalMatchCommands")->AddComponent<LocalMatchCommands>();
    return built;
}

// Runs after the scene's court view and navigation exist, because the call below leaves
// ownCourtView false and so searches for the camera, arrow and marker.
void BuildLocalMatchObjects() {
    SceneObject* root = SceneObject::Create("Screens");
    const GameScreenObjects built = BuildGameScreenObjects(root);
    SceneObject* benchObject = SceneObject::Create("DoubleScreen", root);
    auto* bench = benchObject->AddComponent<DoubleScreen>();
    auto* director = SceneObject::Create("LocalMatchDirector")->AddComponent<LocalMatchDirector>();
    // The director first reads these three in Start and Update, where it tests each for null, so
    // they can be filled in after the component is added.
    director->bench = bench;
    director->gameScreen = built.screen;
    director->winScreen = built.win;
}

}  // namespace app
