#include "app/MatchScene.h"

#include <cmath>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "match/AreaMarkerController.h"
#include "match/ArenaPrefabs.h"
#include "match/ArrowController.h"
#include "match/BallPrefabs.h"
#include "match/CameraBehaviour.h"
#include "match/Court.h"
#include "match/MatchUI.h"
#include "online/MultiplayerMatchController.h"
#include "screens/MenuStartupPrefabs.h"
#include "screens/UIBocceBall.h"
#include "ui/InputControl.h"
#include "ui/ScreenNavigation.h"

using engine::SceneObject;
using engine::Vector3;

namespace app {
namespace {

// Behind and above the throw line, tilted down so that the bottom centre of the view lies on the aim
// plane at the throw line: a ball waits in hand there, and the far end stays in view.
constexpr Vector3 kCameraPosition{0, 2.5f, Court::backZ};
constexpr float kCameraPitchDegrees = 15;
constexpr float kCameraFieldOfView = 60;

void BuildCamera() {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(kCameraPosition);
    const float drop = std::tan(kCameraPitchDegrees * engine::Mathf::Deg2Rad);
    object->transform().LookAt(kCameraPosition + Vector3(0, -drop, -1));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kCameraFieldOfView);
    object->AddComponent<CameraBehaviour>()->MyCamera = camera;
}

void BuildArrow() {
    SceneObject* object = SceneObject::Create("Arrow");
    SceneObject::Create("ArrowHead", object);
    SceneObject::Create("ArrowBody", object);
    object->AddComponent<ArrowController>();
}

void BuildAreaMarker() {
    SceneObject* object = SceneObject::Create("AreaMarker");
    object->transform().SetPosition({0, Court::floorTop + 0.01f, 0});
    auto material = std::make_shared<engine::Material>("AreaMarker");
    material->SetColor("_TintColor", {1, 1, 1, 0.5f});
    object->AddComponent<engine::Renderer>()->SetSharedMaterial(material);
    object->AddComponent<AreaMarkerController>();
}

MatchUI* BuildHUD() {
    SceneObject* root = SceneObject::Create("MatchUI");
    auto* hud = root->AddComponent<MatchUI>();
    // The whole screen is the surface the human aims on.
    SceneObject* input = SceneObject::Create("Input", root);
    auto* area = input->AddComponent<engine::HitArea>();
    area->size = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                  0};
    hud->input = input->AddComponent<InputControl>();
    SceneObject* panel = SceneObject::Create("MessagePanel", root);
    panel->transform().SetLocalScale({0, 0, 1});
    hud->messagePanel = panel;
    hud->messageLabel = SceneObject::Create("MessageLabel", panel)->AddComponent<engine::Label>();
    SceneObject* bottom = SceneObject::Create("BottomBall", root);
    auto* icon = bottom->AddComponent<UIBocceBall>();
    icon->background = SceneObject::Create("Background", bottom)->AddComponent<engine::Sprite>();
    icon->ball = SceneObject::Create("Ball", bottom)->AddComponent<engine::Sprite>();
    icon->pattern = SceneObject::Create("Pattern", bottom)->AddComponent<engine::Sprite>();
    bottom->SetActive(false);
    hud->bottomBocceBall = icon;
    return hud;
}

void BuildController(MatchUI* hud) {
    // Filled in before it wakes: waking builds the match.
    SceneObject* object = SceneObject::Create("MatchController");
    object->SetActive(false);
    auto* audio = object->AddComponent<engine::AudioSource>();
    auto* controller = object->AddComponent<MultiplayerMatchController>();
    controller->fieldLeght = Court::fieldLeght;
    controller->jackTemplate = &BallPrefabs::Jack();
    controller->ballTemplate = &BallPrefabs::Ball();
    controller->defaultArena = ArenaPrefabs::Find("OldArena");
    controller->ui = hud;
    controller->myAudio = audio;
    controller->clapping = engine::AudioClip::Create("Clapping", 2);
    controller->cheerHard = engine::AudioClip::Create("CheerHard", 3);
    controller->cheerMedium = engine::AudioClip::Create("CheerMedium", 2);
    object->SetActive(true);
}

}  // namespace

void BuildMatchScene() {
    BuildCamera();
    BuildArrow();
    BuildAreaMarker();
    MatchUI* hud = BuildHUD();
    SceneObject::Create("ScreenNavigation")->AddComponent<ScreenNavigation>();
    BuildController(hud);
}

void RegisterScenes() {
    // Until the menu screens exist the menu scene is the start-up stack over an empty start screen.
    engine::SceneManager::Register(ScreenNavigation::MenuScene, [] {
        SceneObject* root = SceneObject::Create("MenuRoot");
        SceneObject::Create("ScreenNavigation", root)->AddComponent<ScreenNavigation>();
        BuildMenuNavigation(root, SceneObject::Create("Start", root));
    });
    engine::SceneManager::Register(ScreenNavigation::MatchScene, BuildMatchScene);
}

}  // namespace app
