/*
 * Builds the ball customisation screen in code and wires its parts together. The 3D stage comes
 * first, because the layer and the tab page both need the assembler and the orbit camera made
 * there. The stage and the screen are switched off before their contents are added, and nothing
 * here turns them on again. The returned layer holds the references through which the rest is
 * reached.
 */
#include "screens/CustomisationPrefabs.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "profile/BocceAssembler.h"
#include "screens/BocceCustomisationCamera.h"
#include "screens/BocceCustomisationLayer.h"
#include "screens/CustomisationTabController.h"
#include "ui/UIPrefabs.h"
#include "ui/UITabButton.h"
#include "ui/UITabController.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace CustomisationPrefabs {
namespace {

// The position is local to the parent, so the points of a stage move along with it.
SceneObject* Point(SceneObject* parent, const char* name, engine::Vector3 position) {
    SceneObject* point = SceneObject::Create(name, parent);
    point->transform().SetLocalPosition(position);
    return point;
}

// The stage: the ball on its holder, seen from a camera that orbits it 3 units away and 1 unit up.
BocceCustomisationCamera* BuildStage(SceneObject* root, BocceAssembler** assembler) {
    SceneObject* stage = SceneObject::Create("CustomisationStage", root);
    stage->SetActive(false);
    // The points below are local to this offset: BallPoint at height 0.3 lies at -99.7 as seen
    // from the root.
    stage->transform().SetLocalPosition({0, -100, 0});
    SceneObject* ball = SceneObject::Create("BallHolder", stage);
    *assembler = ball->AddComponent<BocceAssembler>();
    ball->SetActive(false);
    SceneObject* camera = SceneObject::Create("Camera", stage);
    camera->AddComponent<engine::Camera>();
    auto* orbit = camera->AddComponent<BocceCustomisationCamera>();
    orbit->bocceHolder = ball;
    SceneObject* ballPoint = Point(stage, "BallPoint", {0, 0.3f, 0});
    // LookAt and BallPoint share one position, so the view centres on the ball. The entry is filed
    // under BocceBall, the type the tab page below passes to SetNewDestination; a page for another
    // part type needs an entry of its own.
    orbit->camTransforms.push_back({BoccePropertyType::BocceBall, Point(stage, "CameraPoint", {0, 1.3f, -3}),
                                    Point(stage, "LookAt", {0, 0.3f, 0}), ballPoint});
    // World positions on both sides, so the ball lands on BallPoint wherever the root stands.
    ball->transform().SetPosition(ballPoint->transform().position());
    return orbit;
}

// A price badge: its sprite and the label on it.
SceneObject* Badge(SceneObject* parent, const char* name, engine::Ref<engine::Sprite>& sprite,
                   engine::Ref<engine::Label>& label) {
    // Fills the caller's two references. The badge starts hidden because the tab's UpdatePrice
    // decides which one fits the current look.
    SceneObject* badge = SceneObject::Create(name, parent);
    sprite = badge->AddComponent<engine::Sprite>();
    label = AddLabel(badge, "Label");
    badge->SetActive(false);
    return badge;
}

}  // namespace

BocceCustomisationLayer* BuildCustomisation(SceneObject* root) {
    BocceAssembler* assembler = nullptr;
    BocceCustomisationCamera* orbit = BuildStage(root, &assembler);

    SceneObject* object = SceneObject::Create("Customisation", root);
    object->SetActive(false);
    auto* layer = object->AddComponent<BocceCustomisationLayer>();
    layer->bocceAssembler = assembler;
    // The stage is reached as the parent of the camera object, so the camera has to stay a direct
    // child of it.
    layer->bocceCustomizationView = orbit->gameObject()->parent();
    layer->cam = orbit;
    AddLabel(object, "Title", "Ball Customisation");

    SceneObject* strip = SceneObject::Create("Tabs", object);
    auto* controller = strip->AddComponent<UITabController>();
    layer->tabController = controller;
    SceneObject* tabObject = SceneObject::Create("BallTab", strip);
    tabObject->AddComponent<engine::HitArea>();
    auto* tabButton = tabObject->AddComponent<UITabButton>();
    AddLabel(tabObject, "Label", "Ball");
    SceneObject* page = SceneObject::Create("BallLooks", object);
    auto* tab = page->AddComponent<CustomisationTabController>();
    tab->cam = orbit;
    tab->modelType = BoccePropertyType::BocceBall;
    tab->bocceAssembler = assembler;
    // Tab and layer know each other: the tab reports a changed look through this reference, and
    // the layer gets the tab in its own list below.
    tab->customisationLayer = layer;
    tab->lookLabel = AddLabel(page, "Look");
    Badge(page, "Dollars", tab->dollarsSprite, tab->dollarsLabel);
    Badge(page, "Coins", tab->coinsSprite, tab->coinsLabel);
    Badge(page, "Message", tab->msgSprite, tab->msgLabel);
    tabButton->tabLayer = page;
    // The page is entered on its button and in the strip's list. A further tab needs both, and a
    // place in layer->tabs as well.
    controller->tabs.push_back({tabButton, page});
    // Chosen before the strip has started, so that it opens on this tab.
    controller->activeTab = tabButton;
    layer->tabs.push_back(tab);

    AddButton(object, "Previous", "<", Tap(layer, &BocceCustomisationLayer::OnLeft));
    AddButton(object, "Next", ">", Tap(layer, &BocceCustomisationLayer::OnRight));
    layer->aimLabel = AddLabel(object, "Accuracy");
    layer->aimSlider = SceneObject::Create("AccuracyBar", object)->AddComponent<engine::Sprite>();
    AddButton(object, "AccuracyInfo", "?", Tap(layer, &BocceCustomisationLayer::OnShowAimInfo));
    // The caption starts empty; the layer receives caption, price label and sprite, so it can
    // restyle the button as the look changes.
    UIPrefabs::CaptionedButton save =
        AddButton(object, "Save", "", Tap(layer, &BocceCustomisationLayer::OnClick));
    layer->saveButtonText = save.caption;
    layer->saveButtonPrice = AddLabel(save.object, "Price");
    layer->saveButtonSprite = save.object->AddComponent<engine::Sprite>();
    AddButton(object, "Exit", "Exit", Tap(layer, &BocceCustomisationLayer::OnExit));
    return layer;
}

}  // namespace CustomisationPrefabs
